#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QWidget>

#include "base/log.h"
#include "framework/zxui/foundation/graphics/geometry/zx_padding.h"
#include "framework/zxui/foundation/graphics/text/zx_font.h"
#include "framework/zxui/foundation/graphics/text/zx_text_unit.h"
#include "framework/zxui/foundation/pointer/zx_pointer_event.h"
#include "framework/zxui/foundation/view/zx_view_event.h"
#include "framework/zxui/platform/Qt/zx_qt_content_view.h"
#include "framework/zxui/platform/Qt/zx_qt_screen_helper.h"
#include "framework/zxui/platform/Qt/zx_qt_view.h"
#include "framework/zxui/platform/Qt/zx_qt_view_factory.h"
#include "zxui/platform/Qt/src/runtime/zx_qt_spoken_by_node.h"
#include "zxui/platform/Qt/src/util/zx_qt_text_helper.h"
#include "zxui/platform/Qt/src/util/zx_qt_text_measurer.h"
#include "zxui/platform/Qt/src/widget/text/zx_qt_abstract_edit.h"

namespace zxui {
namespace {

constexpr char kKind[] = "system.text_field";
constexpr double kCursorWidth = 1;

QString ToQString(const framework::CharSequence& text) {
  return QStringView(text.units().data(), text.Length()).toString();
}

framework::EditableCharSequence ToSequence(const QString& text) {
  framework::EditableCharSequence sequence;
  sequence.Append(framework::CharSequence::OfUtf16(text.toStdU16String()));
  return sequence;
}

int LengthOf(const QString& text) { return static_cast<int>(text.size()); }

bool IsSupported(const TextUnit& unit) {
  if (unit.isSp() || unit.isEm()) return true;
  KLOG(kError) << "text unit type: " << unit.type << " is unsupported.";
  return false;
}

int GetFontPixelSize(const TextUnit& size, double scale) {
  if (!IsSupported(size)) return static_cast<int>(size.value);
  return static_cast<int>(scale * size.value * (size.isEm() ? kSpPerEm : 1));
}

// The widget of a text field. It keeps the field's attributes, gives them to whichever of a
// single-line and a multi-line edit the line limits call for, and reports what the user does there.
class ZXQtTextField final : public QWidget,
                            public ZXQtView,
                            private ZXQtAbstractEdit::Delegate,
                            private ZXQtScreenDelegate {
 public:
  explicit ZXQtTextField(QWidget* parent) : QWidget(parent), ZXQtView(kKind) {
    NameByAddress(this, "ZXQtTextField");
    MarkSpokenByNode(this);
    setFixedSize(0, 0);
    // The edit comes with the first paint, focus or line limits: see `ChooseEdit`.
    ZXQtScreenHelper::GetInstance()->AddDelegate(this);
  }

  ~ZXQtTextField() override {
    ZXQtScreenHelper::GetInstance()->RemoveDelegate(this);
    // The edit outlives this part, and may yet lose the focus.
    if (edit_) edit_->SetActive(false);
  }

 private:
  // Each field of a form would otherwise hold a table of its own.
  struct PropertySetter {
    std::string_view key;
    void (*set)(ZXQtTextField& field, const Variant& value);
  };
  static const PropertySetter kSetters[];

  // The attributes that the edit is given whenever one of them changes.
  template <void (*kStore)(ZXQtTextField&, const Variant&)>
  static void SetAttribute(ZXQtTextField& field, const Variant& value) {
    kStore(field, value);
    field.ChooseEdit();
    field.ApplyAttributes();
  }

  // Fields with the same font share it.
  template <void (*kStore)(ZXQtTextField&, const Variant&)>
  static void SetFontAttribute(ZXQtTextField& field, const Variant& value) {
    kStore(field, value);
    field.font_ = SharedFont(field.font_);
    field.ChooseEdit();
    field.ApplyAttributes();
  }

  // What most fields of a form never set or do: line limits, fitting the text, scroll bars, line
  // breaks, hints and input methods. Made on first use.
  struct Rarities {
    TextLineLimits limits;
    TextFieldScrollbarMode scroll_bar = TextFieldScrollbarMode::kAlwaysOff;
    TextLineBreak line_break = TextLineBreak::Default();
    AutoWidthConfig auto_width;
    QString hints;
    // What an input method is composing; the view's text includes it.
    QString composition;
  };

  const Rarities& rarities() const {
    static const Rarities kNone;
    return rarities_ ? *rarities_ : kNone;
  }
  Rarities& Rare() {
    if (!rarities_) rarities_ = std::make_unique<Rarities>();
    return *rarities_;
  }

  bool IsComposing() const { return rarities_ && !rarities_->composition.isEmpty(); }
  void EndComposition() {
    if (rarities_) rarities_->composition.clear();
  }

  void SetProperty(const std::string& key, const Variant& value) override;

  void SetLineLimits(TextLineLimits limits) {
    if (limits.min_lines <= limits.max_lines) {
      Rare().limits = limits;
    } else {
      KLOG(kError) << "invalid line limits [" << limits.min_lines << ", " << limits.max_lines
                   << "]";
    }
  }

  void SetTextAlign(TextAlign align) {
    alignment_ = Qt::AlignLeft | Qt::AlignTop;
    if (align == TextAlign::Center) {
      alignment_ = Qt::AlignCenter;
    } else if (align == TextAlign::Right) {
      alignment_ = Qt::AlignRight;
    } else if (align != TextAlign::Left) {
      KLOG(kError) << "undefined alignment: " << align;
    }
  }

  void SetLetterSpacing(const TextUnit& spacing) {
    if (IsSupported(spacing)) UpdateLetterSpacing(font_, spacing);
  }

  void SetPadding(const ZXPadding& padding) {
    padding_ = {padding.start.value, padding.top.value, padding.end.value, padding.bottom.value};
  }

  void UpdatePixelSize() {
    const int size = GetFontPixelSize(font_size_, ZXQtScreenHelper::GetInstance()->GetDpi(this));
    if (size <= 0 || size == font_.pixelSize()) return;
    font_.setPixelSize(size);
    font_ = SharedFont(font_);
    if (edit_) edit_->AsQWidget()->setFont(font_);
  }

  void ApplyAttributes() {
    if (!edit_) return;
    QWidget* widget = edit_->AsQWidget();
    edit_->SetTextColor(color_);
    edit_->SetPadding(padding_.toMargins());
    widget->setFont(font_);
    edit_->SetAlignment(alignment_);
    edit_->SetKeyboardType(keyboard_type_);
    edit_->SetReadOnly(read_only_);
    const Rarities& rare = rarities();
    edit_->SetVerticalScrollBar(rare.scroll_bar);
    edit_->SetLineBreak(rare.line_break);
    widget->setAccessibleName(rare.hints);
    widget->setEnabled(enabled_);
    const bool composes =
        keyboard_type_ != KeyboardType::kAscii && keyboard_type_ != KeyboardType::kPassword;
    widget->setAttribute(Qt::WA_InputMethodEnabled, soft_input_ && composes && !read_only_);
  }

  bool HasLineLimits() const {
    const TextLineLimits& limits = rarities().limits;
    return limits.min_lines >= 0 && limits.max_lines >= 0;
  }

  // Only the single-line edit can mask a password. Most fields never need the other one.
  //
  // A single-line edit is made when the field is first drawn or focused: until then the field
  // holds the text and the selection, and measures by its font alone. So a long form pays for the
  // edits of the fields that come into sight.
  void ChooseEdit() {
    const bool multi_line = HasLineLimits() && keyboard_type_ != KeyboardType::kPassword;
    if (!edit_) {
      if (multi_line || needs_edit_) MakeFirstEdit(multi_line);
      return;
    }
    ZXQtAbstractEdit*& target = multi_line ? multi_line_edit_ : single_line_edit_;
    if (!target) target = MakeEdit(multi_line);
    if (target == edit_) return;

    ZXQtAbstractEdit* old = std::exchange(edit_, target);
    const bool had_focus = old->AsQWidget()->hasFocus();
    ApplyAttributes();
    QWidget* widget = edit_->AsQWidget();
    widget->setFixedSize(size());
    widget->show();
    setFocusProxy(widget);
    old->SetActive(false);
    const TextRange selection = old->GetSelection();
    if (had_focus) widget->setFocus();
    edit_->SetText(old->GetText());
    edit_->SetSelection(selection);
    old->AsQWidget()->hide();
    old->SetText({});
    EndComposition();
    edit_->SetActive(true);
    MarkNeedsMeasureAndLayout();
  }

  ZXQtAbstractEdit* MakeEdit(bool multi_line) {
    return multi_line ? ZXQtAbstractEdit::CreateMultiLine(this, *this)
                      : ZXQtAbstractEdit::CreateSingleLine(this, *this);
  }

  // Either the field is being drawn, which paints the new edit, or it has never been drawn, and
  // will be with the edit: so neither the text that the edit takes while it is hidden nor its
  // showing asks for a repaint of its own. Some platforms have Qt post the request of the showing
  // to the edit, for later. A single-line edit measures as the field did without it.
  void MakeFirstEdit(bool multi_line) {
    edit_ = (multi_line ? multi_line_edit_ : single_line_edit_) = MakeEdit(multi_line);
    ApplyAttributes();
    TakeWaitingText();
    QWidget* widget = edit_->AsQWidget();
    widget->setFixedSize(size());
    widget->show();
    QCoreApplication::removePostedEvents(widget, QEvent::UpdateLater);
    setFocusProxy(widget);
    edit_->SetActive(true);
    if (multi_line) MarkNeedsMeasureAndLayout();
  }

  void EnsureEdit() {
    if (edit_) return;
    needs_edit_ = true;
    ChooseEdit();
  }

  // Gives a new edit what the application wrote while the field had none.
  void TakeWaitingText() {
    if (text_.isEmpty() && !waiting_selection_.Valid()) return;
    edit_->SetText(text_);
    if (waiting_selection_.Valid()) edit_->SetSelection(waiting_selection_);
    waiting_selection_ = TextRange::None();
    selection_ = edit_->GetSelection();
  }

  void Draw(QPainter* painter, const QRect& rect, const QPointF& offset) override {
    EnsureEdit();
    ZXQtView::Draw(painter, rect, offset);
  }

  // The widgets are drawn within the field's rectangle, from a corner on whole pixels, so at most a
  // pixel beyond it: a field out of sight, as most of a long form's are, is recorded again only
  // once it comes into sight.
  std::optional<Rect> PaintedArea(ZXPSize size) const override {
    constexpr double kRounding = 1;
    return Rect::FromSize(size).Deflate(-kRounding);
  }

  void resizeEvent(QResizeEvent*) override {
    if (edit_) edit_->AsQWidget()->setFixedSize(size());
  }

  // The application's edits.

  void SetText(const Variant& text) {
    KLOG(kError) << "ATTENTION PLEASE: This is a deliberately constructed assertion!"
                 << "Because 'text' is not a standard prop for ZXTextField. It will be deleted "
                    "after the init prop issue be fixed.";
    Write(QString::fromUtf8(text.AsCStr()), TextRange::None());
  }

  void ApplyTextEdit(const Variant& record) {
    if (record.IsNull()) return;
    Write(ToQString(framework::CharSequence::From(record.Get("text"))),
          TextRange::From(record.Get("selection")));
  }

  void Write(const QString& text, TextRange selection) {
    if (!edit_) return WriteWaiting(text, selection);
    const bool same_text = text == edit_->GetText();
    // Touching the edit would end the composition, and the text has not changed around it.
    if (IsComposing() && (same_text || text == text_)) return;
    EndComposition();
    if (!same_text) edit_->SetText(text);
    if (selection.Valid()) edit_->SetSelection(selection);
    text_ = edit_->GetText();
    selection_ = edit_->GetSelection();
    if (!same_text) OnEditContentChanged();
  }

  // As an edit would take them: a new text puts the cursor back, and a later selection replaces an
  // earlier one.
  void WriteWaiting(const QString& text, TextRange selection) {
    const bool same_text = text == text_;
    if (!same_text) {
      text_ = text;
      waiting_selection_ = TextRange::None();
    }
    if (selection.Valid()) waiting_selection_ = selection;
    if (!same_text) OnEditContentChanged();
  }

  // The user's edits. The view may be gone once one is reported.

  void OnEditTextChanged(const TextChange& change) override {
    if (IsComposing()) return;
    const QString text = edit_->GetText();
    const TextRange selection = edit_->GetSelection();
    if (text != text_ || selection != selection_)
      Report(text, selection, TextRange::None(), change);
  }

  // What the event has committed ends at the cursor, and what is still being composed follows it.
  void OnEditInputMethod(const QInputMethodEvent& event) override {
    const bool was_composing = IsComposing();
    const QString& composition = Rare().composition = event.preeditString();
    const int cursor = edit_->GetSelectionEnd();
    const QString text = edit_->GetText().insert(cursor, composition);
    const int start = std::max(0, cursor - LengthOf(event.commitString()));
    const int end = cursor + LengthOf(composition);
    if (!was_composing && start == end && text == text_) return OnEditTextChanged({});

    const int original_end = std::max(start, end + LengthOf(text_) - LengthOf(text));
    Report(text, {end, end}, composition.isEmpty() ? TextRange::None() : TextRange(cursor, end),
           {{start, end}, {start, original_end}});
  }

  void Report(const QString& text, TextRange selection, TextRange composition,
              const TextChange& change) {
    RepaintWhereShown();
    selection_ = selection;
    if (std::exchange(text_, text) != text) OnEditContentChanged();
    const TextFieldValue value(ToSequence(text), selection, composition);
    DispatchEvent(ViewEvent::kTextFieldValueChanged,
                  VariantMap{{"change", change.ToVariant()}, {"value", value.ToVariant()}});
  }

  void OnEditFocusChanged(bool focused) override {
    RepaintWhereShown();
    InvokeOnFocusChanged(focused);
  }
  void OnEditPressed() override { DispatchEvent(ViewEvent::kTextFieldPressed); }
  ZXQtViewRoot* GetViewRoot() override { return CurrentViewRoot(); }

  bool OnEditKeyPress(const QKeyEvent& event) override {
    return swallows_enter_ && (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) &&
           !event.modifiers().testAnyFlags(Qt::ControlModifier | Qt::ShiftModifier);
  }

  bool ZXPointerEventFilter(PointerEvent& event) override {
    return event.type == PointerEventType::Press || event.type == PointerEventType::Release ||
           event.type == PointerEventType::Move;
  }

  bool DoRequestFocus() override {
    if (!enabled_) return false;
    EnsureEdit();
    if (!window()->isActiveWindow()) {
      KLOG(kWarning) << "window not active, try to active:" << window();
      QApplication::setActiveWindow(window());
    }
    RepaintWhereShown();
    return ZXQtView::DoRequestFocus();
  }

  // The root must not take the focus back from a widget that the user has just given it to.
  void DoClearFocus() override {
    if (hasFocus() || !QApplication::focusWidget()) ZXQtView::DoClearFocus();
  }

  // Size.

  void OnEditContentChanged() {
    if (max_size_.isValid() && PreferredSize() != preferred_size_) MarkNeedsMeasureAndLayout();
  }

  bool FitsText() const {
    return rarities().auto_width.auto_width_mode == AutoWidthConfig::Mode::kFitText;
  }

  double LongestLineWidth() const {
    QStringList lines;
    ZXQtTextHelper::SplitLines(text_, font_, static_cast<int>(max_size_.width()), lines);
    const auto longest = std::ranges::max_element(lines, {}, LengthOf);
    return QFontMetrics(font_).horizontalAdvance(longest == lines.end() ? text_ : *longest);
  }

  // Fields share their fonts, so the font that the spacing was worked out for is mostly the very
  // same; a measure at every width then asks the font's metrics nothing.
  double LineSpacing() {
    if (!spaced_font_ || !(*spaced_font_ == font_)) {
      spaced_font_ = font_;
      line_spacing_ = QFontMetrics(font_).lineSpacing();
    }
    return line_spacing_;
  }

  // Lays the text out at the width that it answers.
  QSizeF PreferredSize() {
    const double horizontal_padding = padding_.left() + padding_.right();
    double text_width = std::max(0.0, max_size_.width() - horizontal_padding);
    if (FitsText()) {
      const double wanted = std::max(LongestLineWidth(), rarities().auto_width.min_width.value);
      text_width = std::min(wanted, text_width) + kCursorWidth;
    }
    if (edit_) edit_->SetTextWidth(text_width);

    const double line = LineSpacing();
    const TextLineLimits& limits = rarities().limits;
    const double text_height = HasLineLimits()
                                   ? std::clamp<double>(edit_ ? edit_->GetContentHeight() : line,
                                                        std::max(1, limits.min_lines) * line,
                                                        std::max(1, limits.max_lines) * line)
                                   : line;
    return {FitsText() ? text_width + horizontal_padding : max_size_.width(),
            text_height + padding_.top() + padding_.bottom()};
  }

  void OnMeasure(ZXQtMeasureMode mode, const QSizeF& min, const QSizeF& max,
                 QSizeF& result) override {
    UpdatePixelSize();
    const QSizeF layout_bounds = std::exchange(max_size_, max);
    const QSizeF preferred = PreferredSize();
    result = preferred.expandedTo(min).boundedTo(max);
    if (mode == ZXQtMeasureMode::kMeasure) {
      preferred_size_ = preferred;
    } else if (layout_bounds.isValid()) {
      // A mere question leaves the text as the layout has it.
      max_size_ = layout_bounds;
      PreferredSize();
    }
  }

  void OnScaleChanged(double, double) override { UpdatePixelSize(); }
  QScreen* CurrenScreen() const override { return screen(); }
  void OnResolutionChanged(int, int) override {}
  void OnScreenRemoved(QScreen*) override {}
  void OnPrimaryScreenChanged(QScreen*, bool) override {}

  ZXQtAbstractEdit* single_line_edit_ = nullptr;
  ZXQtAbstractEdit* multi_line_edit_ = nullptr;
  ZXQtAbstractEdit* edit_ = nullptr;  // The active one.
  bool needs_edit_ = false;
  // What the application last selected while the field had no edit.
  TextRange waiting_selection_ = TextRange::None();

  // What the view knows; the text includes the composition.
  QString text_;
  TextRange selection_;

  KeyboardType keyboard_type_ = KeyboardType::kText;
  QColor color_ = Qt::black;
  Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignTop;
  // A widget's own font, whatever its parent's.
  QFont font_ = QApplication::font(this);
  TextUnit font_size_{0, TextUnitType::Sp};
  // The font whose line spacing is kept, and the spacing.
  std::optional<QFont> spaced_font_;
  double line_spacing_ = 0;
  QMarginsF padding_;
  std::unique_ptr<Rarities> rarities_;
  bool enabled_ = true;
  bool read_only_ = false;
  bool soft_input_ = true;
  bool swallows_enter_ = false;

  // The bound and the outcome of the last measurement.
  QSizeF max_size_;
  QSizeF preferred_size_;
};

using Field = ZXQtTextField;
using Value = const Variant&;

constexpr Field::PropertySetter Field::kSetters[] = {
    {"text", [](Field& f, Value v) { f.SetText(v); }},
    {"text_changes", [](Field& f, Value v) { f.ApplyTextEdit(v); }},
    {"auto_width_config",
     [](Field& f, Value v) { f.Rare().auto_width = AutoWidthConfig::From(v); }},
    {"disable_key_enter_as_newline", [](Field& f, Value v) { f.swallows_enter_ = v.AsBoolean(); }},
    {"line_limits",
     SetAttribute<[](Field& f, Value v) { f.SetLineLimits(TextLineLimits::From(v)); }>},
    {"keyboard_options", SetAttribute<[](Field& f, Value v) {
       f.keyboard_type_ = KeyboardOptions::From(v).keyboard_type;
     }>},
    {"text_color",
     SetAttribute<[](Field& f, Value v) { f.color_ = QColor::fromRgba(v.AsUint32()); }>},
    {"text_align", SetAttribute<[](Field& f, Value v) { f.SetTextAlign(v.AsEnum<TextAlign>()); }>},
    {"font_size", SetAttribute<[](Field& f, Value v) {
       f.font_size_ = TextUnit::From(v);
       f.UpdatePixelSize();
     }>},
    {"font_weight", SetFontAttribute<[](Field& f, Value v) {
       ApplyFontWeight(f.font_, NormalizeFontWeight(v.AsInt32()));
     }>},
    {"font_style", SetFontAttribute<[](Field& f, Value v) {
       f.font_.setItalic(v.AsEnum<FontStyle>() == FontStyle::Italic);
     }>},
    {"letter_spacing",
     SetFontAttribute<[](Field& f, Value v) { f.SetLetterSpacing(TextUnit::From(v)); }>},
    {"readonly", SetAttribute<[](Field& f, Value v) { f.read_only_ = v.AsBoolean(); }>},
    {"enabled", SetAttribute<[](Field& f, Value v) { f.enabled_ = v.AsBoolean(); }>},
    {"vertical_scroll_bar", SetAttribute<[](Field& f, Value v) {
       f.Rare().scroll_bar = v.AsEnum<TextFieldScrollbarMode>();
     }>},
    {"content_padding", SetAttribute<[](Field& f, Value v) { f.SetPadding(ZXPadding::From(v)); }>},
    {"line_break",
     SetAttribute<[](Field& f, Value v) { f.Rare().line_break = TextLineBreak::From(v); }>},
    {"show_soft_input_on_focus",
     SetAttribute<[](Field& f, Value v) { f.soft_input_ = v.AsBoolean(); }>},
    {"semantics_hints",
     SetAttribute<[](Field& f, Value v) { f.Rare().hints = QString::fromUtf8(v.AsCStr()); }>},
};

void ZXQtTextField::SetProperty(const std::string& key, const Variant& value) {
  const PropertySetter* setter = std::ranges::find(kSetters, key, &PropertySetter::key);
  if (setter == std::end(kSetters)) return ZXQtView::SetProperty(key, value);
  RepaintWhereShown();
  setter->set(*this, value);
}

const bool kRegistered = RegisterQtViewKind<ZXQtTextField>(kKind);

}  // namespace
}  // namespace zxui

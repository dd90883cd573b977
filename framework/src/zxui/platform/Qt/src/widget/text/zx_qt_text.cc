#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include <QFontDatabase>
#include <QGlyphRun>
#include <QGraphicsDropShadowEffect>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QPainter>
#include <QPen>
#include <QRawFont>

#include "base/log.h"
#include "base/scoped.h"
#include "framework/zxui/foundation/graphics/text/zx_font.h"
#include "framework/zxui/foundation/graphics/text/zx_text_unit.h"
#include "framework/zxui/foundation/view/zx_view_event.h"
#include "framework/zxui/platform/Qt/zx_qt_content_view.h"
#include "framework/zxui/platform/Qt/zx_qt_view.h"
#include "framework/zxui/platform/Qt/zx_qt_view_factory.h"
#include "zxui/platform/Qt/src/util/zx_qt_conversions.h"
#include "zxui/platform/Qt/src/util/zx_qt_render_hints.h"
#include "zxui/platform/Qt/src/util/zx_qt_text_helper.h"
#include "zxui/platform/Qt/src/util/zx_qt_text_measurer.h"

namespace zxui {
namespace {

constexpr char kKind[] = "system.text";
constexpr QChar kEllipsis = u'\u2026';

QFont FontOf(const FontFamily& family) {
  switch (family.type()) {
    case FontFamily::Type::Named:
      return QFontDatabase::font(QString::fromStdString(family.family()),
                                 QString::fromStdString(family.style()), 0);
    case FontFamily::Type::Monospace:
      return QFontDatabase::systemFont(QFontDatabase::FixedFont);
    default:
      return {};
  }
}

// A plain pen of `color`, as a painter makes for a colour. Texts of one colour share it, where each
// would otherwise have the painter allocate a pen of its own.
const QPen& SharedPen(const QColor& color) {
  // Never destroyed, like the shared fonts: a pen must not outlive the application.
  static auto* const pen = new QPen(Qt::black);
  if (pen->color() != color) *pen = QPen(color);
  return *pen;
}

// How far to raise a font whose glyphs sit low in their lines.
double OpticalLift(const QFont& font) {
  if (font.family() != u"Microsoft YaHei") return 0;
  const int ascent = QFontMetrics(font).ascent();
  if (ascent < 12) return 0;
  if (ascent == 12) return ascent * -0.02;
  if (ascent == 14 || ascent == 16) return ascent * 0.04;
  if (ascent == 17 || ascent == 20) return ascent * 0.01;
  return ascent * (ascent >= 23 && ascent <= 25 ? 0.03 : 0.02);
}

// What the lines of a text ask of its font.
struct FontFacts {
  int line_spacing;
  int height;
  double lift;  // See `OpticalLift`.
};

// The facts of `font`. Texts share their fonts, and a screen of them is mostly of one or a few, so
// the facts of the last font asked are kept: each new text of that font then reads no metrics.
const FontFacts& FactsOfFont(const QFont& font) {
  // Never destroyed, like the shared fonts: a font must not outlive the application.
  static auto* const last = new std::optional<std::pair<QFont, FontFacts>>;
  if (!*last || !((*last)->first == font)) {
    const QFontMetrics metrics(font);
    last->emplace(font, FontFacts{metrics.lineSpacing(), metrics.height(), OpticalLift(font)});
  }
  return (*last)->second;
}

// Shows plain text. It paints its lines straight into the layer, from the layout that measured
// them; Qt itself never paints the widget.
class ZXQtText final : public QWidget, public ZXQtView {
 public:
  explicit ZXQtText(QWidget* parent) : QWidget(parent), ZXQtView(kKind) {
    KnowWidget(this);
    NameByAddress(this, "ZXQtText");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedSize(0, 0);
    setUpdatesEnabled(false);
    NeverPaintedByQt();
    RestoresPainter();
    ShareSetters(Setters());
  }

 private:
  // What a new property value changes.
  enum class Effect { kNothing, kLook, kSize };

  template <Effect (ZXQtText::*kSetter)(const Variant&)>
  static void Set(ZXQtView& view, const Variant& value) {
    auto& text = static_cast<ZXQtText&>(view);
    text.Apply((text.*kSetter)(value));
  }

  // Every text's setters, one table for all of them.
  static std::span<const SharedSetterEntry> Setters();

  void Apply(Effect effect) {
    if (effect == Effect::kNothing) return;
    density_changes_ = kDensityUnknown;
    font_metrics_ = {};
    font_to_lines_ = true;
    unwrapped_height_ = kUnknown;
    DropPaintCaches();
    // The glyphs may land elsewhere now; the next measure finds out where.
    ClearExactPaintArea();
    if (effect == Effect::kSize) MarkNeedsMeasureAndLayout();
    MarkNeedsDraw();
  }

  void DropPaintCaches() {
    if (!rarities_) return;
    rarities_->elided_line.reset();
    rarities_->shadowed_text.reset();
  }

  Effect SetText(const Variant& value) {
    const std::string_view text = value.AsStringView();
    lines_.SetText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    return Effect::kSize;
  }

  Effect SetTextAlignment(const Variant& value) {
    const auto align = value.AsEnum<TextAlign>();
    alignment_ = align == TextAlign::Center ? 0.5F : align == TextAlign::Right ? 1 : 0;
    if (alignment_ == 0 && align != TextAlign::Left) {
      KLOG(kError) << "undefined alignment: " << value.AsInt32();
    }
    return Effect::kLook;
  }

  Effect SetTextColor(const Variant& value) {
    color_ = value.AsUint32();
    return Effect::kLook;
  }

  Effect SetFontFamily(const Variant& value) {
    const FontFamily family = FontFamily::From(value);
    if (family.type() == FontFamily::Type::Default) return Effect::kNothing;
    const QFont old = std::exchange(font_, FontOf(family));
    font_.setStyle(old.style());
    font_.setLetterSpacing(old.letterSpacingType(), old.letterSpacing());
    ApplyFontWeight(font_, weight_);
    return Effect::kSize;
  }

  Effect SetFontSize(const Variant& value) {
    font_size_ = TextUnit::From(value);
    return UpdateFontPixelSize() ? Effect::kSize : Effect::kNothing;
  }

  Effect SetFontWeight(const Variant& value) {
    weight_ = static_cast<int16_t>(NormalizeFontWeight(value.AsInt32()));
    ApplyFontWeight(font_, weight_);
    return Effect::kSize;
  }

  Effect SetFontStyle(const Variant& value) {
    font_.setItalic(value.AsEnum<FontStyle>() == FontStyle::Italic);
    return Effect::kSize;
  }

  // Most texts keep the font's own line spacing, and so keep no line height.
  Effect SetLineHeight(const Variant& value) {
    const TextUnit line_height = TextUnit::From(value);
    if (rarities_ || !line_height.isUnspecified()) Rare().line_height = line_height;
    return Effect::kSize;
  }

  Effect SetMaxLines(const Variant& value) {
    lines_.SetMaxLines(value.AsInt32());
    return Effect::kSize;
  }

  Effect SetLetterSpacing(const Variant& value) {
    UpdateLetterSpacing(font_, TextUnit::From(value));
    return Effect::kSize;
  }

  Effect SetOverflow(const Variant& value) {
    // In the order of TextOverflow.
    static constexpr Qt::TextElideMode kModes[] = {Qt::ElideNone, Qt::ElideRight, Qt::ElideMiddle,
                                                   Qt::ElideLeft};
    if (value.AsUint32() < std::size(kModes)) {
      elide_mode_ = kModes[value.AsUint32()];
    } else {
      KLOG(kError) << "text overflow type: " << value.AsInt32() << " is unsupported.";
    }
    return Effect::kLook;
  }

  Effect SetLineBreak(const Variant& value) {
    lines_.SetWordBreakMode(TextLineBreak::From(value).word_break());
    return Effect::kSize;
  }

  Effect SetTextShadow(const Variant& value) {
    Rare().shadow = TextShadow::From(value);
    return Effect::kLook;
  }

  // Answers whether the font has changed.
  bool UpdateFontPixelSize() {
    bool of_root = false;
    const double density = CurrentDensity(of_root);
    density_changes_ = of_root ? DensityChanges() : kDensityUnknown;
    const int size = CalcFontPixelSize(font_size_, density);
    if (size <= 0 || size == font_.pixelSize()) return false;
    font_ = SharedFontWithPixelSize(font_, size);
    font_metrics_ = {};
    font_to_lines_ = true;
    return true;
  }

  // What every measurement and paint asks of the font, whose metrics are dear.
  struct FontMetrics {
    bool IsRead() const { return !std::isnan(line_height); }

    double line_height = std::numeric_limits<double>::quiet_NaN();  // In whole pixels.
    double lift = 0;                                                // See `OpticalLift`.
  };

  const FontMetrics& Metrics() {
    if (!font_metrics_.IsRead()) {
      const FontFacts& font = FactsOfFont(font_);
      font_metrics_ = {ReadLineHeight(font), font.lift};
    }
    return font_metrics_;
  }

  double LineHeight() { return Metrics().line_height; }

  double ReadLineHeight(const FontFacts& font) const {
    if (!rarities_) return font.line_spacing;
    const TextUnit& line_height = rarities_->line_height;
    if (line_height.isSp()) return std::max(0.0, std::trunc(line_height.value));
    if (line_height.isEm()) return std::max(0.0, std::trunc(font.height * line_height.value));
    if (!line_height.isUnspecified()) {
      KLOG(kError) << "text unit type: " << line_height.type << " is unsupported.";
    }
    return font.line_spacing;
  }

  double HeightForWidth(double width) { return lines_.LineCountAt(width) * LineHeight(); }

  // Halves the width for as long as the text grows taller and still fits `max_height`, and then
  // widens it as far as it keeps that height.
  QSizeF NarrowestFit(QSizeF size, double max_height) {
    const double full_width = size.width();
    while (size.width() > 0) {
      const QSizeF halved(size.width() / 2, HeightForWidth(size.width() / 2));
      if (halved.height() > max_height || halved.height() <= size.height()) break;
      size = halved;
    }
    double low = size.width();
    double high = std::min(full_width, 2 * low);
    while (high > low) {
      const double middle = (low + high) / 2;
      if (HeightForWidth(middle) < size.height()) {
        high = middle - 1;
      } else {
        low = middle + 1;
      }
    }
    return {std::max(high, 0.0), size.height()};
  }

  void OnMeasure(ZXQtMeasureMode mode, const QSizeF& min, const QSizeF& max,
                 QSizeF& result) override {
    // The walk up to the view root reads two of Qt's objects for each text, and the density that
    // it finds seldom changes.
    if (density_changes_ != DensityChanges()) UpdateFontPixelSize();
    if (std::exchange(font_to_lines_, false)) {
      font_ = SharedFont(font_);
      lines_.SetFont(font_);
      unwrapped_height_ = kUnknown;
    }
    const double natural = std::ceil(lines_.NaturalWidth());
    const double width = std::min(max.width(), std::max(natural, min.width()));
    if (mode == ZXQtMeasureMode::kMeasure && MeasuresAsBefore(natural, width, min, max, result)) {
      return;
    }
    result = {width, HeightForWidth(width)};
    if (mode == ZXQtMeasureMode::kMeasure && width >= natural) unwrapped_height_ = result.height();
    if (mode == ZXQtMeasureMode::kMinWidth || mode == ZXQtMeasureMode::kMaxHeight) {
      result = NarrowestFit(result, max.height());
    } else {
      result.setHeight(std::min(max.height(), std::max(result.height(), min.height())));
    }
    if (mode != ZXQtMeasureMode::kMeasure) {
      // A mere question leaves the lines as the last measurement laid them out.
      if (Size().width() > 0) lines_.LinesForWidth(Size().width());
      return;
    }
    lines_.LinesForWidth(result.width());
    DropPaintCaches();
    if (const std::optional<QRectF> area = GlyphArea(result)) {
      SetExactPaintArea(result, *area);
    } else {
      ClearExactPaintArea();
    }
    if (IsSubscribed(ViewEvent::kTextLayout)) {
      DispatchEvent(ViewEvent::kTextLayout,
                    VariantMap{{TextLayoutResult::kEventKey, lines_.GetLayoutResult()}});
    }
    // Most texts of a long page lie out of sight, and need their glyphs only once painted.
    lines_.DropGlyphsUnlessPainted(*this);
  }

  // A resize measures every text again, most of them far out of sight. Where nothing wraps the
  // lines at the last width nor at `width`, they are the lines of the last measure, and a
  // left-aligned line of the same height has its glyphs where they were: only the width changes.
  bool MeasuresAsBefore(double natural, double width, const QSizeF& min, const QSizeF& max,
                        QSizeF& result) {
    const QSizeF last = Size();
    if (unwrapped_height_ < 0 || alignment_ != 0 || width < natural || last.width() < natural ||
        IsSubscribed(ViewEvent::kTextLayout)) {
      return false;
    }
    const double height = std::min(max.height(), std::max(unwrapped_height_, min.height()));
    if (height != last.height()) return false;
    // A text that overflows its height paints over all of its rectangle, which changes with it.
    const std::optional<QRectF> area = ExactPaintArea(last);
    if (!area || *area == QRectF(QPointF(), last)) return false;
    result = {width, height};
    lines_.SetWidth(width);
    DropPaintCaches();
    SetExactPaintArea(result, *area);
    return true;
  }

  void OnRender(QPainter* painter, const QRect& rect, const QPointF& offset) override {
    if (Size().isEmpty()) return;
    lines_.Painted();
    if (HasShadow()) {
      painter->drawPixmap(offset, RenderToPixmap());
    } else {
      PaintText(*painter, rect, offset);
    }
  }

  // What is shown in place of the line `last`, when more lines follow it.
  const QString& ElidedLine(int last) {
    std::optional<QString>& elided_line = Rare().elided_line;
    if (elided_line) return *elided_line;
    const QFontMetricsF metrics(font_);
    QString text = lines_.GetTextOf(last);
    if (text.endsWith(QChar::LineSeparator)) {
      text.back() = kEllipsis;
    } else {
      text += lines_.GetTextOf(last + 1).remove(QChar::LineSeparator);
    }
    return elided_line.emplace(metrics.elidedText(text, elide_mode_, Size().width()));
  }

  // A rectangle in floats, in half the room of a QRectF, which covers what it was made from: each
  // edge lies on the nearest float outside. A line keeps its ink in one, which no glyph then
  // leaves, and the glyph area adds far more around it than the rounding.
  class OutwardRect {
   public:
    OutwardRect() = default;
    explicit OutwardRect(const QRectF& rect) {
      if (rect.isEmpty()) return;
      left_ = Below(rect.left());
      top_ = Below(rect.top());
      right_ = Above(rect.right());
      bottom_ = Above(rect.bottom());
    }

    QRectF ToRectF() const { return QRectF(QPointF(left_, top_), QPointF(right_, bottom_)); }

   private:
    static float Below(double value) {
      const auto rounded = static_cast<float>(value);
      return rounded > value ? std::nextafter(rounded, -std::numeric_limits<float>::infinity())
                             : rounded;
    }
    static float Above(double value) {
      const auto rounded = static_cast<float>(value);
      return rounded < value ? std::nextafter(rounded, std::numeric_limits<float>::infinity())
                             : rounded;
    }

    float left_ = 0;
    float top_ = 0;
    float right_ = 0;
    float bottom_ = 0;
  };

  // What the layout says of a line.
  struct LineFacts {
    bool IsRead() const { return height >= 0; }

    QRectF box;       // Its natural text rectangle.
    OutwardRect ink;  // See `InkOf`; read only once `ink_read` says so.
    // Whole 64ths of a pixel, as Qt lays lines out, which a float holds exactly.
    float height = -1;
    bool ink_read = false;
  };

  // How the lines lie in a widget of `size`.
  struct Lines {
    int count;
    double top;  // Of the first line's box.
    double line_height;
    bool overflows;  // Then painting is clipped to the widget.
    bool elides;     // The last line then shows another text.
  };

  Lines LinesFor(const QSizeF& size) {
    Lines lines{.count = lines_.LinesForWidth(size.width()), .line_height = LineHeight()};
    const double spare_height = size.height() - lines.count * lines.line_height;
    lines.overflows = spare_height < 0;
    for (int i = 0; i < lines.count && !lines.overflows; ++i) {
      lines.overflows = FactsOf(i).box.width() > std::ceil(size.width());
    }
    lines.elides = elide_mode_ != Qt::ElideNone && lines.count < lines_.LineCount();
    lines.top = std::max(0.0, spare_height / 2) - Metrics().lift;
    return lines;
  }

  static double LineTop(const Lines& lines, int i, const LineFacts& line) {
    return lines.top + i * lines.line_height + (lines.line_height - line.height) / 2;
  }

  // Where QTextLine::draw puts the layout's origin for the line.
  QPointF LineOrigin(const QSizeF& size, double top, const LineFacts& line) const {
    return QPointF((size.width() - line.box.width()) * alignment_, top) - line.box.topLeft();
  }

  // What the glyphs of a widget of `size` cover, with room for their smoothing, or nothing where
  // that is not known.
  std::optional<QRectF> GlyphArea(const QSizeF& size) {
    // A pixel for the smoothing, and one for metrics that round otherwise than the glyphs.
    constexpr double kInkReach = 2;
    if (HasShadow() || size.isEmpty()) return std::nullopt;
    const Lines lines = LinesFor(size);
    if (lines.overflows) return QRectF(QPointF(), size);
    if (lines.elides || font_.italic()) return std::nullopt;
    QRectF area;
    for (int i = 0; i < lines.count; ++i) {
      LineFacts& line = FactsOf(i);
      const QRectF ink = InkOf(i, line);
      if (!ink.isEmpty()) area |= ink.translated(LineOrigin(size, LineTop(lines, i, line), line));
    }
    if (area.isEmpty()) return QRectF();
    return area.adjusted(-kInkReach, -kInkReach, kInkReach, kInkReach);
  }

  // What line `i` of the current layout says of itself. A line keeps its box and its glyphs until
  // the text is laid out again, however wide the widget becomes, so that a resize reads neither.
  LineFacts& FactsOf(int i) {
    if (facts_layout_ != lines_.LayoutCount()) {
      facts_layout_ = lines_.LayoutCount();
      first_line_facts_ = {};
      if (rarities_) rarities_->later_line_facts.clear();
    }
    // Most texts are a single line, which then needs no heap of its own.
    const auto later = static_cast<size_t>(i - 1);
    if (i > 0 && later >= Rare().later_line_facts.size()) {
      rarities_->later_line_facts.resize(later + 1);
    }
    LineFacts& facts = i > 0 ? rarities_->later_line_facts[later] : first_line_facts_;
    if (!facts.IsRead()) {
      const QTextLine line = lines_.LineAt(i);
      facts.box = line.naturalTextRect();
      facts.height = static_cast<float>(line.height());
    }
    return facts;
  }

  // What the glyphs of line `i` cover, from the line's origin, or a little more.
  QRectF InkOf(int i, LineFacts& facts) {
    if (facts.ink_read) return facts.ink.ToRectF();
    QRectF area;
    for (const QGlyphRun& run : lines_.LineAt(i).glyphRuns()) {
      const QRawFont font = run.rawFont();
      const QList<quint32> glyphs = run.glyphIndexes();
      const QList<QPointF> positions = run.positions();
      for (qsizetype k = 0; k < glyphs.size() && k < positions.size(); ++k) {
        const QRectF ink = font.boundingRect(glyphs[k]);
        if (!ink.isEmpty()) area |= ink.translated(positions[k]);
      }
    }
    facts.ink = OutwardRect(area);
    facts.ink_read = true;
    return facts.ink.ToRectF();
  }

  // Paints the lines that can reach into `area` of the widget, whose origin lies at `origin`.
  void PaintText(QPainter& painter, const QRectF& area, const QPointF& origin) {
    static constexpr QPainter::RenderHints kHints =
        QPainter::Antialiasing | QPainter::TextAntialiasing;
    const QSizeF size = Size();
    const Lines lines = LinesFor(size);
    // The painter is left as it was found. Most texts change only its pen and hints, and a line
    // draws without changing anything: undoing those two is far cheaper than saving a whole
    // state of the painter, which a clip or another font calls for.
    const bool changes_more = lines.overflows || lines.elides;
    if (changes_more) painter.save();
    const base::ScopeExit restore(
        [&painter, changes_more, pen = painter.pen(), hints = painter.renderHints()] {
          if (changes_more) return painter.restore();
          painter.setPen(pen);
          SetRenderHints(painter, kHints & ~hints, false);
        });
    if (lines.overflows) painter.setClipRect(QRectF(origin, size), Qt::IntersectClip);
    SetRenderHints(painter, kHints);
    painter.setPen(SharedPen(QColor::fromRgba(color_)));

    for (int i = 0; i < lines.count; ++i) {
      const LineFacts& facts = FactsOf(i);
      const double y = LineTop(lines, i, facts);
      if (y > area.bottom()) break;
      if (y + facts.height < area.top()) continue;
      const QTextLine line = lines_.LineAt(i);
      if (lines.elides && i == lines.count - 1) {
        const QString& text = ElidedLine(i);
        const double x = (size.width() - QFontMetricsF(font_).horizontalAdvance(text)) * alignment_;
        painter.setFont(font_);
        painter.drawText(origin + QPointF(x, y + line.ascent()), text);
      } else {
        line.draw(&painter, origin + LineOrigin(size, y, facts));
      }
    }
  }

  // The text with its shadow, at the resolution of the device.
  const QPixmap& RenderToPixmap() {
    const double ratio = devicePixelRatio();
    std::optional<QPixmap>& shadowed_text = Rare().shadowed_text;
    if (shadowed_text && shadowed_text->devicePixelRatio() == ratio) return *shadowed_text;
    QPixmap text((Size() * ratio).toSize().expandedTo({1, 1}));
    text.fill(Qt::transparent);
    QPixmap& result = shadowed_text.emplace(text.copy());
    {
      QPainter painter(&text);
      painter.scale(ratio, ratio);
      PaintText(painter, QRectF({}, Size()), {});
    }

    const double scale = CurrentDensity() * ratio;
    auto* effect = new QGraphicsDropShadowEffect;
    const TextShadow& shadow = *rarities_->shadow;
    effect->setOffset(shadow.dx.value * scale, shadow.dy.value * scale);
    effect->setBlurRadius(shadow.radius.value * scale);
    effect->setColor(ToQColor(shadow.color));
    QGraphicsScene scene;
    scene.addPixmap(text)->setGraphicsEffect(effect);
    {
      QPainter painter(&result);
      scene.render(&painter, text.rect(), text.rect());
    }
    result.setDevicePixelRatio(ratio);
    return result;
  }

  // What few texts need, made when one first does, as texts come in large numbers.
  struct RareState {
    TextUnit line_height;  // Unspecified: the font's line spacing.
    std::optional<TextShadow> shadow;
    std::optional<QPixmap> shadowed_text;
    std::optional<QString> elided_line;
    std::vector<LineFacts> later_line_facts;  // Those of the lines after the first.
  };

  RareState& Rare() {
    if (!rarities_) rarities_ = std::make_unique<RareState>();
    return *rarities_;
  }
  bool HasShadow() const { return rarities_ && rarities_->shadow; }

  // The fields that every text has are ordered so that they leave no padding, as texts come in
  // large numbers. A resize measures every text again, most of them far out of sight, so what a
  // measure that keeps the lines reads comes first and together, ahead of what only a new font or
  // painting reads: with the lines' width and natural width, which lead `lines_`, it takes 48
  // bytes.
  // The count of `DensityChanges` for which the font's pixel size was last worked out, where the
  // density was a view root's.
  static constexpr uint64_t kDensityUnknown = 0;
  uint64_t density_changes_ = kDensityUnknown;
  // The height of the lines where nothing wraps them, as last measured; see `MeasuresAsBefore`.
  static constexpr double kUnknown = -1;
  double unwrapped_height_ = kUnknown;
  std::unique_ptr<RareState> rarities_;
  float alignment_ = 0;        // The share of a line's spare width that lies to its left.
  bool font_to_lines_ = true;  // The font has changed since `lines_` was given it.
  Qt::TextElideMode elide_mode_ : 8 = Qt::ElideNone;  // In the byte that the flag leaves.
  int16_t weight_ = QFont::Normal;
  ZXQtTextHelper lines_;
  TextUnit font_size_{12, TextUnitType::Sp};
  QFont font_;
  FontMetrics font_metrics_;
  // Of the layout that `lines_` counts as `facts_layout_`, read as they are asked for.
  LineFacts first_line_facts_;
  int facts_layout_ = -1;
  QRgb color_ = qRgba(0, 0, 0, 0xff);
};

std::span<const ZXQtView::SharedSetterEntry> ZXQtText::Setters() {
  static constexpr SharedSetterEntry kSetters[] = {
      {"text", &Set<&ZXQtText::SetText>},
      {"text_align", &Set<&ZXQtText::SetTextAlignment>},
      {"text_color", &Set<&ZXQtText::SetTextColor>},
      {"font_family", &Set<&ZXQtText::SetFontFamily>},
      {"font_size", &Set<&ZXQtText::SetFontSize>},
      {"font_weight", &Set<&ZXQtText::SetFontWeight>},
      {"font_style", &Set<&ZXQtText::SetFontStyle>},
      {"line_height", &Set<&ZXQtText::SetLineHeight>},
      {"max_lines", &Set<&ZXQtText::SetMaxLines>},
      {"letter_spacing", &Set<&ZXQtText::SetLetterSpacing>},
      {"overflow", &Set<&ZXQtText::SetOverflow>},
      {"line_break", &Set<&ZXQtText::SetLineBreak>},
      {"text_shadow", &Set<&ZXQtText::SetTextShadow>},
  };
  return kSetters;
}

const bool kRegistered = RegisterQtViewKind<ZXQtText>(kKind);

}  // namespace
}  // namespace zxui

#include "zxuiext/view_model/zx_mutable_alert_state.h"

#include <utility>

#include "base/log.h"
#include "framework/zxui/foundation/theme/zx_theme.h"
#include "framework/zxui/ui/text/zx_annotated_string_builder.h"

namespace zxui::ext {
namespace {

constexpr std::string_view kCheckBoxTextKeys[] = {"checkbox", "checkbox_sec", "checkbox_third"};
constexpr std::string_view kCheckBoxStateKeys[] = {"checkbox_state", "checkbox_sec_state",
                                                   "checkbox_third_state"};
constexpr TextUnit kRichFontSize = 16;
constexpr TextUnit kRichFontSizeUnderTitle = 14;

// A theme token is followed; any other text is parsed.
ZXValue<Color> ColorOf(const std::string& text) {
  if (text.starts_with("km_color_")) return Theme::Colors().GetColorByToken(text.c_str());
  return Color::Parse(text);
}

std::optional<TextUnit> ToFontSize(const Variant& sp) {
  return static_cast<double>(sp.AsInteger());
}

std::optional<Dp> ToMargin(const Variant& dp) { return static_cast<double>(dp.AsInteger()); }

std::optional<FontWeight> ToFontWeight(const Variant& bold) {
  return bold.AsBoolean() ? FontWeight::Bold() : FontWeight::Normal();
}

std::optional<ZXAlertIconType> ToIcon(const Variant& value) {
  if (!value.IsInteger()) return std::nullopt;
  const auto icon = value.AsEnum<ZXAlertIconType>();
  if (icon >= ZXAlertIconType::kNone && icon <= ZXAlertIconType::kError) return icon;
  KLOG(kError) << "invalid icon type " << icon;
  return std::nullopt;
}

std::optional<TextAlign> ToTextAlign(const Variant& value) {
  const auto align = value.AsEnum<TextAlign>();
  if (align >= TextAlign::Left && align <= TextAlign::Right) return align;
  KLOG(kError) << "unknown alignment: " << value.AsInteger();
  return TextAlign::Center;
}

std::optional<ZXColorStyle> ToButtonStyle(const Variant& value) {
  enum ButtonType { kSuccess = 3, kWarning = 4, kDanger = 5 };
  const int32_t type = value.AsInt32();
  if (type == kDanger) return ZXColorStyle::kDanger;
  if (type == kSuccess) KLOG(kError) << "zxui alert button type not support BUTTON_SUCCESS";
  if (type == kWarning) KLOG(kError) << "zxui alert button type not support BUTTON_WARNING";
  return std::nullopt;
}

// Turns the items of "xml_content" into spans.
class AlertAnnotatedStringBuilder : public ZXAnnotatedStringBuilder {
 public:
  AlertAnnotatedStringBuilder(VariantArray items, TextUnit font_size, std::function<void()> on_link)
      : items_(std::move(items)), font_size_(font_size), on_link_(std::move(on_link)) {}

 private:
  void Build() override {
    for (const Variant& item : items_) {
      if (item.GetBoolean("clicked")) {
        KLOG(kError) << "The protocol is not supported for Android";
        continue;
      }
      ZXSpanStyle style;
      style.FontSize(font_size_);
      if (item.Has("color")) style.Color(ColorOf(item.GetString("color")));
      if (item.GetBoolean("bold")) style.FontWeight(FontWeight::Bold());

      const ZXValue<std::string> text = item.GetString("text");
      item.GetString("action").empty() ? ZXTextSpan(text, std::move(style))
                                       : ZXClickableSpan(text, std::move(style), on_link_);
    }
  }

  const VariantArray items_;
  const TextUnit font_size_;
  const std::function<void()> on_link_;
};

}  // namespace

template <typename T>
ZXMutableValue<T> MutableAlertState::Bind(
    ZXValue<T>& field, std::string_view key, std::type_identity_t<T> initial,
    std::optional<std::type_identity_t<T>> (*read)(const Variant&)) {
  const ZXMutableValue<T> cell(initial);
  field = cell.AsValue();
  setters_.push_back({key, [cell, read](const Variant& value) {
                        if (const auto typed = read ? read(value) : ZXFromVariant<T>(value)) {
                          cell.Set(*typed);
                        }
                      }});
  return cell;
}

void MutableAlertState::BindColor(ZXValue<Color>& field, std::string_view key, Color initial) {
  const ZXMutableValue<Color> cell(initial);
  field = cell.AsValue();
  setters_.push_back(
      {key, [cell, source = std::make_shared<ZXValue<Color>>()](const Variant& text) {
         *source = ColorOf(text.AsStr());
         source->AsObserver([cell](Color color) { cell.Set(color); }, true);
       }});
}

MutableAlertState::MutableAlertState(std::function<void()> on_link) : on_link_(std::move(on_link)) {
  AlertState& alert = values_;
  alert.visible = visible_.AsValue();
  alert.sub_content = sub_content_.AsValue();
  alert.rich_content = rich_content_.AsValue();
  alert.has_rich_content = has_rich_content_.AsValue();

  Bind(alert.icon, "icon", ZXAlertIconType::kNone, ToIcon);
  Bind(alert.title, "title");
  BindColor(alert.title_color, "title_color");
  Bind(alert.title_font_size, "title_font_size", 0, ToFontSize);
  Bind(alert.title_font_weight, "title_bold", FontWeight::Bold(), ToFontWeight);
  Bind(alert.title_margin, "title_margin", 0, ToMargin);

  Bind(alert.content, "content");
  Bind(alert.content_font_size, "content_font_size", 0, ToFontSize);
  Bind(alert.content_alignment, "content_alignment", TextAlign::Left, ToTextAlign);
  Bind(alert.content_margin, "content_margin", 0, ToMargin);
  BindColor(alert.content_color, "content_color");

  Bind(alert.button_font_size, "button_font_size", 0, ToFontSize);
  Bind(alert.positive.text, "positive");
  Bind(alert.positive.enabled, "positive_enabled", true);
  BindColor(alert.positive.color, "positive_color");
  Bind(alert.negative.text, "negative");
  Bind(alert.negative.enabled, "negative_enabled", true);
  BindColor(alert.negative.color, "negative_color");
  Bind(alert.neutral.text, "neutral");
  Bind(alert.neutral.enabled, "neutral_enabled", true);
  BindColor(alert.neutral.color, "neutral_color");
  Bind(alert.positive_style, "alert_positive_button_type", ZXColorStyle::kDefault, ToButtonStyle);

  for (size_t i = 0; i < checked_.size(); ++i) {
    Bind(alert.check_boxes[i].text, kCheckBoxTextKeys[i]);
    checked_[i] = Bind(alert.check_boxes[i].checked, kCheckBoxStateKeys[i]);
  }
  Bind(check_boxes_exclusive_, "checkbox_unique");

  Bind(alert.show_progress_bar, "alert_progress_bar");
  Bind(alert.progress, "alert_progress_bar_value");
  Bind(alert.link_content, "link_content");
  Bind(alert.show_close_button, "alert_close_btn_show");
  BindColor(alert.link_color, "link_content_color", Color::Blue());
}

MutableAlertState::~MutableAlertState() = default;

Variant MutableAlertState::CheckBoxStates() const {
  Variant states;
  for (size_t i = 0; i < checked_.size(); ++i) {
    states.Set(kCheckBoxStateKeys[i], checked_[i].SnapshotValue());
  }
  return states;
}

void MutableAlertState::UpdateAlert(const Variant& params) {
  for (const auto& [key, apply] : setters_) {
    if (params.Has(key)) apply(params[key]);
  }
  UpdateAlertCustomViewData(params);
}

void MutableAlertState::SetChecked(int index, bool checked) {
  if (index < 0 || index >= std::ssize(checked_)) return;
  checked_[index].Set(checked);
  if (!checked || !check_boxes_exclusive_.SnapshotValue()) return;
  for (int other = 0; other < std::ssize(checked_); ++other) {
    if (other != index) checked_[other].Set(false);
  }
}

void MutableAlertState::UpdateAlertCustomViewData(const Variant& params) {
  if (!params.Has("custom_view_data")) return;
  const Variant& data = params["custom_view_data"];
  if (!data.IsMap()) {
    KLOG(kError) << "custom_view_data must be a map";
    return;
  }
  if (data.Has("xml_content")) {
    const VariantArray& items = data["xml_content"].AsArray();
    const bool has_title = !params.GetString("title").empty();
    rich_content_source_ = {};
    rich_content_builder_ = std::make_unique<AlertAnnotatedStringBuilder>(
        items, has_title ? kRichFontSizeUnderTitle : kRichFontSize, on_link_);
    rich_content_source_ = rich_content_builder_->Get();
    rich_content_source_.AsObserver(
        [cell = rich_content_.cell()](const Variant& text) { cell.Set(text); },
        /*notify_now=*/true);
    has_rich_content_.Set(!items.empty());
  }
  if (data.Has("sub_content")) sub_content_.Set(data.GetString("sub_content"));
}

}  // namespace zxui::ext

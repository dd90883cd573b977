#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "framework/zxui/foundation/graphics/geometry/zx_dp.h"
#include "framework/zxui/foundation/graphics/paint/zx_color.h"
#include "framework/zxui/foundation/graphics/text/zx_font.h"
#include "framework/zxui/foundation/graphics/text/zx_text_options.h"
#include "framework/zxui/foundation/graphics/text/zx_text_unit.h"
#include "framework/zxui/foundation/reactive/zx_value.h"
#include "framework/zxui/ui/text/zx_annotated_string.h"

namespace zxui {
class View;
}

namespace zxui::ext {

// What these look like is for the host to say.
enum class ZXAlertIconType : int32_t { kNone, kInformation, kSuccess, kWarning, kError };
enum class ZXColorStyle : int32_t { kDefault = 0, kDanger = 2 };

// An alert as values to bind, which follow the view model's updates. A text that is empty stands
// for a part that is left out, and a colour, size or margin of 0 for one that was not given.
struct AlertState {
  // The bits of an alert's flags.
  static constexpr int kTopmost = 1;
  static constexpr int kModal = 2;
  static constexpr int kScreenCenter = 4;
  // The result of a click on a link of the rich content.
  static constexpr int kRichContentLinkResult = 4;

  struct Button {
    ZXValue<std::string> text;
    ZXValue<bool> enabled;
    ZXValue<Color> color;
  };

  struct CheckBox {
    ZXValue<std::string> text;
    ZXValue<bool> checked;
  };

  ZXValue<bool> visible;
  ZXValue<ZXAlertIconType> icon;

  ZXValue<std::string> title;
  ZXValue<Color> title_color;
  ZXValue<TextUnit> title_font_size;
  ZXValue<FontWeight> title_font_weight;
  ZXValue<Dp> title_margin;

  ZXValue<std::string> content;
  ZXValue<Color> content_color;
  ZXValue<TextUnit> content_font_size;
  ZXValue<Dp> content_margin;
  ZXValue<TextAlign> content_alignment;
  ZXValue<std::string> sub_content;
  ZXValue<AnnotatedString> rich_content;
  ZXValue<bool> has_rich_content;

  ZXValue<TextUnit> button_font_size;
  Button positive;
  ZXValue<ZXColorStyle> positive_style;
  Button negative;
  Button neutral;
  CheckBox check_boxes[3];

  ZXValue<std::string> link_content;
  ZXValue<Color> link_color;
  ZXValue<bool> show_close_button;
  ZXValue<bool> show_progress_bar;
  ZXValue<int> progress;
};

// A toast as its view model asked for it; see `framework::ToastArgs`.
struct ToastSpec {
  // Valid during the call only.
  std::string_view content;
  int32_t icon = 0;
  uint64_t duration = 0;
  uint32_t flags = 0;
  int32_t word_break = 1;
  int32_t text_align = 1;
  double horizontal_window_padding = 48;
  // The route of the page to show it on, or 0.
  int32_t route_id = 0;
};

// The loading indicator as values to bind.
struct LoadingState {
  ZXValue<bool> visible;
  ZXValue<std::string> message;
};

// How the host shows what view models ask for. `parent` is the view of the view model. Each
// operation returns a handle of the host's own, which is held for as long as the thing exists and
// may be released after `parent` is gone; the bound values last as long as the handle.
class ViewModelUIBuilder {
 public:
  using Handle = std::shared_ptr<void>;

  virtual ~ViewModelUIBuilder() = default;

  // `on_result` hands the user's answer to the view model; `on_check` records a check box by index.
  virtual Handle BuildAlertView(View* parent, int flags, AlertState state,
                                std::function<void(int result)> on_result,
                                std::function<void(int index, bool checked)> on_check) = 0;
  virtual Handle BuildToastView(View* parent, const ToastSpec* spec) = 0;
  // Once for each view model; it is then shown and hidden through the state.
  virtual Handle BuildLoadingView(View* parent, LoadingState state) = 0;
};

// The builder stays the host's. Without one, view models show nothing.
void SetViewModelUIBuilder(ViewModelUIBuilder* builder);

}  // namespace zxui::ext

#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "framework/zxui/foundation/graphics/geometry/zx_rect.h"
#include "framework/zxui/foundation/modifier/zx_popover_params.h"
#include "framework/zxui/foundation/modifier/zx_transparent_layout_element.h"
#include "framework/zxui/foundation/reactive/zx_density.h"
#include "framework/zxui/foundation/reactive/zx_value.h"

namespace zxui {

// Works out where the popover whose content it measures belongs, and tells a callback; it moves
// nothing itself. `PopoverModifierT::Popover` describes the arguments.
class PopoverModifierElement : public TransparentLayoutElement {
 public:
  static constexpr char kName[] = "popover";

  PopoverModifierElement(ZXValue<bool> value, ZXObservableObject&& anchor_point,
                         ZXObservableObject&& arrow_edge, const ZXValue<bool>& has_arrow,
                         ZXObservableObject&& ratio, ZXObservableObject&& adjust,
                         std::function<void(double, double)> on_position,
                         std::function<Variant()> variant_provider,
                         std::function<void(PopoverParams)> on_params, ZXValue<Rect> anchor_rect,
                         ZXValue<Rect> screen_rect, ZXValue<Dp> fixed_x, ZXValue<Dp> second_length);

 private:
  // The inputs may change where no density is in scope, so that of the last measure is kept.
  struct MeasuredDensity : Density {
    double density() const override { return scale; }
    double font_scale() const override { return text_scale; }

    double scale = 1;
    double text_scale = 1;
  };

  void OnContentMeasured(const ZXPSize& size, const Constraints& constraints) override;
  void OnContentPlaced() override { UpdateWindowPosition(); }

  void Follow(ZXObservableObject&& input, ZXObservableObject::Observer observer);
  void UpdateWindowPosition();
  double ArrowSize() const;
  Offset PositionAt(const Offset& anchor) const;
  Offset ScreenCorrection() const;
  // These return whether the position is no longer for the caller to report.
  bool RetryPopoverParamsIfNeeded(Offset& position);
  bool UpdateParams(const Alignment& alignment, Edge edge, int direction);
  // Returns whether the element still lives.
  bool ReportParams(const PopoverParams& params);

  const bool has_arrow_;
  const std::function<void(double, double)> on_position_;
  const std::function<Variant()> variant_provider_;
  const std::function<void(PopoverParams)> on_params_;
  std::vector<ZXObservableObject> inputs_;

  Offset anchor_point_;
  Edge arrow_edge_;
  double ratio_ = 0;
  bool adjust_ = false;
  Rect anchor_rect_;
  Rect screen_rect_;
  Dp fixed_x_;

  ZXPSize content_size_;
  ZXPSize available_size_;
  MeasuredDensity density_;

  bool updating_ = false;
  int retry_count_ = 0;
  int last_direction_ = 0;
};

}  // namespace zxui

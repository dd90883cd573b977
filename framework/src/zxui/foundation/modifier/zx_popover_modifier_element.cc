#include "framework/zxui/foundation/modifier/zx_popover_modifier_element.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "base/log.h"

namespace zxui {
namespace {

constexpr Dp kArrowSize = 4;
constexpr double kScreenMargin = 10;
constexpr int kMaxRetries = 3;
constexpr double kRatioShift = 0.5;

bool IsRatio(double value) { return value >= 0 && value <= 1; }

std::string WithTwoDecimals(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%0.2lf", value);
  return text;
}

// How far the span must move to lie between `low` and `high`, with a margin where it stuck out.
double CorrectionInto(double start, double length, double low, double high) {
  double correction = 0;
  if (start < low) correction += low - start + kScreenMargin;
  if (start + length > high) correction -= start + length - high + kScreenMargin;
  return correction;
}

void KeepUnlessEmpty(const Variant& value, const char* label, Rect& kept) {
  const Rect rect = Rect::From(value);
  if (rect.isEmpty()) return;
  KLOG(kTrace) << label << rect.ToString();
  kept = rect;
}

}  // namespace

PopoverParams::PopoverParams(double ratio)
    : PopoverParams(Alignment::BottomCenter(), Edge::Bottom(), ratio) {
  ratio_only = true;
}

PopoverParams::PopoverParams(Alignment anchor_alignment, Edge arrow_edge, double ratio)
    : anchor_alignment(std::move(anchor_alignment)), arrow_edge(arrow_edge), ratio(ratio) {}

PopoverParams PopoverParams::From(const Variant& variant) {
  return {Alignment::From(variant["anchor_aligment"]), Edge::From(variant["arrow_edge"]),
          variant.GetDouble("ratio")};
}

Variant PopoverParams::ToVariant() const {
  return VariantMap{{"anchor_aligment", anchor_alignment.ToVariant()},
                    {"arrow_edge", arrow_edge.ToVariant()},
                    {"ratio", ratio}};
}

PopoverModifierElement::PopoverModifierElement(
    ZXValue<bool> value, ZXObservableObject&& anchor_point, ZXObservableObject&& arrow_edge,
    const ZXValue<bool>& has_arrow, ZXObservableObject&& ratio, ZXObservableObject&& adjust,
    std::function<void(double, double)> on_position, std::function<Variant()> variant_provider,
    std::function<void(PopoverParams)> on_params, ZXValue<Rect> anchor_rect,
    ZXValue<Rect> screen_rect, ZXValue<Dp> fixed_x, ZXValue<Dp> second_length)
    : TransparentLayoutElement(kNoFlags, kName, std::move(value)),
      has_arrow_(has_arrow.SnapshotValue()),
      on_position_(std::move(on_position)),
      variant_provider_(std::move(variant_provider)),
      on_params_(std::move(on_params)) {
  Follow(std::move(ratio), [this](const Variant& input) {
    ratio_ = input.AsDouble();
    if (!IsRatio(ratio_)) {
      KLOG(kError) << "The value range of ratio is [0, 1]";
      ratio_ = 0;
    }
    UpdateWindowPosition();
  });
  Follow(std::move(anchor_point), [this](const Variant& input) {
    anchor_point_ = Point::From(input).ToOffset();
    UpdateWindowPosition();
  });
  Follow(std::move(arrow_edge), [this](const Variant& input) {
    arrow_edge_ = Edge::From(input);
    UpdateWindowPosition();
  });
  Follow(std::move(adjust), [this](const Variant& input) { adjust_ = input.AsBoolean(); });
  Follow(std::move(anchor_rect), [this](const Variant& input) {
    KeepUnlessEmpty(input, "absolutely anchor rect : ", anchor_rect_);
  });
  Follow(std::move(screen_rect), [this](const Variant& input) {
    KeepUnlessEmpty(input, "set c_screen rect : ", screen_rect_);
  });
  Follow(std::move(fixed_x), [this](const Variant& input) {
    fixed_x_ = Dp::From(input);
    UpdateWindowPosition();
  });
  Follow(std::move(second_length), [this](const Variant&) { UpdateWindowPosition(); });
}

void PopoverModifierElement::OnContentMeasured(const ZXPSize& size,
                                               const Constraints& constraints) {
  content_size_ = size;
  available_size_ = {constraints.max_width, constraints.max_height};
  if (const Density* density = Scope<Density>::Current()) {
    density_.scale = density->density();
    density_.text_scale = density->font_scale();
  }
}

void PopoverModifierElement::Follow(ZXObservableObject&& input,
                                    ZXObservableObject::Observer observer) {
  if (input) inputs_.emplace_back(std::move(input)).AsObserver(std::move(observer), true);
}

void PopoverModifierElement::UpdateWindowPosition() {
  if (updating_ || !on_position_ || available_size_.width <= 0 || available_size_.height <= 0)
    return;
  // The callbacks may free the view, so they get copies.
  MeasuredDensity density = density_;
  const Scope<Density> scope(&density);
  const auto on_position = on_position_;

  KLOG(kTrace) << "zx_popover anchor_x : " << anchor_point_.x;
  Offset position = PositionAt(anchor_point_);
  const double arrow_travel = content_size_.width - 3 * ArrowSize();
  if (fixed_x_ == Dp::Zero() || arrow_travel == 0) {
    if (RetryPopoverParamsIfNeeded(position)) return;
  } else {
    position.x = fixed_x_.ToPx();
    const double ratio =
        (position.x + content_size_.width - 2 * ArrowSize() - anchor_point_.x) / arrow_travel;
    KLOG(kTrace) << "zx_popover anchor_x : " << ratio;
    if (IsRatio(ratio) && ratio != ratio_ && !ReportParams(PopoverParams(ratio))) return;
  }
  on_position(position.x, position.y);
}

double PopoverModifierElement::ArrowSize() const {
  return has_arrow_ ? kArrowSize.value * density_.scale : 0;
}

Offset PopoverModifierElement::PositionAt(const Offset& anchor) const {
  const auto [width, height] = content_size_;
  const double arrow = ArrowSize();
  const double beside_y = anchor.y - ((height + 2 * arrow) * (1 - ratio_) - arrow * ratio_ - arrow);
  const double over_x = anchor.x - ((width - 2 * arrow) * (1 - ratio_) + arrow * ratio_);
  if (arrow_edge_ == Edge::Start()) return {anchor.x - width, beside_y};
  if (arrow_edge_ == Edge::End()) return {anchor.x, beside_y};
  return {over_x, arrow_edge_ == Edge::Top() ? anchor.y - height : anchor.y};
}

Offset PopoverModifierElement::ScreenCorrection() const {
  const bool below = arrow_edge_ == Edge::Bottom();
  const Offset trial =
      PositionAt({anchor_rect_.left, below ? anchor_rect_.bottom : anchor_rect_.top});
  return {CorrectionInto(trial.x, content_size_.width, screen_rect_.left, screen_rect_.right),
          CorrectionInto(trial.y, content_size_.height, screen_rect_.top, screen_rect_.bottom)};
}

bool PopoverModifierElement::RetryPopoverParamsIfNeeded(Offset& position) {
  if (!adjust_) return false;
  if (!anchor_rect_.isEmpty() && !screen_rect_.isEmpty()) {
    KLOG(kTrace) << "update x, y rect";
    position += ScreenCorrection();
    return false;
  }

  const auto flip = [this](bool below, int direction) {
    return below ? UpdateParams(Alignment::BottomCenter(), Edge::Bottom(), direction)
                 : UpdateParams(Alignment::TopCenter(), Edge::Top(), -direction);
  };
  const bool in_upper_half = position.y < available_size_.height / 2;
  if (position.x < 0) return flip(in_upper_half, -1);
  if (position.x + content_size_.width > available_size_.width) return flip(in_upper_half, 1);
  if (position.y < 0) return flip(true, 0);
  if (position.y + content_size_.height > available_size_.height) return flip(false, 0);
  return false;
}

bool PopoverModifierElement::UpdateParams(const Alignment& alignment, Edge edge, int direction) {
  if (retry_count_ >= kMaxRetries) {
    retry_count_ = 0;
    return false;
  }
  ++retry_count_;

  const double ratio = ratio_ - last_direction_ * kRatioShift;
  if (last_direction_ == 0) last_direction_ = direction;
  if (!IsRatio(ratio)) {
    KLOG(kWarning) << "The value range of ratio is [0, 1], value is " << WithTwoDecimals(ratio);
  }
  if (ReportParams({alignment, edge, std::clamp(ratio, 0.0, 1.0)})) UpdateWindowPosition();
  return true;
}

bool PopoverModifierElement::ReportParams(const PopoverParams& params) {
  const auto alive = lifetime_.Watch();
  updating_ = true;
  if (const auto on_params = on_params_) on_params(params);
  if (alive) updating_ = false;
  return static_cast<bool>(alive);
}

}  // namespace zxui

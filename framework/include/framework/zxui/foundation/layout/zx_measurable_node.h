#pragma once

#include <concepts>
#include <memory>
#include <type_traits>

#include "framework/zxui/foundation/graphics/render/zx_layout_coordinates.h"
#include "framework/zxui/foundation/layout/zx_measurable.h"

namespace zxui {

class LayoutNode;

// The common base of a layout node and of the measured nodes of its inner chain. It remembers the
// last constraints, result and position, and supplies them to the node's coordinates.
class MeasurableNode : public Measurable, public LayoutCoordinatesOwner {
 public:
  // Relative to the parent coordinates.
  using LayoutCoordinatesOwner::position;
  const Constraints& last_constraints() const { return constraints_; }
  double measured_width() const { return measure_result_.GetWidth(); }
  double measured_height() const { return measure_result_.GetHeight(); }
  bool has_measure_result() const { return !measure_result_.IsEmpty(); }

  // What the node's placeables call.
  void PlaceAt(double x, double y) { PerformPlaceAt(x, y); }

  Variant GetParentData() const override;
  double MeasureNegotiation(NegotiationMode mode, double size) final;
  Placeable Measure(const Constraints& constraints) final;

  ZXPSize GetSize() const final;

 protected:
  // `parent` is the node whose coordinates the position is relative to.
  explicit MeasurableNode(const MeasurableNode* parent = nullptr)
      : LayoutCoordinatesOwner(parent) {}

  // last_constraints() are still those of the previous measure while this runs.
  virtual Placeable PerformMeasure(const Constraints& constraints) = 0;
  virtual double PerformMeasureNegotiation(NegotiationMode mode, double size) = 0;
  // By default stores the position, tells the listeners and places the children at the origin.
  virtual void PerformPlaceAt(double x, double y);

  // Stores the result and tells the listeners its size.
  void SetMeasureResult(MeasureResult&& result);
  // Measures `inner` under `constraints` and takes its size; it will be placed at the origin.
  void MeasureAround(Measurable& inner, const Constraints& constraints);
  // For a node of `node`'s inner chain: whether its last result answers `constraints` again, as
  // they are those it had and `node` lets its chain keep what it settled.
  bool KeepsLastResult(LayoutNode& node, const Constraints& constraints) const;
  void PlaceChildren(double x, double y) const { measure_result_.PlaceChildren(x, y); }
  // A placeable of the measured size that places `node`, which is this node seen as its final
  // class, as PlaceAt() would: it calls that class's PerformPlaceAt() directly, so that a placement
  // reads the node's position and result but not its vtable, which lies in another cache line of
  // a modifier node. It must not outlive the node. In line, as every measure of a modifier or a
  // content ends with it.
  template <typename Final>
  static Placeable AsPlaceable(Final* node) {
    static_assert(std::derived_from<Final, MeasurableNode> && std::is_final_v<Final>,
                  "only a final class knows which PerformPlaceAt() is its own");
    return {node->measured_width(), node->measured_height(),
            [node](double x, double y) { node->Final::PerformPlaceAt(x, y); }};
  }

  // Adds "location", "constraints" and "measured_size" to an inspector record.
  void AddMeasurementTo(Variant& record) const;

 private:
  // The result first, beside the position: placing and drawing read it, and only measuring reads
  // the constraints.
  MeasureResult measure_result_;
  Constraints constraints_;
};

}  // namespace zxui

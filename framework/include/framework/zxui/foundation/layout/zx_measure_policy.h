#pragma once

#include <memory>

#include "framework/zxui/foundation/layout/zx_measurable.h"

namespace zxui {

class LayoutCoordinates;

// How a view lays out its content; its layout node calls this from inside all modifiers.
class MeasurePolicy {
 public:
  virtual ~MeasurePolicy() = default;

  // `children` leaves out those that are hidden and do not keep their size.
  virtual MeasureResult Measure(Measurables* children, const Constraints& constraints) = 0;
  virtual double MeasureNegotiation(Measurables* children, NegotiationMode mode, double size) = 0;
  // The layout node is about to measure its chain, at the end of which it measures the content:
  // what the content reads then, far from the node, may start on its way to the cache now.
  virtual void ExpectMeasure() const {}
  // The content has been placed; its children are placed next.
  virtual void PlaceAt(const std::shared_ptr<LayoutCoordinates>& /*content*/) {}
};

}  // namespace zxui

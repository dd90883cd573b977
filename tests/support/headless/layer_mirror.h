#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "framework/zxui/foundation/graphics/render/zx_display_list.h"
#include "framework/zxui/foundation/graphics/render/zx_render_layer_operation.h"
#include "framework/zxui/foundation/graphics/render/zx_render_layer_properties.h"

namespace kelmar::test {

// One drawing operation as it would be painted.
struct DrawnOp {
  zxui::DisplayListOp op;
  // Where the operation's layer lies in the root: bounds and translations, not scales or rotations.
  zxui::Offset origin;
  // The product of the alphas of that layer and its ancestors.
  double alpha = 1;
};

// The platform's copy of a layer tree. It knows only what it was sent, so it shows what would be on
// the screen; a change that does not fit the tree fails the test.
class LayerMirror {
 public:
  struct Layer {
    std::vector<int64_t> children;
    bool hidden = false;
    zxui::ScalarizedLayerProperties properties;
    zxui::DisplayList display_list;
  };

  void Construct(const zxui::RenderLayerSkeletonNode& tree);
  void Apply(const zxui::RenderLayerOperation& operation);

  // Null for a layer that the platform does not have.
  Layer* Find(int64_t id);
  // The detached layers that are kept for later count too.
  size_t size() const { return layers_.size(); }
  // The layers that are shown, parents first.
  std::vector<const Layer*> Shown() const;
  // Their operations in painting order.
  std::vector<DrawnOp> Paint() const;

 private:
  void Add(const zxui::RenderLayerSkeletonNode& node);
  void Erase(int64_t id);
  void Apply(const zxui::RenderLayerOperation::Insert& insert);
  void Apply(const zxui::RenderLayerOperation::Remove& remove);
  void Apply(const zxui::RenderLayerOperation::Move& move);
  void Apply(const zxui::RenderLayerOperation::Hidden& hidden);
  void Apply(const zxui::RenderLayerOperation::Destroy& destroy);
  void CollectShown(int64_t id, std::vector<const Layer*>& shown) const;
  void Paint(int64_t id, zxui::Offset origin, double alpha, std::vector<DrawnOp>& drawn) const;

  int64_t root_ = zxui::kNoLayerId;
  std::unordered_map<int64_t, Layer> layers_;
};

}  // namespace kelmar::test

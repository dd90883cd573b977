#pragma once

#include <cstdint>
#include <memory>

namespace zxui {

class Density;
class RenderLayer;
class RenderNode;
struct RenderLayerSkeletonNode;

// What render nodes tell the owner of their tree, which passes it on to the platform.
class RenderOwner {
 public:
  // A negative index appends.
  virtual void InsertRenderLayer(int64_t parent_id, RenderLayerSkeletonNode&& subtree,
                                 int index) = 0;
  // Unless `discard`, the platform keeps the layers of `child` for a later insertion.
  virtual void RemoveRenderLayer(int64_t parent_id, int64_t layer_id, bool discard,
                                 RenderNode* child) = 0;
  virtual void MoveRenderLayer(int64_t parent_id, int64_t layer_id, int from, int to) = 0;
  virtual void SetRenderLayerHidden(int64_t layer_id, bool hidden) = 0;
  virtual void DestroyRenderLayer(int64_t layer_id) = 0;

  // The layer has a new display list.
  virtual void MarkRenderLayerDirty(int64_t layer_id,
                                    const std::shared_ptr<RenderLayer>& layer) = 0;
  // The layer's properties or bounds have changed.
  virtual void UpdateRenderLayerProperties(int64_t layer_id,
                                           const std::shared_ptr<RenderLayer>& layer) = 0;

  // Whether the whole tree is being torn down, so that single layers need not be reported.
  virtual bool IsDestroying() const = 0;
  // What a layer that is read outside a traversal, where no density is in scope, is recorded
  // with; null to record with whatever is in scope.
  virtual Density* RecordingDensity() { return nullptr; }

 protected:
  ~RenderOwner() = default;
};

}  // namespace zxui

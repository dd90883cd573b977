#pragma once

#include <array>
#include <memory>
#include <vector>

#include "framework/zxui/foundation/graphics/geometry/zx_rect.h"
#include "framework/zxui/foundation/graphics/render/zx_layout_coordinates.h"

namespace zxui {

class RenderLayer;

// Keeps a layer's bounds in its parent layer in step with the layout.
class RenderLayerCoordinates final : public LayoutCoordinates::LayoutListener {
 public:
  explicit RenderLayerCoordinates(RenderLayer* layer) : layer_(layer) {}
  RenderLayerCoordinates(const RenderLayerCoordinates&) = delete;
  RenderLayerCoordinates& operator=(const RenderLayerCoordinates&) = delete;
  ~RenderLayerCoordinates();

  // Follows `coordinates`, and all between them and those of the parent layer, which must already
  // be attached.
  void Attach(std::shared_ptr<LayoutCoordinates> coordinates);
  // Stops following. The bounds stay as they were.
  void Detach();

  bool IsAttached() const { return layout_coordinates_ != nullptr; }
  // Whether the layer was ever placed. The mark is kept in the layer (zx_render_layer.h).
  bool IsPlaced() const;
  // Logs an error and is empty while detached.
  const std::shared_ptr<LayoutCoordinates>& layout_coordinates() const;

  const Rect& bounds_in_parent() const { return bounds_in_parent_; }
  // Marks the layer's properties dirty if an edge has moved.
  void SetBounds(const Rect& bounds);

  void OnPlaced(const std::shared_ptr<LayoutCoordinates>& changed) override;
  bool HearsMeasures() const override { return false; }
  bool RunsClientCode() const override { return false; }

 private:
  // The content of the parent, and one layout modifier around that.
  static constexpr size_t kNearAncestors = 2;

  void ReportMissingCoordinates() const;
  void Watch(LayoutCoordinates& ancestor);

  // What placements and refreshes read, beside the layer's marks, then what only attaching does.
  RenderLayer* layer_;
  std::shared_ptr<LayoutCoordinates> layout_coordinates_;
  Rect bounds_in_parent_;
  // The ancestors that it follows. Most layers follow a few, which take no list of their own; the
  // near ones are taken in order, so the first empty one is the next to take.
  std::array<std::weak_ptr<LayoutCoordinates>, kNearAncestors> near_ancestors_;
  std::unique_ptr<std::vector<std::weak_ptr<LayoutCoordinates>>> far_ancestors_;
};

}  // namespace zxui

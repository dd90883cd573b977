#include "framework/zxui/foundation/graphics/render/zx_render_layer_coordinates.h"

#include "base/log.h"
#include "framework/zxui/foundation/graphics/geometry/zx_tolerance.h"
#include "framework/zxui/foundation/graphics/render/zx_render_layer.h"

namespace zxui {

RenderLayerCoordinates::~RenderLayerCoordinates() { Detach(); }

void RenderLayerCoordinates::Attach(std::shared_ptr<LayoutCoordinates> coordinates) {
  Detach();
  if (!coordinates) return;
  layout_coordinates_ = std::move(coordinates);
  layout_coordinates_->AddLayoutListener(this);

  const RenderLayer* parent = layer_->parent();
  if (!parent) return;
  // What lies between the two layers has no layer of its own, but moves this one when it moves.
  // Every layer is attached once it is mounted: the walk takes no reference on its way, as adding
  // a follower runs no client code that could free an ancestor.
  const LayoutCoordinates* parents = parent->coordinates().layout_coordinates_.get();
  if (parents == layout_coordinates_.get()) return;
  for (LayoutCoordinates* ancestor = layout_coordinates_->parent_coordinates();
       ancestor && ancestor != parents; ancestor = ancestor->parent_coordinates()) {
    Watch(*ancestor);
  }
}

// Attach watches ancestors that live, after Detach has emptied every slot.
void RenderLayerCoordinates::Watch(LayoutCoordinates& ancestor) {
  ancestor.AddFollower(this);
  for (std::weak_ptr<LayoutCoordinates>& near : near_ancestors_) {
    if (!near.expired()) continue;
    near = ancestor.weak_from_this();
    return;
  }
  if (!far_ancestors_)
    far_ancestors_ = std::make_unique<std::vector<std::weak_ptr<LayoutCoordinates>>>();
  far_ancestors_->push_back(ancestor.weak_from_this());
}

void RenderLayerCoordinates::Detach() {
  // Ancestors are followed only while the coordinates are.
  if (!layout_coordinates_) return;
  layout_coordinates_->RemoveLayoutListener(this);
  layout_coordinates_.reset();
  const auto leave = [this](std::weak_ptr<LayoutCoordinates>& watched) {
    if (const auto ancestor = watched.lock()) ancestor->RemoveFollower(this);
    watched.reset();
  };
  for (std::weak_ptr<LayoutCoordinates>& near : near_ancestors_) leave(near);
  if (far_ancestors_) {
    for (auto& watched : *far_ancestors_) leave(watched);
    far_ancestors_.reset();
  }
}

// Kept out of line, so that the read that draws and placements make of the coordinates stays a
// load and a return.
[[gnu::cold, gnu::noinline]] void RenderLayerCoordinates::ReportMissingCoordinates() const {
  KLOG(kError) << "null layout_coordinates: owned = " << int{layer_->IsOwned()}
               << ", id = " << layer_->id();
}

const std::shared_ptr<LayoutCoordinates>& RenderLayerCoordinates::layout_coordinates() const {
  if (!layout_coordinates_) [[unlikely]]
    ReportMissingCoordinates();
  return layout_coordinates_;
}

void RenderLayerCoordinates::SetBounds(const Rect& bounds) {
  const Rect& old = bounds_in_parent_;
  const bool moved =
      DiffersNoticeably(bounds.left, old.left) || DiffersNoticeably(bounds.top, old.top) ||
      DiffersNoticeably(bounds.right, old.right) || DiffersNoticeably(bounds.bottom, old.bottom);
  if (!moved) return;
  const bool along_x = bounds.top == old.top && bounds.bottom == old.bottom;
  const bool width_alone = along_x && bounds.left == old.left;
  bounds_in_parent_ = bounds;
  layer_->OnCoordinatesChanged(width_alone, along_x);
}

void RenderLayerCoordinates::OnPlaced(const std::shared_ptr<LayoutCoordinates>& changed) {
  if (!IsAttached()) return;
  if (changed == layout_coordinates_) layer_->coordinates_placed_ = true;

  Offset position;
  if (const RenderLayer* parent = layer_->parent()) {
    // Every placement of every layer comes here, so the read stays in line.
    const RenderLayerCoordinates& around = parent->coordinates();
    if (!around.layout_coordinates_) [[unlikely]] {
      around.ReportMissingCoordinates();
      return;
    }
    position = layout_coordinates_->LocalToAncestor(around.layout_coordinates_.get(), {});
  }
  SetBounds(Rect::FromOffsetAndSize(position, layout_coordinates_->Size()));
}

}  // namespace zxui

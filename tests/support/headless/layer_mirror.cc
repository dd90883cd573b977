/*
 * Replays layer operations into a map of plain layers keyed by id, then reads it back as a list of
 * shown layers or painted operations. Construct starts a tree, Apply changes it, and the read side
 * walks down from root_. Structure lives in the child id lists, while layers_ owns the entries, so
 * a layer can be detached from its parent and still exist. Changes that don't fit are reported
 * through gtest assertions, which leave only the function they stand in.
 */
#include "support/headless/layer_mirror.h"

#include <utility>

#include <gtest/gtest.h>

namespace kelmar::test {

using zxui::RenderLayerOperation;
using zxui::RenderLayerSkeletonNode;

// Nothing survives from an earlier tree, so a node marked as already constructed fails here.
void LayerMirror::Construct(const RenderLayerSkeletonNode& tree) {
  layers_.clear();
  root_ = tree.layer_id;
  Add(tree);
}

void LayerMirror::Add(const RenderLayerSkeletonNode& node) {
  // A kept layer holds on to its properties and display list; any other id starts from an empty
  // layer.
  if (node.Has(RenderLayerSkeletonNode::kAlreadyConstructed)) {
    ASSERT_TRUE(Find(node.layer_id)) << "a layer said to be kept is not there";
  } else {
    layers_[node.layer_id] = {};
  }
  // References into an unordered_map stay valid when it grows, so this one outlives the insertions
  // of the recursive calls.
  Layer& layer = layers_[node.layer_id];
  layer.hidden = node.Has(RenderLayerSkeletonNode::kHidden);
  for (const RenderLayerSkeletonNode& child : node.children) {
    layer.children.push_back(child.layer_id);
    Add(child);
  }
}

void LayerMirror::Erase(int64_t id) {
  // Taking the entry out of the map first keeps its child list alive during the recursion.
  const auto entry = layers_.extract(id);
  if (!entry) return;
  for (int64_t child : entry.mapped().children) Erase(child);
}

LayerMirror::Layer* LayerMirror::Find(int64_t id) {
  const auto found = layers_.find(id);
  return found == layers_.end() ? nullptr : &found->second;
}

void LayerMirror::Apply(const RenderLayerOperation& operation) {
  std::visit([this](const auto& params) { Apply(params); }, operation.params);
}

void LayerMirror::Apply(const RenderLayerOperation::Insert& insert) {
  Layer* parent = Find(insert.parent_id);
  ASSERT_TRUE(parent) << "insertion into an unknown layer";
  auto& siblings = parent->children;
  ASSERT_LE(insert.index, std::ssize(siblings));
  // A negative index appends, and an index equal to the number of siblings does the same.
  siblings.insert(insert.index < 0 ? siblings.end() : siblings.begin() + insert.index,
                  insert.subtree.layer_id);
  Add(insert.subtree);
}

void LayerMirror::Apply(const RenderLayerOperation::Remove& remove) {
  Layer* parent = Find(remove.parent_id);
  ASSERT_TRUE(parent && std::erase(parent->children, remove.layer_id) == 1)
      << "removal of a layer that is not there";
  // Without discard the layer and its subtree stay in layers_, so that a later insertion can bring
  // them back as already constructed.
  if (remove.discard) Erase(remove.layer_id);
}

void LayerMirror::Apply(const RenderLayerOperation::Move& move) {
  Layer* parent = Find(move.parent_id);
  ASSERT_TRUE(parent) << "move within an unknown layer";
  auto& siblings = parent->children;
  ASSERT_EQ(siblings.at(move.from), move.layer_id);
  siblings.erase(siblings.begin() + move.from);
  // The target index counts the siblings without the moved layer: moving A from 0 to 2 in A, B, C
  // leaves B, C, then puts A last.
  siblings.insert(siblings.begin() + move.to, move.layer_id);
}

void LayerMirror::Apply(const RenderLayerOperation::Hidden& hidden) {
  if (Layer* layer = Find(hidden.layer_id)) layer->hidden = hidden.hidden;
}

// The id should be out of its parent's list by now: only the entries go here, and a walk that
// meets a listed id without an entry throws from at().
void LayerMirror::Apply(const RenderLayerOperation::Destroy& destroy) { Erase(destroy.layer_id); }

std::vector<const LayerMirror::Layer*> LayerMirror::Shown() const {
  std::vector<const Layer*> shown;
  if (layers_.contains(root_)) CollectShown(root_, shown);
  return shown;
}

void LayerMirror::CollectShown(int64_t id, std::vector<const Layer*>& shown) const {
  const Layer& layer = layers_.at(id);
  if (layer.hidden) return;
  shown.push_back(&layer);
  for (int64_t child : layer.children) CollectShown(child, shown);
}

std::vector<DrawnOp> LayerMirror::Paint() const {
  std::vector<DrawnOp> drawn;
  if (layers_.contains(root_)) Paint(root_, {}, 1, drawn);
  return drawn;
}

// Origin and alpha are passed by value, so what a layer adds reaches its descendants but not its
// siblings. A layer of alpha 0.5 in a parent of alpha 0.5 paints at 0.25.
void LayerMirror::Paint(int64_t id, zxui::Offset origin, double alpha,
                        std::vector<DrawnOp>& drawn) const {
  const Layer& layer = layers_.at(id);
  if (layer.hidden) return;
  const zxui::ScalarizedLayerProperties& properties = layer.properties;
  origin += properties.bounds.TopLeft();
  origin += {properties.translation_x, properties.translation_y};
  alpha *= properties.alpha;

  bool children_painted = false;
  const auto paint_children = [&] {
    // Children are painted once, at the first DrawChildren operation, and a further one does
    // nothing.
    if (std::exchange(children_painted, true)) return;
    for (int64_t child : layer.children) Paint(child, origin, alpha, drawn);
  };
  for (const zxui::DisplayListOp& op : layer.display_list) {
    if (op.As<zxui::DisplayListOp::DrawChildren>()) {
      paint_children();
    } else {
      drawn.push_back({op, origin, alpha});
    }
  }
  // A display list without DrawChildren gets its children on top of its own operations.
  paint_children();
}

}  // namespace kelmar::test

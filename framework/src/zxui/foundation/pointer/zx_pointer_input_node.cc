#include "zxui/foundation/pointer/zx_pointer_input_node.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/log.h"
#include "base/time.h"

namespace zxui {
namespace {

// In pixels, on each axis.
constexpr double kNegligibleMove = 0.001;

bool IsHoverType(PointerEventType type) {
  return type == PointerEventType::Move || type == PointerEventType::Enter ||
         type == PointerEventType::Exit;
}

}  // namespace

PointerInputNodeParent::~PointerInputNodeParent() {
  for (const auto& child : children_) child->parent_ = nullptr;
}

template <typename Predicate>
void PointerInputNodeParent::RemoveChildrenIf(Predicate should_remove) {
  std::erase_if(children_, [&](const std::shared_ptr<PointerInputNode>& child) {
    if (!should_remove(child)) return false;
    child->parent_ = nullptr;
    return true;
  });
}

PointerInputNode& PointerInputNodeParent::FindOrAddChild(
    const std::shared_ptr<PointerInputModifierNode>& modifier_node, PointerInputNodeList* spares) {
  const auto known = std::ranges::find(children_, modifier_node, &PointerInputNode::modifier_node);
  if (known != children_.end()) return **known;
  if (spares && !spares->empty()) {
    children_.push_back(std::move(spares->back()));
    spares->pop_back();
    children_.back()->Reuse(modifier_node, this);
  } else {
    children_.push_back(std::make_shared<PointerInputNode>(modifier_node, this));
  }
  children_.back()->Init();
  return *children_.back();
}

void PointerInputNodeParent::RemoveDetachedChild(const PointerInputNode* child) {
  if (std::ranges::none_of(children_,
                           [child](const auto& known) { return known.get() == child; })) {
    KLOG(kError) << "RemoveDetachedChild() called with invalid child";
    return;
  }
  RemoveChildrenIf([child](const auto& candidate) { return candidate.get() == child; });
}

void PointerInputNodeParent::RemovePointerId(uint64_t id, const HitTestResult& hits,
                                             PointerInputNodeList& removed) {
  RemoveChildrenIf([&](const auto& child) {
    child->RemovePointerId(id, hits, removed);
    if (std::ranges::count(hits, child->modifier_node_) == 0) std::erase(child->pointer_ids_, id);
    if (child->pointer_ids_.empty()) removed.push_back(child);
    return child->pointer_ids_.empty();
  });
}

void PointerInputNodeParent::RemoveInvalidNodes(PointerInputNodeList& removed) {
  RemoveChildrenIf([&](const auto& child) {
    const bool valid = child->modifier_node_->IsValid();
    valid ? child->RemoveInvalidNodes(removed) : removed.push_back(child);
    return !valid;
  });
}

bool PointerInputNodeParent::BuildChildCaches(const BuildCacheContext& context,
                                              HitPathDispatch& dispatch) {
  bool changed = false;
  for (const auto& child : children_) changed |= child->BuildCache(context, dispatch);
  return changed;
}

void PointerInputNodeParent::CleanUpHits(PointerInputNodeList& left,
                                         PointerInputNodeList& dropped) {
  RemoveChildrenIf([&](const auto& child) {
    child->CleanUpHits(left, dropped);
    child->ForgetDepartedPointers();
    if (!child->pointer_ids_.empty()) return false;
    (child->has_entered_ ? left : dropped).push_back(child);
    return true;
  });
}

PointerInputNode::PointerInputNode(std::shared_ptr<PointerInputModifierNode> modifier_node,
                                   PointerInputNodeParent* parent)
    : modifier_node_(std::move(modifier_node)), parent_(parent) {}

void PointerInputNode::Init() {
  if (!modifier_node_->chain()) {
    KLOG(kError) << "null chain";
    return;
  }
  // One listener serves the modifier node until it is unmounted, however often it is hit.
  auto entries = modifier_node_->hit_path_nodes_.lock();
  if (!entries) {
    entries = std::make_shared<std::vector<std::weak_ptr<PointerInputNode>>>();
    modifier_node_->hit_path_nodes_ = entries;
    modifier_node_->chain()->AddUnmountListener([entries] {
      for (const auto& entry : std::exchange(*entries, {})) {
        if (auto node = entry.lock()) Cancel({std::move(node)});
      }
      return false;
    });
  }
  std::erase_if(*entries, [](const auto& entry) { return entry.expired(); });
  entries->push_back(weak_from_this());
}

void PointerInputNode::AddPointerId(uint64_t id) {
  is_in_ = true;
  if (!Tracks(id)) pointer_ids_.push_back(id);
}

void PointerInputNode::Cancel(const PointerInputNodeList& nodes,
                              std::shared_ptr<PointerEvent> event) {
  if (nodes.empty()) return;
  if (!event) {
    event = std::make_shared<PointerEvent>(
        PointerEvent::CreateCancelEvent(static_cast<uint64_t>(util::time::GetSystemUptimeMsec())));
  }
  HitPathDispatch dispatch;
  for (const auto& node : nodes) {
    if (node->parent_) node->parent_->RemoveDetachedChild(node.get());
    node->AddCancelTo(dispatch, event);
  }
  dispatch.RunUnconditionally();
}

void PointerInputNode::AddCancelTo(HitPathDispatch& dispatch,
                                   const std::shared_ptr<PointerEvent>& event) {
  if (std::exchange(cancelled_, true)) return;
  const size_t index = dispatch.Open(shared_from_this(), event);
  for (const auto& child : children()) child->AddCancelTo(dispatch, event);
  dispatch.Close(index);
}

void PointerInputNode::DispatchExit() {
  if (cancelled_) return;
  auto exit = std::make_shared<PointerEvent>(*cached_event_);
  exit->type = PointerEventType::Exit;
  HitPathDispatch dispatch;
  dispatch.Close(dispatch.Open(shared_from_this(), std::move(exit)));
  dispatch.RunUnconditionally();
}

void PointerInputNode::Retire(std::shared_ptr<PointerInputNode> node,
                              PointerInputNodeList& spares) {
  constexpr size_t kMaxSpares = 4;
  if (spares.size() >= kMaxSpares || node.use_count() != 1 || node->parent_ || node->cancelled_ ||
      !node->children().empty()) {
    return;
  }
  // The modifier node's unmount must not reach a node that serves another.
  if (const auto entries = node->modifier_node_->hit_path_nodes_.lock()) {
    std::erase_if(*entries, [&](const auto& entry) { return entry.lock() == node; });
  }
  // Nor does a spare keep the modifier node, or what its handlers hold, alive.
  node->modifier_node_.reset();
  spares.push_back(std::move(node));
}

void PointerInputNode::Reuse(const std::shared_ptr<PointerInputModifierNode>& modifier_node,
                             PointerInputNodeParent* parent) {
  modifier_node_ = modifier_node;
  parent_ = parent;
  pointer_ids_.clear();
  is_in_ = true;
  has_entered_ = false;
  relevant_changes_.clear();
  // An event of the node it served repeats no position of this one's.
  if (cached_event_) cached_event_->changes.clear();
}

bool PointerInputNode::Tracks(uint64_t id) const {
  return std::ranges::count(pointer_ids_, id) > 0;
}

bool PointerInputNode::BuildCache(const BuildCacheContext& outer, HitPathDispatch& dispatch) {
  const BuildCacheContext context = Localize(outer);
  relevant_changes_.clear();
  for (const PointerInputChange& change : context.event.changes) {
    if (!Tracks(change.id)) continue;
    relevant_changes_.push_back(change.CopyWith(change.position - context.origin,
                                                change.previous_position - context.origin));
  }
  // A pointer that the platform no longer lists is gone.
  pointer_ids_.clear();
  for (const PointerInputChange& change : relevant_changes_) pointer_ids_.push_back(change.id);
  if (relevant_changes_.empty()) {
    BuildChildCaches(context, dispatch);
    return true;
  }

  const PointerEventType type = TrackHover(context.event.type, context.is_in_bounds);
  const bool changed = type != PointerEventType::Move || !RepeatsCachedPositions();
  CacheEvent(context.event, type);
  const size_t index = dispatch.Open(shared_from_this(), cached_event_);
  const bool changed_inside = BuildChildCaches(context, dispatch);
  dispatch.Close(index);
  return changed || changed_inside;
}

BuildCacheContext PointerInputNode::Localize(const BuildCacheContext& outer) const {
  const LayoutCoordinates* own = modifier_node_->layout_coordinates().get();
  if (!own || own == outer.coordinates) return outer;
  return {outer.event, own, outer.origin + own->LocalToAncestor(outer.coordinates, Offset::Zero()),
          outer.is_in_bounds};
}

// Returns the type that the event has for this node.
PointerEventType PointerInputNode::TrackHover(PointerEventType type, bool is_in_bounds) {
  const auto hover = std::ranges::find_if(relevant_changes_, &PointerInputChange::supports_hover);
  if (hover == relevant_changes_.end() || hover->pressed) return type;
  if (!is_in_bounds) {
    is_in_ = false;
  } else if (!is_in_ && hover->previous_pressed) {
    // A release is not hit-tested.
    is_in_ = !hover->IsOutOfBounds(modifier_node_->GetSize());
  }
  if (!IsHoverType(type)) return type;
  if (std::exchange(has_entered_, is_in_) == is_in_) return PointerEventType::Move;
  return is_in_ ? PointerEventType::Enter : PointerEventType::Exit;
}

bool PointerInputNode::RepeatsCachedPositions() const {
  return cached_event_ &&
         std::ranges::equal(relevant_changes_, cached_event_->changes, [](auto& now, auto& before) {
           const Offset moved = now.position - before.position;
           return std::abs(moved.x) <= kNegligibleMove && std::abs(moved.y) <= kNegligibleMove;
         });
}

void PointerInputNode::CacheEvent(const PointerEvent& event, PointerEventType type) {
  // The last one is reused, unless a handler further down the stack is still looking at it.
  if (cached_event_.use_count() != 1) cached_event_ = std::make_shared<PointerEvent>();
  cached_event_->id = event.id;
  cached_event_->uptime = event.uptime;
  cached_event_->changes = relevant_changes_;
  cached_event_->type = type;
  cached_event_->buttons = event.buttons;
  cached_event_->keyboard_modifiers = event.keyboard_modifiers;
}

void PointerInputNode::ForgetDepartedPointers() {
  for (const PointerInputChange& change : relevant_changes_) {
    // A child that overhangs this node may still be under the pointer.
    const bool stays = change.pressed || (change.supports_hover && is_in_) ||
                       std::ranges::any_of(
                           children(), [&](const auto& child) { return child->Tracks(change.id); });
    if (!stays) std::erase(pointer_ids_, change.id);
  }
  relevant_changes_.clear();
  is_in_ = false;
}

}  // namespace zxui

// How the news of a move finds the position-aware elements below a layout node.

#include "base/log.h"
#include "base/type_name.h"
#include "framework/zxui/foundation/layout/zx_layout_node.h"
#include "zxui/foundation/layout/zx_layout_node_rarities.h"
#include "zxui/foundation/layout/zx_layout_node_weak_ref.h"
#include "zxui/foundation/layout/zx_position_awareness.h"

namespace zxui {
namespace {

// The element as the `Aware` that its `flag` promises; null without the flag or the interface.
template <typename Aware>
Aware* AsAware(ModifierElement& element, ModifierElement::Flag flag, const char* complaint) {
  if (!element.HasFlag(flag)) return nullptr;
  auto* aware = dynamic_cast<Aware*>(&element);
  // A flag without its interface is logged and the element is passed over, as the callers take
  // null for "not aware".
  if (!aware) KLOG(kError) << complaint << base::TypeName(typeid(element));
  return aware;
}

}  // namespace

// Sorts the aware elements into one list for each kind of news, then ties the switches of each
// kind to a trait. The lists hold bare pointers into the modifier and are not cleared here, so a
// second run over the same elements would have them told twice.
void LayoutNode::CollectPositionAwareElements() {
  std::vector<ZXObservableObject> in_root_switches;
  std::vector<ZXObservableObject> on_screen_switches;
  for (const auto& element : modifier_.elements()) {
    if (auto* aware =
            AsAware<PositionInRootAwareElement>(*element, ModifierElement::kPositionInRootAware,
                                                "illegal element with kPositionInRootAware: ")) {
      EnsurePositionAwareness().in_root.elements.push_back(aware);
      in_root_switches.push_back(aware->IsPositionInRootAware().Clone());
    }
    if (auto* aware = AsAware<ViewRootPositionOnScreenAwareElement>(
            *element, ModifierElement::kPositionOnScreenAware,
            "illegal element with kPositionOnScreenAware: ")) {
      EnsurePositionAwareness().on_screen.elements.push_back(aware);
      on_screen_switches.push_back(aware->IsPositionOnScreenAware().Clone());
    }
  }
  // Still null when no element is aware and no child has led to one, so an ordinary node carries
  // no awareness at all.
  PositionAwareness* const awareness = position_awareness();
  if (!awareness) return;
  ObservePositionAware(in_root_switches, awareness->in_root.aware, Trait::kInRootAware);
  ObservePositionAware(on_screen_switches, awareness->on_screen.aware, Trait::kOnScreenAware);
}

void LayoutNode::ObservePositionAware(const std::vector<ZXObservableObject>& switches,
                                      ZXObservableObject& target, Trait trait) {
  if (switches.empty()) return;
  // One trait stands for all elements of a kind, so several switches are joined into one. The
  // dispatch looks at that trait alone and then tells each element in the list.
  target = switches.size() == 1 ? switches.front().Clone()
                                : ZXObservableObject::Or(switches.begin(), switches.end());
  const auto on_switch = [this, trait](const Variant& aware) {
    SetTrait(trait, aware.AsBoolean());
    if (!parent_) return;
    // The trait must be set before this question, which reads it. A node whose own switch goes off
    // stays listed with its parent as long as one of its children is still in the set.
    if (LeadsToPositionAware(trait)) {
      parent_->AddPositionAwareChild(this, trait);
    } else {
      parent_->RemovePositionAwareChild(this, trait);
    }
  };
  target.AsObserver(on_switch, true);
}

LayoutNode::PositionAwareness* LayoutNode::position_awareness() const {
  return rarities_ ? rarities_->position_awareness.get() : nullptr;
}

LayoutNode::PositionAwareness& LayoutNode::EnsurePositionAwareness() {
  auto& awareness = EnsureRarities().position_awareness;
  if (!awareness) awareness = std::make_unique<PositionAwareness>();
  return *awareness;
}

// Makes the awareness if there is none, so code that merely asks checks position_awareness()
// first. The sets hold bare pointers: a child has to be taken out before it is freed.
std::set<LayoutNode*>& LayoutNode::PositionAwareChildrenFor(Trait trait) {
  PositionAwareness& awareness = EnsurePositionAwareness();
  return trait == Trait::kInRootAware ? awareness.in_root.children : awareness.on_screen.children;
}

bool LayoutNode::LeadsToPositionAware(Trait trait) {
  return position_awareness() && (Has(trait) || !PositionAwareChildrenFor(trait).empty());
}

// Lists the child and climbs until an ancestor already has the entry. For a first aware leaf under
// B under C, B lists the leaf and C lists B. A second leaf under B is new to B, but C already has
// B, so the climb ends there.
void LayoutNode::AddPositionAwareChild(LayoutNode* child, Trait trait) {
  if (!child->LeadsToPositionAware(trait)) return;
  const bool is_new = PositionAwareChildrenFor(trait).insert(child).second;
  if (is_new && parent_) parent_->AddPositionAwareChild(this, trait);
}

void LayoutNode::RemovePositionAwareChild(LayoutNode* child, Trait trait) {
  // The child is erased before the parent is considered, because LeadsToPositionAware counts the
  // set. With two children listed, removing one leaves this node with its parent; removing the
  // second takes it out there too.
  if (!position_awareness() || !PositionAwareChildrenFor(trait).erase(child)) return;
  if (parent_ && !LeadsToPositionAware(trait)) parent_->RemovePositionAwareChild(this, trait);
}

template <typename Element, typename Visit>
bool LayoutNode::ForEachPositionAwareElement(const std::vector<Element*>& elements, Visit visit) {
  const WeakRef self(this);
  for (Element* element : elements) {
    visit(*element);
    // The list belongs to the node, so this check has to come before the loop reads the next
    // entry. False tells the caller that its own members are gone as well.
    if (self.expired()) return false;
  }
  return true;
}

// The elements run client code, which may change the set or free this node.
template <typename Visit>
void LayoutNode::ForEachPositionAwareChild(Trait trait, Visit visit) {
  const WeakRef self(this);
  const std::set<LayoutNode*>& children = PositionAwareChildrenFor(trait);
  for (auto next = children.begin(); next != children.end();) {
    LayoutNode* child = *next;
    visit(*child);
    if (self.expired()) return;
    // The place is sought anew by address, since the visit may have erased the child and with it
    // the iterator. If B of {A, B, C} removes itself, upper_bound(B) still finds C. The pointer is
    // only compared here, so the child may be gone.
    next = children.upper_bound(child);
  }
}

// PlaceContent calls this once the content is placed. A node whose own trait is off skips its
// elements but still passes the news to its listed children.
void LayoutNode::DispatchPositionInRootChanged() {
  PositionAwareness* const awareness = position_awareness();
  if (!awareness) return;
  const auto tell = [](PositionInRootAwareElement& element) { element.OnPositionInRootChanged(); };
  if (Has(Trait::kInRootAware) && !ForEachPositionAwareElement(awareness->in_root.elements, tell)) {
    return;
  }
  ForEachPositionAwareChild(Trait::kInRootAware, [](LayoutNode& child) {
    // A child that is about to be placed will tell its elements then.
    if (!child.Has(Trait::kNeedsPlace)) child.DispatchPositionInRootChanged();
  });
}

void LayoutNode::DispatchPositionOnScreenChanged(Offset root_offset, bool recursive) {
  PositionAwareness* const awareness = position_awareness();
  if (!awareness) return;
  const auto tell = [root_offset](ViewRootPositionOnScreenAwareElement& element) {
    element.OnViewRootPositionOnScreenChanged(root_offset);
  };
  if (Has(Trait::kOnScreenAware) &&
      !ForEachPositionAwareElement(awareness->on_screen.elements, tell)) {
    return;
  }
  if (!recursive) return;
  // Children waiting for a placement are not left out here, unlike in
  // DispatchPositionInRootChanged: PlaceContent sends the in-root news only, so it would not make
  // up for this call.
  ForEachPositionAwareChild(Trait::kOnScreenAware, [root_offset](LayoutNode& child) {
    child.DispatchPositionOnScreenChanged(root_offset, true);
  });
}

}  // namespace zxui

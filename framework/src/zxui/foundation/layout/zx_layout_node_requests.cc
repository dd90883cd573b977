// How changes mark layout nodes and become requests to the owner.

#include "framework/zxui/foundation/graphics/render/zx_render_layer.h"
#include "framework/zxui/foundation/graphics/render/zx_render_node.h"
#include "framework/zxui/foundation/layout/zx_layout_node.h"
#include "framework/zxui/foundation/modifier/zx_draw_modifier_element.h"
#include "framework/zxui/foundation/view/zx_owner.h"

namespace zxui {

void LayoutNode::MarkContentUpdate() {
  if (!owner_) return;
  if (tight_ && !content_negotiated_) {
    if (MarkContentOnly()) RequestPass();
  } else {
    OnLayoutPropertyChanged();
  }
}

void LayoutNode::OnLayoutPropertyChanged() {
  if (RequestRemeasure()) ScheduleMeasureAndLayout(false);
}

void LayoutNode::Invalidate() {
  render_node_->GetCurrentLayer()->MarkAsDirty();
  RequestDrawPass();
}

void LayoutNode::ObserveLayoutModifierProperty(ModifierElement* element, bool place_only) {
  if (element->IsPropertyStateless()) return;
  element->property().AsObserver([this, place_only](const Variant&) {
    if (!place_only) return OnLayoutPropertyChanged();
    if (SetTrait(Trait::kNeedsPlace, true)) RequestPass();
  });
}

void LayoutNode::ObserveDrawModifierProperty(DrawModifierElement* element, RenderLayer* layer) {
  if (element->IsPropertyStateless()) return;
  element->ObserveProperty([this, element, layer](const Variant&) {
    element->OnValueChanged();
    layer->OnDrawValueChanged();
    if (element->CanRecolorRecording(*layer)) {
      layer->MarkRecolored();
    } else {
      layer->MarkAsDirty();
    }
    RequestDrawPass();
  });
}

void LayoutNode::ConstructContent(bool constructing) {
  if (!SetTrait(Trait::kConstructingContent, constructing) || constructing) return;
  const bool pass_takes_care = Has(Trait::kMeasuring) || Has(Trait::kPlacing);
  pass_takes_care ? HoldRequestBack() : ScheduleMeasureAndLayout(false);
}

// The marks that stay behind have no request to clear them, so they must not swallow the next one.
void LayoutNode::HoldRequestBack() {
  for (LayoutNode* node = this; node && node->Has(Trait::kNeedsMeasure); node = node->parent_) {
    node->mark_ = Mark::kUnrequested;
  }
}

void LayoutNode::MarkDestroyed(bool destroyed) { SetTrait(Trait::kDestroyed, destroyed); }

void LayoutNode::ClearConstraints() {
  // Zeroing the last constraints would not do: a view that is given no room gets just those.
  if (SetTrait(Trait::kNeedsMeasure, true)) mark_ = Mark::kUnrequested;
  for (LayoutNode* child : children()) child->ClearConstraints();
}

bool LayoutNode::RequestRemeasure() {
  if (!owner_ || (Has(Trait::kNeedsMeasure) && mark_ == Mark::kComplete)) return false;
  traits_.Set(Trait::kNeedsMeasure);
  mark_ = Mark::kComplete;
  if (!parent_) return true;
  const bool left_out_by_parent = IsGone() && !parent_->children_dirty_;
  if (left_out_by_parent) return false;

  if (!negotiated_) {
    const bool about_to_be_measured = parent_->Has(Trait::kMeasuring) && IsQueuedByParent();
    if (about_to_be_measured) return false;
    if (parent_->tight_) {
      parent_->MarkContentOnly();
      return true;
    }
  }
  parent_->RequestRemeasure();
  return true;
}

bool LayoutNode::MarkContentOnly() {
  if (!SetTrait(Trait::kNeedsMeasure, true) && mark_ != Mark::kUnrequested) return false;
  mark_ = Mark::kContentOnly;
  return true;
}

// Whether this node takes part in its parent's measure may have changed. An older mark, or a turn
// in a pass that began before, says nothing about that.
bool LayoutNode::RejoinParentsMeasure() {
  parent_->children_dirty_ = true;
  if (!owner_) return false;
  traits_.Unset(Trait::kNeedsMeasure);
  Unqueue();
  return RequestRemeasure();
}

bool LayoutNode::IsRequestSuppressed(bool force) const {
  return !owner_ || Has(Trait::kConstructingContent) || Has(Trait::kDestroyed) ||
         (Has(Trait::kGoneAggregated) && !force);
}

void LayoutNode::ScheduleMeasureAndLayout(bool force) {
  if (!owner_ || !Has(Trait::kNeedsMeasure)) return;
  LayoutNode* topmost = IsRequestSuppressed(force) ? nullptr : TopmostMarkedNode();
  topmost ? owner_->RequestMeasureAndLayout(topmost) : HoldRequestBack();
}

// Null when an ancestor on the way holds the request back.
LayoutNode* LayoutNode::TopmostMarkedNode() {
  LayoutNode* topmost = this;
  for (LayoutNode* ancestor = parent_; ancestor; ancestor = ancestor->parent_) {
    const bool marked = ancestor->Has(Trait::kNeedsMeasure);
    // When its content is built, an ancestor sends a request only if it is marked itself.
    if (!marked && ancestor->Has(Trait::kConstructingContent)) break;
    if (ancestor->IsRequestSuppressed(false)) return nullptr;
    if (!marked) break;
    topmost = ancestor;
  }
  return topmost;
}

void LayoutNode::RequestPass() {
  // A subtree that was taken out still has its owner until its turn comes to be unmounted, and may
  // change meanwhile, as when it loses the focus.
  if (owner_ && depth_ != kDetachedDepth) owner_->RequestMeasureAndLayout(this);
}

void LayoutNode::RequestDrawPass() {
  if (owner_ && depth_ != kDetachedDepth) owner_->RequestDrawPass();
}

// Sends the requests that were held back while the subtree was gone.
bool LayoutNode::RequestMeasureForDescendants() {
  if (!owner_) return false;
  const bool measures_children = Has(Trait::kNeedsMeasure);
  for (LayoutNode* child : children()) {
    if (child->Has(Trait::kGoneAggregated)) continue;
    const bool needs_own_measure = child->Has(Trait::kNeedsMeasure) && !measures_children;
    if (needs_own_measure || child->Has(Trait::kNeedsPlace)) child->RequestPass();
    child->RequestMeasureForDescendants();
  }
  return true;
}

}  // namespace zxui

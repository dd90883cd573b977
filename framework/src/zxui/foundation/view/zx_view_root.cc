#include "framework/zxui/foundation/view/zx_view_root.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "base/log.h"
#include "base/time.h"
#include "framework/zxui/foundation/focus/focus_owner.h"
#include "framework/zxui/foundation/focus/focus_target_node.h"
#include "framework/zxui/foundation/graphics/render/zx_render_node.h"
#include "framework/zxui/foundation/layout/zx_layout_node.h"
#include "framework/zxui/foundation/modifier/zx_semantics_node.h"
#include "framework/zxui/foundation/modifier/zx_window_insets.h"
#include "framework/zxui/foundation/pointer/zx_pointer_input_event_processer.h"
#include "framework/zxui/foundation/reactive/zx_scope.h"
#include "framework/zxui/foundation/view/zx_lifecycle.h"
#include "framework/zxui/foundation/view/zx_semantics_owner.h"
#include "framework/zxui/foundation/view/zx_view_context.h"
#include "zxui/foundation/pointer/zx_hit_test.h"

namespace zxui {
namespace {

// The second traversal of a pass serves what the first one asked for.
constexpr int kMaxTraversalsPerPass = 2;
// Quicker steps are left out of the performance record.
constexpr uint64_t kMinRecordedCostMs = 1;

const MergedSemanticsNode* MergedNodeOf(const MergedSemanticsNode& node, int64_t id) {
  if (node.id == id) return &node;
  for (const auto& child : node.children) {
    if (const auto* found = child ? MergedNodeOf(*child, id) : nullptr) return found;
  }
  return nullptr;
}

// The view of a merged node, while its semantics are still mounted.
const LayoutNode* LayoutNodeOf(const MergedSemanticsNode& node) {
  const auto source = node.source.lock();
  return source ? source->layout_node() : nullptr;
}

bool IsWithin(const LayoutNode* node, const LayoutNode* ancestor) {
  for (; node; node = node->parent()) {
    if (node == ancestor) return true;
  }
  return false;
}

// Whether a pointer at the middle of a node that shows lands on something drawn over it, as on
// the scrim of a modal dialog. A node that the pointer cannot reach there is not offered to a
// screen reader either; one scrolled out of its list is not covered, since the keys reach it.
bool IsCovered(const LayoutNode& root, const MergedSemanticsNode& node) {
  const LayoutNode* view = LayoutNodeOf(node);
  if (!view || !node.properties.GetBoolean(semantics_key::kShowing, true)) return false;
  HitTestResult hits;
  HitTestRoot(root, {node.bounds.CenterX(), node.bounds.CenterY()}, hits);
  return std::ranges::any_of(hits, [view](const auto& hit) {
    const LayoutNode* hit_view = hit ? hit->layout_node() : nullptr;
    return hit_view && !IsWithin(hit_view, view) && !IsWithin(view, hit_view);
  });
}

bool CanBeCovered(const MergedSemanticsNode& node) {
  return node.properties.GetBoolean(semantics_key::kClickable) ||
         node.properties.GetBoolean(semantics_key::kFocusable);
}

std::shared_ptr<FocusTargetNode> FirstFocusTarget(const LayoutNode& node) {
  for (auto& target : node.GetFocusTargets()) {
    if (target) return target;
  }
  return nullptr;
}

}  // namespace

struct ViewRootContext : ContentableConcreteViewContext {
  // The root's modifier elements may reach for the owner as they go.
  ~ViewRootContext() override { layout_node.reset(); }

  NativeViewRoot* native_root = nullptr;
  std::unique_ptr<Owner> tree_owner;
  Constraints constraints;
  Placeable placeable;
  Variant performance;  // an array while recording
  uint32_t content_changes = 0;
  std::shared_ptr<PointerInputEventProcessor> pointer_processor =
      std::make_shared<PointerInputEventProcessor>();
};

ViewRoot::ViewRoot(std::unique_ptr<Owner> owner, NativeViewRoot* native_root,
                   ModifierObject&& modifier, std::function<void()> content,
                   ZXEnvironmentObject environment)
    : ContentableConcreteView(new ViewRootContext, ViewTraits::kRoot, native_root,
                              std::move(modifier), std::move(content), std::move(environment)) {
  root_context().native_root = native_root;
  root_context().tree_owner = std::move(owner);
}

ViewRoot::~ViewRoot() = default;

ViewRootContext& ViewRoot::root_context() const {
  return static_cast<ViewRootContext&>(view_context());
}

Owner& ViewRoot::tree_owner() const { return *root_context().tree_owner; }

void ViewRoot::OnCreate() {
  ContentableConcreteView::OnCreate();
  root_context().native_root->SetNativeViewRootHost(this);
  tree_owner().SetMeasureAndLayoutDelegate(this);
}

void ViewRoot::Mount() {
  tree_owner().GetFocusOwner()->Attach(&tree_owner());
  root_context().pointer_processor->SetRootLayoutNode(layout_node());
  View::Mount(&tree_owner());
  ConstructLayerTree();
}

void ViewRoot::OnDestroy() {
  tree_owner().MarkDestroying();
  root_context().pointer_processor->SetRootLayoutNode(nullptr);
  ContentableConcreteView::OnDestroy();
  tree_owner().GetFocusOwner()->Detach();
  root_context().native_root->SetNativeViewRootHost(nullptr);
  root_context().native_root->OnViewRootDestroyed();
  tree_owner().SetMeasureAndLayoutDelegate(nullptr);
  // The native root may be what destroys the tree, in the middle of a traversal that goes on, and
  // it does not outlive its own destruction; nothing of the tree reaches it from now on.
  if (NativeView* native_view = ReleaseNativeView()) {
    native_view->SetNativeViewHost(nullptr);
  }
  root_context().native_root = nullptr;
}

int64_t ViewRoot::GetNativeViewRootRef() const {
  const NativeViewRoot* native_root = root_context().native_root;
  return native_root ? native_root->NativeViewRef() : 0;
}

Variant ViewRoot::GetSemanticsTree() {
  const auto root = tree_owner().GetSemanticsOwner()->GetMergedRoot();
  if (!root) return Variant();
  // Whatever covers a control blocks it as long as it shows, so this is asked at every reading.
  const LayoutNode* root_view = layout_node();
  return root->ToVariant([root_view](const MergedSemanticsNode& node, Variant& properties) {
    if (root_view && CanBeCovered(node) && IsCovered(*root_view, node)) {
      properties.Set(semantics_key::kEnabled, false);
    }
  });
}

bool ViewRoot::PerformSemanticsAction(int64_t id, SemanticsAction action) {
  const auto root = tree_owner().GetSemanticsOwner()->GetMergedRoot();
  const MergedSemanticsNode* merged = root ? MergedNodeOf(*root, id) : nullptr;
  if (!merged || (layout_node() && IsCovered(*layout_node(), *merged))) return false;
  const LayoutNode* node = LayoutNodeOf(*merged);
  const auto target = node ? FirstFocusTarget(*node) : nullptr;
  // The focus handlers may free this root, and the press then has nothing left to reach.
  const auto self = AsWeak();
  if (!target || !target->RequestFocus()) return false;
  if (action == SemanticsAction::kFocus) return true;
  if (!self) return false;

  const bool pressed = DispatchKeyEvent({KeyEventType::kKeyDown, KeyCode::kEnter});
  if (self) DispatchKeyEvent({KeyEventType::kKeyUp, KeyCode::kEnter});
  return pressed;
}

void ViewRoot::OnFrame() {
  const Scope<Density> density(&tree_owner());
  tree_owner().RunFrameCallbacks();
}

void ViewRoot::OnPostFrame() {
  const Scope<Density> density(&tree_owner());
  tree_owner().RunPostFrameCallbacks();
}

void ViewRoot::OnDependenciesChanged(const Variant& dependencies) {
  const auto self = AsWeak();
  if (!tree_owner().UpdateDependencies(dependencies) || !self) return;
  ClearConstraints();
  // Borders and whatever else is drawn in dp change even where the size does not.
  view_context().render_node.MarkSubtreeDirty();
  MarkContentUpdate();
}

void ViewRoot::OnScreenOffsetChanged(Offset offset) {
  const auto self = AsWeak();
  tree_owner().UpdateScreenOffset(offset);
  if (self) layout_node()->DispatchPositionOnScreenChanged(offset, true);
}

void ViewRoot::OnWindowInsetsChanged(WindowInsets insets) {
  tree_owner().UpdateWindowInsets(insets);
}

void ViewRoot::OnLifecycleStateChanged(LifecycleState state) {
  tree_owner().GetLifecycleOwner()->SetLifecycleState(state);
}

void ViewRoot::OnInputModeChanged(InputMode mode) { tree_owner().UpdateInputMode(mode); }

bool ViewRoot::DispatchKeyEvent(const KeyEvent& event) {
  return tree_owner().GetFocusOwner()->DispatchKeyEvent(event);
}

ProcessPointerEventResult ViewRoot::DispatchPointerEvent(RawPointerEvent event, bool is_in_bounds) {
  const Scope<Density> density(&tree_owner());
  // Each dispatch holds the processor, since a handler may free this root.
  const bool reentered = root_context().pointer_processor.use_count() > 1;
  const auto processor = root_context().pointer_processor;
  if (reentered) {
    KLOG(kError) << "reentry occurs on pointer event processing: event = " << event.type
                 << ", this = " << this << ", tag = " << tag_name();
  }
  return processor->Process(std::move(event), is_in_bounds);
}

bool ViewRoot::NeedTraversal(const Constraints& constraints) const {
  return !constraints.IsEqual(root_context().constraints) || tree_owner().HasMeasureRequests();
}

uint32_t ViewRoot::ContentChangeCount() const { return root_context().content_changes; }

void ViewRoot::OnMeasureAndLayout(const Variant& constraints, Variant& size) {
  const ZXPSize measured = OnMeasureAndLayout(Constraints::From(constraints));
  size.Set("width", measured.width);
  size.Set("height", measured.height);
}

ZXPSize ViewRoot::OnMeasureAndLayout(const Constraints& wanted) {
  // A callback of the traversal may destroy the tree; the owner then deletes this root as the
  // traversal ends.
  const base::Lifetime::Scope alive(view_context().lifetime);
  Owner& owner = tree_owner();
  owner.BeginTraversal();
  for (int i = 0; i < kMaxTraversalsPerPass && alive && NeedTraversal(wanted); ++i) {
    DoTraversal(wanted);
  }
  if (!alive) {
    owner.EndTraversal();
    return {};
  }
  RefreshLayer();

  const ViewRootContext& context = root_context();
  const ZXPSize measured(context.placeable.GetWidth(), context.placeable.GetHeight());
  if (alive && NeedTraversal(wanted)) {
    context.native_root->RequestMeasureAndLayout();
    KLOG(kInfo) << "Too many traversal in current frame, please check and modify!";
  }
  owner.EndTraversal();
  return measured;
}

double ViewRoot::NegotiateSize(NegotiationMode mode, double size) {
  Owner& owner = tree_owner();
  if (owner.IsTraversing()) return 0;
  const Scope<Density> density(&owner);
  return owner.NegotiateAside([&] { return GetMeasurableNode()->MeasureNegotiation(mode, size); });
}

void ViewRoot::MeasureAndLayoutSync() {
  if (!tree_owner().HasMeasureRequests()) return;
  tree_owner().BeginTraversal();
  DoTraversal(root_context().constraints);
  tree_owner().EndTraversal();
}

void ViewRoot::DoTraversal(Constraints constraints) {
  ViewRootContext& context = root_context();
  Owner& owner = tree_owner();
  owner.IncrementTraversalCount();
  const bool requested = owner.HasMeasureRequests();
  const std::vector<MeasureRequest>& requests = owner.TakeMeasureRequests();

  const bool constraints_changed = !constraints.IsEqual(context.constraints);
  if (constraints_changed) {
    context.constraints = constraints;
  } else if (!requested) {
    KLOG(kError) << "NOTREACHED() hit.";
  }
  const bool from_root = constraints_changed || (!requests.empty() && requests[0].node->IsRoot());
  const bool recording = IsPerformanceRecording();
  const auto start_ms = static_cast<uint64_t>(recording ? util::time::GetTickTimestampMsec() : 0);
  std::vector<const MeasureRequest*> served;

  // A view is marked to be measured again whenever what it shows or how it is laid out changes,
  // and its parent is when a view comes or goes. New constraints on the root alone mark no view,
  // and a request that finds its view unmarked, as one for a new colour does, changes nothing.
  const bool content_changed = std::ranges::any_of(requests, [](const MeasureRequest& request) {
    return request.valid && request.node->traits().Check(LayoutNode::Trait::kNeedsMeasure);
  });
  if (from_root) context.placeable = Measure(context.constraints);
  for (const MeasureRequest& request : requests) {
    // A shallower request may have measured the node already.
    const bool due = request.valid && request.node->measured_traversal() < owner.traversal_count();
    if (due && request.node->RemeasureIfNeeded() && recording) served.push_back(&request);
  }
  context.content_changes += content_changed;
  if (from_root) context.placeable.PlaceAt(0, 0);
  for (const MeasureRequest& request : requests) {
    if (request.valid && request.node->PlaceAgainIfNeeded() && recording)
      served.push_back(&request);
  }

  if (!recording || !IsPerformanceRecording()) return;
  if (from_root) {
    context.performance.Add(GetPerformance(start_ms, kMinRecordedCostMs));
    return;
  }
  for (const MeasureRequest* request : served) {
    if (!request->valid) continue;
    context.performance.Add(request->node->GetPerformance(start_ms, kMinRecordedCostMs));
  }
}

void ViewRoot::StartRecordPerformance() { root_context().performance = VariantArray(); }

Variant ViewRoot::StopRecordPerformance() { return std::exchange(root_context().performance, {}); }

bool ViewRoot::IsPerformanceRecording() const { return !root_context().performance.IsNull(); }

}  // namespace zxui

/*
 * Gives native views their default behavior and links them to the framework. Calls from the
 * framework go to the Do methods or to overridable defaults, while the Mark and Invoke methods
 * carry news from the platform back to the host or focus callback. Both are kept in the context,
 * and without them such news is dropped.
 */
#include "framework/zxui/foundation/view/zx_native_view.h"

#include <functional>
#include <memory>
#include <utility>

#include "base/log.h"
#include "zxui/foundation/view/zx_native_view_context.h"

namespace zxui {

NativeView::NativeView() : NativeView(new NativeViewContext) {}

// Lets a subclass supply a larger context, which must derive from NativeViewContext because
// native_context() reads it as one.
NativeView::NativeView(NativeViewContext* context) : ZXContextObject(context) {}

NativeView::~NativeView() = default;

bool NativeView::BatchesUpdates() const { return false; }

void NativeView::PlaceAt(Rect) {}

bool NativeView::TakesPlacements() const { return true; }

std::optional<Rect> NativeView::PaintedArea(ZXPSize) const { return std::nullopt; }

void NativeView::SetHidden(bool) {}

Variant NativeView::GetInspectorInfo() { return {}; }

bool NativeView::HandleKeyEvent(const KeyEvent&) { return false; }

// The default reference is the object's own address, so it identifies the view only while the view
// lives.
int64_t NativeView::NativeViewRef() const { return reinterpret_cast<intptr_t>(this); }

bool NativeView::DoRequestFocus() {
  KLOG(kError) << "please implement DoRequestFocus";
  return false;
}

void NativeView::DoClearFocus() { KLOG(kError) << "please implement DoClearFocus"; }

void NativeView::SetNativeViewHost(NativeViewHost* host) { native_context().host = host; }

void NativeView::SetFocusCallback(std::function<void(bool)> callback) {
  auto& stored = native_context().focus_callback;
  // An empty function frees the storage rather than being stored, so a non-null pointer means that
  // there is something to call.
  if (!callback) {
    stored.reset();
  } else if (stored) {
    *stored = std::move(callback);
  } else {
    stored = std::make_unique<std::function<void(bool)>>(std::move(callback));
  }
}

bool NativeView::SubscribeEvent(int64_t id) { return DoSubscribeEvent(VariantMap{{"id", id}}); }

bool NativeView::UnsubscribeEvent(int64_t id) { return DoUnsubscribeEvent(VariantMap{{"id", id}}); }

bool NativeView::RequestFocus() { return DoRequestFocus(); }

void NativeView::ClearFocus() { DoClearFocus(); }

// Bridges to the Variant form of Measure, which fills a map whose "width" and "height" become the
// results.
void NativeView::MeasureWithin(const Constraints& constraints, double& width, double& height) {
  Variant size(VariantType::kMap);
  Measure(constraints.ToVariant(), size);
  width = size.GetDouble("width");
  height = size.GetDouble("height");
}

void NativeView::MarkNeedsMeasureAndLayout() {
  if (NativeViewHost* host = native_context().host) host->MarkNeedsMeasureAndLayout();
}

void NativeView::MarkNeedsDraw() {
  if (NativeViewHost* host = native_context().host) host->MarkNeedsDraw();
}

void NativeView::InvokeDispatchEvent(int64_t type, const Variant& params, Variant& result) {
  if (NativeViewHost* host = native_context().host) host->OnDispatchEvent(type, params, result);
}

void NativeView::InvokeOnFocusChanged(bool focused) {
  // A copy, which the call may replace or clear.
  const auto& stored = native_context().focus_callback;
  // Without a stored callback this yields an empty function, which the test skips.
  if (const auto callback = stored ? *stored : nullptr) callback(focused);
}

NativeViewContext& NativeView::native_context() const { return *GetContext<NativeViewContext>(); }

}  // namespace zxui

/*
 * Records the input that reaches a fake widget, and makes and tracks such widgets for the runtime.
 * The factory registers itself on construction and lists the views it creates until
 * `DestroyNativeView`, so tests can look them up by kind.
 */
#include "support/headless/fake_native_view.h"

#include "framework/zxui/foundation/reactive/zx_runtime.h"
#include "support/headless/fake_native_root.h"

namespace kelmar::test {

bool FakeNativeView::DispatchPointerEventToNativeView(zxui::PointerEvent& event) {
  // Noted even when the widget then declines the event.
  pointer_events.push_back(event.type);
  return takes_input;
}

bool FakeNativeView::HandleKeyEvent(const zxui::KeyEvent& event) {
  key_events.push_back(event);
  return takes_input;
}

FakeNativeViewFactory::FakeNativeViewFactory() {
  zxui::Runtime::SharedInstance()->SetDefaultNativeViewFactory(this);
}

FakeNativeViewFactory::~FakeNativeViewFactory() {
  zxui::Runtime::SharedInstance()->SetDefaultNativeViewFactory(nullptr);
}

FakeNativeView* FakeNativeViewFactory::Last(std::string_view type) const {
  const auto found = std::find_if(views_.rbegin(), views_.rend(),
                                  [type](const auto* view) { return view->type == type; });
  return found == views_.rend() ? nullptr : *found;
}

zxui::NativeView* FakeNativeViewFactory::CreateNativeView(int64_t ref) {
  // The reference is itself the address of an existing view, so nothing is created and `views_`
  // stays as it is.
  return reinterpret_cast<zxui::NativeView*>(ref);
}

zxui::NativeView* FakeNativeViewFactory::CreateNativeView(const char* type,
                                                          const zxui::NativeView* parent, int index,
                                                          Variant* properties) {
  if (std::string_view(type) == kUnknownType) return nullptr;
  FakeNativeView* view = views_.emplace_back(new FakeNativeView(type));
  // Initial properties go through `SetProperties`, which leaves `changed_keys` empty.
  if (properties) view->SetProperties(*properties);
  // The cast is needed because inserting changes the parent. A negative index appends.
  if (parent) const_cast<zxui::NativeView*>(parent)->InsertChild(view, index);
  return view;
}

void FakeNativeViewFactory::DestroyNativeView(zxui::NativeView* view) {
  // Leaves the list before it is deleted, so `Last` never reads the type of a dead view.
  std::erase(views_, view);
  delete view;
}

zxui::NativeViewRoot* FakeNativeViewFactory::CreateNativeViewRoot(int64_t) {
  return new FakeNativeRoot;
}

void FakeNativeViewFactory::DestroyNativeViewRoot(zxui::NativeViewRoot* root) { delete root; }

}  // namespace kelmar::test

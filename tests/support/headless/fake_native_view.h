#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/zxui/foundation/graphics/geometry/zx_constraints.h"
#include "framework/zxui/foundation/layout/zx_negotiation_mode.h"
#include "framework/zxui/foundation/pointer/zx_pointer_event.h"
#include "framework/zxui/foundation/reactive/zx_native_view_factory.h"
#include "framework/zxui/foundation/view/zx_key_event.h"
#include "framework/zxui/foundation/view/zx_native_view.h"

namespace kelmar::test {

// What the fake widgets and the fake root have in common: they note what the view tree tells them.
template <typename Base>
class FakeWidget : public Base {
 public:
  // Raises an event as the platform would, and answers the handlers' result.
  Variant Raise(int64_t id, const Variant& params = {}) {
    Variant result(VariantType::kMap);
    this->InvokeDispatchEvent(id, params, result);
    return result;
  }

  void SetProperties(const Variant& values) override {
    for (const auto& [key, value] : values.AsMap()) properties.Set(key, value);
  }
  void SetProperty(const std::string& key, const Variant& value) override {
    properties.Set(key, value);
    changed_keys.push_back(key);
  }
  void Measure(const Variant& allowed, Variant& result) override {
    constraints = zxui::Constraints::From(allowed);
    const auto size = constraints.Constrain(natural_size.width, natural_size.height);
    result.Set("width", size.min_width);
    result.Set("height", size.min_height);
  }
  void MeasureNegotiation(uint32_t mode, double, double& result) override {
    const bool width = zxui::AsksForWidth(static_cast<zxui::NegotiationMode>(mode));
    result = width ? natural_size.width : natural_size.height;
  }
  void PlaceAt(zxui::Rect rect) override { placement = rect; }
  void SetHidden(bool value) override { hidden = value; }

  void InsertChild(zxui::NativeView* child, int index) override {
    children.insert(index < 0 ? children.end() : children.begin() + index, child);
  }
  void RemoveChild(zxui::NativeView* child) override { std::erase(children, child); }
  void MoveChild(uint32_t from, int to) override {
    zxui::NativeView* child = children.at(from);
    RemoveChild(child);
    InsertChild(child, to);
  }
  int IndexOf(zxui::NativeView* child) override {
    const auto found = std::ranges::find(children, child);
    return found == children.end() ? -1 : static_cast<int>(found - children.begin());
  }
  uint32_t GetChildCount() override { return static_cast<uint32_t>(children.size()); }

  // Set by the test. The widget measures to this, as far as its constraints allow.
  ZXPSize natural_size;

  // Set by the view tree.
  Variant properties{VariantType::kMap};
  std::vector<std::string> changed_keys;  // since the first properties
  zxui::Constraints constraints;
  std::optional<zxui::Rect> placement;
  std::vector<zxui::NativeView*> children;
  std::multiset<int64_t> subscriptions;
  bool hidden = false;
  bool focused = false;

 protected:
  bool DoSubscribeEvent(Variant&& event) override {
    subscriptions.insert(event.GetInteger("id"));
    return true;
  }
  bool DoUnsubscribeEvent(Variant&& event) override {
    return subscriptions.erase(event.GetInteger("id")) > 0;
  }
  bool DoRequestFocus() override {
    SetFocused(true);
    return true;
  }
  void DoClearFocus() override { SetFocused(false); }

 private:
  void SetFocused(bool value) {
    if (std::exchange(focused, value) != value) this->InvokeOnFocusChanged(value);
  }
};

// Stands in for a platform widget of any kind.
class FakeNativeView : public FakeWidget<zxui::NativeView> {
 public:
  explicit FakeNativeView(std::string kind) : type(std::move(kind)) {}

  bool BatchesUpdates() const override { return batches_updates; }
  bool TakesPlacements() const override { return takes_placements; }
  bool DispatchPointerEventToNativeView(zxui::PointerEvent& event) override;
  bool HandleKeyEvent(const zxui::KeyEvent& event) override;
  std::optional<zxui::Rect> PaintedArea(ZXPSize) const override { return painted_area; }

  const std::string type;
  bool batches_updates = false;
  bool takes_placements = true;
  bool takes_input = true;
  // Where the widget says that it paints, whatever its size.
  std::optional<zxui::Rect> painted_area;
  std::vector<zxui::PointerEventType> pointer_events;
  std::vector<zxui::KeyEvent> key_events;
};

// Is the runtime's native-view factory for as long as it lives, and makes fakes.
class FakeNativeViewFactory : public zxui::NativeViewFactory {
 public:
  // The one kind that it does not know.
  static constexpr char kUnknownType[] = "test.unknown";

  FakeNativeViewFactory();
  ~FakeNativeViewFactory() override;

  // The living views, oldest first.
  const std::vector<FakeNativeView*>& views() const { return views_; }
  // The newest living view of that kind, or null.
  FakeNativeView* Last(std::string_view type) const;

  zxui::NativeView* CreateNativeView(int64_t ref) override;
  zxui::NativeView* CreateNativeView(const char* type, const zxui::NativeView* parent, int index,
                                     Variant* properties) override;
  void DestroyNativeView(zxui::NativeView* view) override;
  zxui::NativeViewRoot* CreateNativeViewRoot(int64_t ref) override;
  void DestroyNativeViewRoot(zxui::NativeViewRoot* root) override;

 private:
  std::vector<FakeNativeView*> views_;
};

}  // namespace kelmar::test

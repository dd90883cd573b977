#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "base/variant.h"
#include "framework/zxui/foundation/graphics/geometry/zx_constraints.h"
#include "framework/zxui/foundation/graphics/geometry/zx_rect.h"
#include "framework/zxui/foundation/reactive/zx_context_object.h"

namespace zxui {

class PointerEvent;
struct KeyEvent;
struct NativeViewContext;

// The view behind which a native view stands, as the native view sees it.
class NativeViewHost {
 public:
  virtual ~NativeViewHost() = default;
  virtual void MarkNeedsMeasureAndLayout() = 0;
  virtual void MarkNeedsDraw() = 0;
  virtual void OnDispatchEvent(int64_t type, const Variant& params, Variant& result) = 0;
};

// A platform widget as the view tree sees it. The platform layer implements the virtual functions
// and reports back through the plain ones. GUI thread only.
class NativeView : public ZXContextObject {
 public:
  NativeView();
  ~NativeView() override;

  // True: placements arrive together through `NativeViewRoot::PlaceNativeViews`, not `PlaceAt`.
  // A concrete view asks this and `TakesPlacements` at its first placement, and keeps the answers.
  virtual bool BatchesUpdates() const;
  virtual void SetProperties(const Variant& properties) = 0;
  virtual void SetProperty(const std::string& key, const Variant& value) = 0;
  // `constraints` is a `Constraints` map; "width" and "height" are written into `result`.
  virtual void Measure(const Variant& constraints, Variant& result) = 0;
  // The same measurement for a caller that holds the constraints as numbers. By default it asks
  // `Measure`; a platform whose views measure without the maps answers at once.
  virtual void MeasureWithin(const Constraints& constraints, double& width, double& height);
  // `mode` is the number of a `NegotiationMode`.
  virtual void MeasureNegotiation(uint32_t mode, double size, double& result) = 0;
  // `rect` is relative to the parent native view.
  virtual void PlaceAt(Rect rect);
  // False for a view that goes where its layer draws it, whose `PlaceAt` does nothing: its
  // placements need not be worked out. True by default.
  virtual bool TakesPlacements() const;
  virtual void SetHidden(bool hidden);
  virtual Variant GetInspectorInfo();
  // Where the view paints, in its own coordinates, at `size` and in its layer's own frame, where
  // the platform knows that exactly; none otherwise, as by default.
  virtual std::optional<Rect> PaintedArea(ZXPSize size) const;

  // A negative index appends.
  virtual void InsertChild(NativeView* child, int index) = 0;
  virtual void RemoveChild(NativeView* child) = 0;
  virtual void MoveChild(uint32_t from, int to) = 0;
  virtual int IndexOf(NativeView* child) = 0;
  virtual uint32_t GetChildCount() = 0;

  // Both answer whether the widget took the event.
  virtual bool DispatchPointerEventToNativeView(PointerEvent& event) = 0;
  virtual bool HandleKeyEvent(const KeyEvent& event);

  // The number that stands for this view in display lists; by default its address.
  virtual int64_t NativeViewRef() const;

  // Called by the view tree.
  void SetNativeViewHost(NativeViewHost* host);
  void SetFocusCallback(std::function<void(bool focused)> callback);
  bool SubscribeEvent(int64_t id);
  bool UnsubscribeEvent(int64_t id);
  // Answers whether the widget has the platform's focus now. The focus callback may run meanwhile.
  bool RequestFocus();
  void ClearFocus();

  // Called by the platform; they do nothing while nobody listens.
  void MarkNeedsMeasureAndLayout();
  void MarkNeedsDraw();
  void InvokeDispatchEvent(int64_t type, const Variant& params, Variant& result);
  void InvokeOnFocusChanged(bool focused);

 protected:
  // `event` is the map {"id": the event's id}.
  virtual bool DoSubscribeEvent(Variant&& event) = 0;
  virtual bool DoUnsubscribeEvent(Variant&& event) = 0;
  virtual bool DoRequestFocus();
  virtual void DoClearFocus();

 private:
  friend class NativeViewRoot;

  explicit NativeView(NativeViewContext* context);
  NativeViewContext& native_context() const;
};

}  // namespace zxui

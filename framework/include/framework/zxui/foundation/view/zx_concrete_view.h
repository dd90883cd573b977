#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "framework/zxui/foundation/graphics/geometry/zx_size.h"
#include "framework/zxui/foundation/view/zx_native_view.h"
#include "framework/zxui/foundation/view/zx_view.h"

// The bases of views that stand for a platform widget. Each has a constructor that makes its own
// context, and ones that take ownership of a derived one (zx_view_context.h).

namespace zxui {

class ConcreteView;
class FocusState;
enum class PointerEventPass : int32_t;
struct ConcreteViewContext;
struct ContentableConcreteViewContext;
struct LeafConcreteViewContext;

// The input that a concrete view's native view gets; combine them with `|`.
struct ConcreteViewFlags {
  static constexpr unsigned kNone = 0;
  static constexpr unsigned kPointerInput = 1;  // pointer events that nothing else consumed
  static constexpr unsigned kFocusable = 2;     // the focus, and key events while it has that
  // Described to accessibility by its own semantics, never by its native view.
  static constexpr unsigned kOwnSemantics = 4;
};

// A view backed by a native view, which gets its properties, subscriptions, place and hidden
// state, and is a child of the nearest concrete ancestor's native view. When the native view
// cannot be made, the view works on without one.
class ConcreteView : public View, public NativeViewHost {
 public:
  ~ConcreteView() override;

  // Null before `OnCreate`, and for an unknown kind.
  NativeView* GetNativeView() const { return native_view_; }
  // Offers the key to the native view.
  bool HandleKeyEvent(const KeyEvent& event);

  ConcreteView* GetAncestorConcreteView() const;
  NativeView* GetAncestorNativeView() const;
  // The ancestor's native view and how many native views precede this one in it; {null, -1}
  // without one.
  std::pair<NativeView*, int> ComputeIndexInAncestorNativeView() const;
  // How many native views `view` puts directly into its concrete ancestor's.
  static int GetDescendantNativeViewChildCount(const View* view);
  // -1 when `child` is not a child of `parent`.
  static int IndexOfChild(const View* parent, const View* child);

  Variant GetInspectorInfo() const override;

  // NativeViewHost.
  void MarkNeedsMeasureAndLayout() override;
  void MarkNeedsDraw() override;
  void OnDispatchEvent(int64_t type, const Variant& params, Variant& result) override;

 protected:
  // Adopts `native_view`, which must outlive the view.
  ConcreteView(ConcreteViewContext* context, ViewTraits traits, NativeView* native_view,
               ModifierObject&& modifier, ZXEnvironmentObject environment);
  // Has a native view of the kind `type` made in `OnCreate`, and owns that.
  ConcreteView(ConcreteViewContext* context, ViewTraits traits, const char* type,
               ModifierObject&& modifier, ZXEnvironmentObject environment,
               unsigned flags = ConcreteViewFlags::kNone);

  // Called with `ConcreteViewFlags::kFocusable` only.
  virtual void OnFocusEvent(const FocusState& state);
  // Called with `ConcreteViewFlags::kPointerInput` only.
  virtual void OnPointerInput(PointerEvent& event, PointerEventPass pass, const ZXPSize& size);

  void OnCreate() override;
  void OnMount() override;
  void OnUnmount() override;
  bool PerformSubscribeEvent(int64_t id) override;
  bool PerformUnsubscribeEvent(int64_t id) override;
  bool PerformUpdateProperty(const std::string& name, const Variant& value) override;
  // Records where the native view is painted.
  void PerformDraw(Canvas& canvas, Rect rect) override;
  bool PerformDrawsWithin(Rect rect, const Rect& bounds) const override;
  // Nothing, at the origin, without a native view.
  std::optional<Rect> PerformDrawnArea(ZXPSize size) const override;
  void OnPlaced(const std::shared_ptr<LayoutCoordinates>& coordinates) override;
  void OnHiddenAggregated(bool hidden) override;

  ConcreteViewContext& concrete_context() const;
  // Lets go of the native view, which the view then no longer reaches.
  NativeView* ReleaseNativeView();

 private:
  // With the id of the view's semantics node, which the constructor above draws.
  ConcreteView(ConcreteViewContext* context, ViewTraits traits, const char* type,
               ModifierObject&& modifier, ZXEnvironmentObject environment, unsigned flags,
               int32_t semantics_id);
  // `modifier` with the elements that describe the native view and lead input to it. It runs
  // before `view` is constructed, so only the elements' callbacks may touch that.
  static ModifierObject ConcreteViewModifier(ModifierObject modifier, ConcreteView* view,
                                             ConcreteViewContext& context, unsigned flags,
                                             int32_t semantics_id);
  void CreateNativeView();
  void AdoptNativeView();
  void InsertNativeView();
  void SetNativeView(NativeView* native_view);

  // The context's native view, also kept here, where a measure or a draw reaches it from the
  // view's own cache line: a text's view fills one line of its pool, and its context four.
  NativeView* native_view_ = nullptr;
};

// A concrete view without children. Its native view decides its size, even beyond the constraints.
class LeafConcreteView : public ConcreteView {
 protected:
  LeafConcreteView(const char* type, ModifierObject&& modifier, ZXEnvironmentObject environment,
                   unsigned flags = ConcreteViewFlags::kNone);
  LeafConcreteView(LeafConcreteViewContext* context, const char* type, ModifierObject&& modifier,
                   ZXEnvironmentObject environment, unsigned flags = ConcreteViewFlags::kNone);
  LeafConcreteView(LeafConcreteViewContext* context, NativeView* native_view,
                   ModifierObject&& modifier, ZXEnvironmentObject environment);

  // The native view, which decides the size, lies in an allocation of its own that a long list
  // reaches in no order a cache can foresee.
  void ExpectMeasure() const final;
  MeasureResult PerformMeasure(Measurables* children, const Constraints& constraints) override;
  double PerformMeasureNegotiation(Measurables* children, NegotiationMode mode,
                                   double size) override;
};

// A concrete view whose content function builds its children. They lie over each other, and the
// view and its native view are as large as the largest.
class ContentableConcreteView : public ConcreteView {
 public:
  ~ContentableConcreteView() override;

 protected:
  ContentableConcreteView(const char* type, ModifierObject&& modifier,
                          std::function<void()> content, ZXEnvironmentObject environment);
  ContentableConcreteView(ContentableConcreteViewContext* context, const char* type,
                          ModifierObject&& modifier, std::function<void()> content,
                          ZXEnvironmentObject environment);
  ContentableConcreteView(ContentableConcreteViewContext* context, ViewTraits traits,
                          NativeView* native_view, ModifierObject&& modifier,
                          std::function<void()> content, ZXEnvironmentObject environment);

  void OnCreate() override;
  MeasureResult PerformMeasure(Measurables* children, const Constraints& constraints) override;
  double PerformMeasureNegotiation(Measurables* children, NegotiationMode mode,
                                   double size) override;

  // Runs the content function, then `OnContentConstructed`.
  virtual void ConstructContentView();
  virtual void OnContentConstructed() {}
  // Tells the native view its size.
  virtual void MeasureNativeView(double width, double height);
};

}  // namespace zxui

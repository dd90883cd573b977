#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/zxui/foundation/modifier/zx_modifier_element.h"
#include "framework/zxui/platform/Qt/zx_qt_abstract_view.h"

namespace zxui {

// The base of every kind of native widget. It routes the view's properties to the setters that the
// widget registers in its constructor, and handles hiding, the focus and "tooltip".
//
//   class Meter : public QWidget, public ZXQtView {
//    public:
//     Meter() : ZXQtView("app.meter") {
//       RegisterSetter("level", [this](const Variant* level) { SetLevel(level->AsDouble()); });
//     }
//   };
//   const bool kRegistered = RegisterQtViewKind<Meter>("app.meter");
//
// A kind that comes in large numbers shares one table of setters among its widgets instead, which
// costs a widget no heap: see `ShareSetters`.
class ZXQtView : public ZXQtAbstractView {
 public:
  // The value is never null.
  using Setter = std::function<void(const Variant* value)>;

  explicit ZXQtView(const char* type);
  ~ZXQtView() override;

  // A key without a setter is ignored.
  void SetProperties(const Variant& properties) override;
  void SetProperty(const std::string& key, const Variant& value) override;
  void SetHidden(bool hidden) override;

  const char* view_type() const { return view_type_.str().c_str(); }
  // The widget's address in decimal, which the first call also makes its Qt object name.
  const char* obj_name();

 protected:
  // Sets a property of `view`, which is the widget of the kind that shares the setter.
  using SharedSetter = void (*)(ZXQtView& view, const Variant& value);
  struct SharedSetterEntry {
    std::string_view key;
    SharedSetter set;
  };

  // Replaces an earlier setter of that key.
  void RegisterSetter(const std::string& key, Setter setter);
  // Routes the keys of `table`, which lives as long as the program, to its setters. A setter that
  // the widget registers for a key comes first.
  void ShareSetters(std::span<const SharedSetterEntry> table) { shared_setters_ = table; }
  // Anything but a string clears the tool tip.
  void SetTooltip(const Variant* value);
  // Has the widget repainted, wherever it is shown. Call it after a change to what `OnRender`
  // draws.
  void InvalidateWidget();

  bool DoRequestFocus() override;
  // Leaves the focus with the view root, so that keys keep reaching the tree.
  void DoClearFocus() override;

 private:
  Setter* FindSetter(std::string_view key);
  SharedSetter FindSharedSetter(std::string_view key) const;

  using OwnSetters = std::vector<std::pair<std::string, Setter>>;
  // Made for the first that the widget registers: a kind that comes in large numbers shares them.
  std::unique_ptr<OwnSetters> setters_;
  std::span<const SharedSetterEntry> shared_setters_;
  // One of a few kinds, each shared by many widgets, as element names are.
  ModifierElementName view_type_;
  std::unique_ptr<std::string> object_name_;  // Made by the first `obj_name`.
};

// A native widget that draws nothing and only receives what the platform sends: drops, tool tip
// requests, window drags.
class ZXQtOperationSupportView : public ZXQtView {
 public:
  using ZXQtView::ZXQtView;

 protected:
  void OnRender(QPainter*, const QRect&, const QPointF&) override {}
};

}  // namespace zxui

#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <unordered_map>

#include <QPointer>
#include <QWidget>

#include "framework/zxui/ui/window/zx_window_manager.h"

namespace zxui {

class ZXQtWindowHost;

// Carries window commands out on the `ZXQtWindowHost` around the widget that is registered under a
// handle. GUI thread only.
class ZXQtWindowManager final : public WindowManager {
 public:
  static ZXQtWindowManager* SharedInstance();

  // The `WindowStateBits` of a top-level widget.
  static int StatesOf(const QWidget& window);

  // The first widget stays. What was set for the handle before is dropped.
  void RegisterHandle(Handle handle, QWidget* widget);
  void UnregisterHandle(Handle handle);
  // Applies the attributes that have waited for the window, as far as it is in reach now.
  void FlushPendingAttributes(Handle handle);

  // WindowManager.
  void Show(Handle handle) override;
  void Hide(Handle handle) override;
  void Close(Handle handle) override;
  void BringToTop(Handle handle) override;
  void Activate(Handle handle) override;
  void Minimize(Handle handle) override;
  void Maximize(Handle handle) override;
  void FullScreen(Handle handle) override;
  void ShowNormal(Handle handle) override;
  void SetTitle(Handle handle, const std::string& title) override;
  void SetHasMinimizeButton(Handle handle, bool has) override;
  void SetHasMaximizeButton(Handle handle, bool has) override;
  void SetHasCloseButton(Handle handle, bool has) override;
  void SetFullSizeContent(Handle handle, bool full_size) override;
  void SetBackgroundColor(Handle handle, Color color) override;
  void SetBackgroundShape(Handle handle, Variant outline) override;
  void SetShadowColor(Handle handle, Color color) override;
  void SetShadowElevation(Handle handle, double elevation) override;
  void SetShadowMargin(Handle handle, const Rect& margin) override;
  void SetBorderColor(Handle handle, Color color) override;
  void SetBorderWidth(Handle handle, double width) override;
  void SetMinSize(Handle handle, const ZXPSize& size) override;
  void SetMaxSize(Handle handle, const ZXPSize& size) override;
  void Resize(Handle handle, const ZXPSize& size) override;
  void FitContent(Handle handle) override;
  void SetAutoFitContent(Handle handle, bool auto_fit) override;
  void SetResizable(Handle handle, bool resizable) override;
  void Move(Handle handle, const Point& position) override;
  void Align(Handle handle, WindowAlignment alignment, const Rect& rect) override;
  std::optional<int> GetStates(Handle handle) const override;
  std::optional<bool> IsVisible(Handle handle) const override;
  std::optional<bool> IsFocused(Handle handle) const override;
  std::optional<std::string> GetTitle(Handle handle) const override;
  std::optional<bool> HasMinimizeButton(Handle handle) const override;
  std::optional<bool> HasMaximizeButton(Handle handle) const override;
  std::optional<bool> HasCloseButton(Handle handle) const override;
  std::optional<bool> IsFullSizeContent(Handle handle) const override;
  std::optional<Color> GetBackgroundColor(Handle handle) const override;
  std::optional<ZXPSize> GetSize(Handle handle) const override;
  std::optional<ZXPSize> GetMinSize(Handle handle) const override;
  std::optional<ZXPSize> GetMaxSize(Handle handle) const override;
  std::optional<bool> IsAutoFitContent(Handle handle) const override;
  std::optional<bool> IsResizable(Handle handle) const override;
  std::optional<Point> GetPosition(Handle handle) const override;

 private:
  enum class Attribute : uint8_t;
  // What an operation needs of the window.
  enum class Needs : uint8_t { kHost, kNativeWindow };
  struct Change {
    Needs needs;
    std::function<void(ZXQtWindowHost&)> apply;
  };
  struct Registration {
    QPointer<QWidget> widget;
    std::map<Attribute, Change> pending_attributes;
  };

  // Null while the window is out of reach.
  ZXQtWindowHost* GetWindow(Handle handle, Needs needs) const;
  template <typename Action>
  void Command(Handle handle, Action action);
  // Applies `setter(host, value)`, now or once the window is in reach.
  template <typename Setter, typename Value>
  void Set(Handle handle, Attribute attribute, Needs needs, Setter setter, Value value);
  void ApplyOrKeep(Handle handle, Attribute attribute, Change change);
  template <typename T, typename Getter>
  std::optional<T> Query(Handle handle, Needs needs, Getter getter) const;

  std::unordered_map<Handle, Registration> windows_;
};

}  // namespace zxui

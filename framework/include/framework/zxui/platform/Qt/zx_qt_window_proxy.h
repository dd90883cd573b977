#pragma once

#include <cstdint>
#include <string>

#include <QRect>
#include <QString>

#include "base/variant.h"
#include "framework/zxui/foundation/graphics/geometry/zx_dp.h"
#include "framework/zxui/ui/window/zx_window_types.h"

class QScreen;
class QWidget;

namespace zxui {

enum class Brightness : uint32_t;

// The attributes of the top-level window that shows a view root. The window view and the window
// host write them; the view root, which implements the hooks, and the window placement read them.
// With `WindowFlag::kIgnoreScale`, sizes and the offset are set in native pixels and read back in
// logical ones. GUI thread only.
class ZXQtWindowProxy {
 public:
  virtual ~ZXQtWindowProxy();

  // Each of these sends the whole title style to the window, once there is one. A colour is "#"
  // and its ARGB value in hexadecimal.
  void SetTitle(const QString& title);
  void SetTitleColor(const QString& color);
  void SetTitleBarBackgroundColor(const QString& color);
  void SetWindowBackgroundColor(const QString& color);
  void SetTitleVisible(bool visible);
  void SetTitleMaxRestoreVisible(bool visible);
  void SetTitleMinVisible(bool visible);
  void SetTitleCloseVisible(bool visible);
  void SetTitleBarVisible(bool visible);
  void SetTopMost(bool top_most);
  void SetBecomeMainWindowEnable(bool enabled);
  // The height and the padding are no part of the title style and do not reach the window.
  void SetTitleBarHeight(const Dp& height);
  void SetTitleBarButtonsPaddingLeft(const Dp& padding);
  void RequestWindowTitleStyleUpdate();
  bool TitleMinVisible() const { return title_.min_visible; }

  // A valid size hint fixes the size at which the tree is measured.
  void SetMinSize(const QSize& size);
  void SetMaxSize(const QSize& size);
  void SetSizeHint(const QSize& size);
  // Replaces the limits in effect without telling the window.
  void SetSpecificConstraints(const QSize& min, const QSize& max);
  // The part of the window's size that is not available to the tree.
  void SetContentOffset(int x, int y) { content_offset_ = QSize(x, y); }
  const QSize& MinSize() const { return sizes_.min; }
  const QSize& MaxSize() const { return sizes_.max; }
  const QSize& SizeHint() const { return sizes_.hint; }
  // The constraints under which the tree is measured.
  QSize MinContentSize() const;
  QSize MaxContentSize() const;
  int MinWidth() const { return MinContentSize().width(); }
  int MinHeight() const { return MinContentSize().height(); }
  int MaxWidth() const { return MaxContentSize().width(); }
  int MaxHeight() const { return MaxContentSize().height(); }

  // A change of any of these asks the window to place itself again.
  void SetPositionStrategy(WindowPositionStrategy strategy);
  void SetAlignmentToParent(Qt::Alignment alignment);
  void SetUseSystemUiArea(bool use);
  void SetUseScreenCoordinates(bool use);
  void SetAdjustPositionOneshot(bool oneshot);
  void SetShowOnPrimaryScreen(bool show);
  void SetCustomAlignedRect(const QRect& rect);
  void SetOffsetToParent(const QPoint& offset);
  WindowPositionStrategy PositionStrategy() const { return position_strategy_; }
  Qt::Alignment AlignmentToParent() const { return alignment_; }
  bool UseSystemUiArea() const { return use_system_ui_area_; }
  bool UseScreenCoordinates() const { return use_screen_coordinates_; }
  bool AdjustPositionOneshot() const { return adjust_position_oneshot_; }
  bool ShowOnPrimaryScreen() const { return show_on_primary_screen_; }
  const QRect& CustomAlignedRect() const { return custom_aligned_rect_; }
  QPoint OffsetToParent() const;
  // The offset as it was set, taken as native pixels and turned into a logical screen point.
  QPoint QPointFromNative() const;
  // Whether an aligned position is held while the window's size settles.
  bool ShouldContinuouslyAdjustAlignedPosition() const;

  void SetAboveSource(bool above) { above_source_ = above; }
  bool AboveSource() const { return above_source_; }
  void SetCenterToScheme(const std::string& scheme) { center_to_scheme_ = scheme; }
  const std::string& CenterToScheme() const { return center_to_scheme_; }
  void SetBrightness(Brightness brightness) { brightness_ = brightness; }
  Brightness brightness() const { return brightness_; }

  void SetResizable(bool resizable);
  bool Resizable() const { return resizable_; }
  void SetMovable(bool movable);
  bool Movable() const { return movable_; }

  void SetWindowShadowType(zxui::WindowShadowType type);
  void SetWindowShadowOffset(int x, int y) { shadow_offset_ = QPoint(x, y); }
  // Each spread is limited to 0..32.
  void SetWindowShadowSpread(int x, int y);
  zxui::WindowShadowType WindowShadowType() const;
  bool HasCustomShadowSpread() const;
  int WindowHorizontalShadowOffset() const { return shadow_offset_.x(); }
  int WindowVerticalShadowOffset() const { return shadow_offset_.y(); }
  int WindowHorizontalShadowSpread() const { return shadow_spread_.x(); }
  int WindowVerticalShadowSpread() const { return shadow_spread_.y(); }

  // Takes the bits of `WindowFlag`.
  void SetInitWindowFlags(uint32_t flags);
  uint32_t InitWindowFlags() const { return flags_.bits(); }
  Qt::WindowFlags InitQtWindowFlags() const;
  bool ShouldIgnoreScale() const { return flags_.Has(WindowFlag::kIgnoreScale); }
  // The owner calls this when the scale of its screen has changed.
  void InvokeScaleChanged();

  // A request stays pending until the owner has carried it out.
  void RequestWindowState(WindowStateRequest request);
  void MarkWindowStateRequestConsumed() { requested_state_ = WindowStateRequest::None; }
  WindowStateRequest LastRequestedState() const { return requested_state_; }

  // Whether the owner sits in a window other than itself.
  virtual bool IsWindowReady() const = 0;
  virtual void OnSizeParametersChanged(bool size_hint_changed) = 0;
  virtual void OnPositionParametersChanged() = 0;
  virtual void OnResizabilityChanged() = 0;
  virtual void OnMovabilityChanged() = 0;
  virtual void OnWindowStateRequested(WindowStateRequest request) = 0;
  virtual void OnWindowTitleStyleUpdateRequested(Variant&& style) = 0;
  virtual QScreen* CurrenScreen() const = 0;
  virtual QWidget* CurrentWindow() const = 0;
  virtual double CurrentScreenScale() const = 0;
  // While this holds, the tree is measured within the cached size instead of the window's limits.
  virtual bool UseMeasuredCache() const = 0;
  virtual int CachedWidth() const = 0;
  virtual int CachedHeight() const = 0;
  // For whoever set the brightness; the proxy does not call it.
  virtual void OnBrightnessUpdate() = 0;

 private:
  struct Sizes {
    QSize min;
    QSize max;
    QSize hint;
  };

  struct TitleStyle {
    Variant ToVariant() const;

    QString text;
    QString color;
    QString bar_color;
    QString window_color;
    bool visible = false;
    bool max_restore_visible = true;
    bool min_visible = true;
    bool close_visible = true;
    bool top_most = false;
    // Given by no call yet, or given off or on.
    enum class Setting : uint8_t { kUnset, kOff, kOn };
    Setting pending_bar_visible = Setting::kUnset;
    Setting become_main_window = Setting::kUnset;
  };

  template <typename Field, typename Value>
  void SetTitleAttribute(Field& field, const Value& value);
  template <typename T>
  void SetPositionAttribute(T& field, const T& value);
  QSize ToLogicalSize(const QSize& given) const;
  void DoNoScale();
  QSize LessContentOffset(const QSize& size) const;

  WindowStateRequest requested_state_ = WindowStateRequest::None;
  WindowFlags flags_;
  TitleStyle title_;
  Brightness brightness_{};

  Sizes given_sizes_;
  Sizes sizes_;
  QSize content_offset_{0, 0};
  bool resizable_ = true;
  bool movable_ = true;

  WindowPositionStrategy position_strategy_ = WindowPositionStrategy::kDefault;
  Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignTop;
  QPoint given_offset_;
  QPoint offset_;
  QRect custom_aligned_rect_;
  std::string center_to_scheme_;
  bool use_system_ui_area_ = false;
  bool use_screen_coordinates_ = false;
  bool adjust_position_oneshot_ = false;
  bool show_on_primary_screen_ = false;
  bool above_source_ = false;

  zxui::WindowShadowType shadow_type_ = zxui::WindowShadowType::kBuiltInRoundRectShadow;
  QPoint shadow_spread_;
  QPoint shadow_offset_;
};

}  // namespace zxui

#include "framework/zxui/platform/Qt/zx_qt_view.h"

#include <algorithm>

#include <QWidget>

#include "base/log.h"
#include "framework/zxui/platform/Qt/zx_qt_view_root.h"
#include "zxui/platform/Qt/src/runtime/zx_qt_accessible_node.h"

namespace zxui {

namespace {

constexpr std::string_view kTooltipKey = "tooltip";

}  // namespace

ZXQtView::ZXQtView(const char* type) : view_type_(type ? type : "") {}

ZXQtView::~ZXQtView() = default;

ZXQtView::Setter* ZXQtView::FindSetter(std::string_view key) {
  if (!setters_) return nullptr;
  const auto entry = std::ranges::find(*setters_, key, &OwnSetters::value_type::first);
  return entry == setters_->end() ? nullptr : &entry->second;
}

ZXQtView::SharedSetter ZXQtView::FindSharedSetter(std::string_view key) const {
  const auto entry = std::ranges::find(shared_setters_, key, &SharedSetterEntry::key);
  return entry == shared_setters_.end() ? nullptr : entry->set;
}

void ZXQtView::RegisterSetter(const std::string& key, Setter setter) {
  if (Setter* earlier = FindSetter(key)) {
    *earlier = std::move(setter);
  } else {
    if (!setters_) setters_ = std::make_unique<OwnSetters>();
    setters_->emplace_back(key, std::move(setter));
  }
}

void ZXQtView::SetProperties(const Variant& properties) {
  if (!properties.IsMap()) KLOG(kError) << "properties must be a map!";
  for (const auto& [key, value] : properties.AsMap()) SetProperty(key, value);
}

void ZXQtView::SetProperty(const std::string& key, const Variant& value) {
  if (const Setter* setter = FindSetter(key)) {
    if (!*setter) return;
    RepaintWhereShown();
    Setter{*setter}(&value);
  } else if (const SharedSetter shared = FindSharedSetter(key)) {
    RepaintWhereShown();
    shared(*this, value);
  } else if (key == kTooltipKey) {
    // Every widget has a tool tip, and few are given one: it is found last.
    RepaintWhereShown();
    SetTooltip(&value);
  }
}

void ZXQtView::SetHidden(bool hidden) {
  QWidget* widget = AsQWidget();
  // Showing a widget without a parent would open a window.
  if (!hidden && !widget->parentWidget()) return;
  widget->setHidden(hidden);
  widget->setProperty(kHiddenProperty, hidden);
  // Clearing a property that was never set changes nothing, and Qt would look for its name among
  // all the widget's declared ones first.
  if (!hidden && widget->dynamicPropertyNames().contains(kRemovedHiddenProperty)) {
    widget->setProperty(kRemovedHiddenProperty, {});
  }
}

void ZXQtView::SetTooltip(const Variant* value) {
  AsQWidget()->setToolTip(QString::fromUtf8(value ? value->AsCStr() : ""));
}

// Through the layer: under a transform, the widget is not shown where its geometry lies.
void ZXQtView::InvalidateWidget() {
  MarkNeedsDraw();
  RepaintLayer();
}

const char* ZXQtView::obj_name() {
  if (!object_name_) {
    object_name_ =
        std::make_unique<std::string>(std::to_string(reinterpret_cast<uintptr_t>(AsQWidget())));
    AsQWidget()->setObjectName(QString::fromStdString(*object_name_));
  }
  return object_name_->c_str();
}

bool ZXQtView::DoRequestFocus() {
  AsQWidget()->setFocus();
  return AsQWidget()->hasFocus();
}

void ZXQtView::DoClearFocus() {
  AsQWidget()->clearFocus();
  ZXQtViewRoot* root = ZXQtViewRoot::Enclosing(AsQWidget());
  if (!root) {
    KLOG(kError) << "root not found, please check!";
  } else if (!root->hasFocus()) {
    // A reader would take the root's focus for a move into the window, and say its name before
    // each control that the keys go on to. A root that no reader has asked for has no interface.
    auto* accessible = dynamic_cast<ZXQtAccessibleNodeRoot*>(root->AccessibleInterface());
    if (accessible) {
      accessible->TakeKeysQuietly();
    } else {
      root->setFocus();
    }
  }
}

}  // namespace zxui

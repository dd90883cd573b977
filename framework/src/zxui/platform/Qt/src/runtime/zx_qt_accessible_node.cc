#include "zxui/platform/Qt/src/runtime/zx_qt_accessible_node.h"

#include <algorithm>
#include <ranges>
#include <unordered_set>

#include "base/log.h"
#include "framework/zxui/foundation/modifier/zx_semantics_properties.h"
#include "framework/zxui/foundation/view/zx_view_root.h"
#include "framework/zxui/platform/Qt/zx_qt_view_root.h"

namespace {

using zxui::SemanticsAction;
using zxui::SemanticsRole;
namespace key = zxui::semantics_key;

QRect RectOf(const Variant& entry) {
  const Variant& bounds = entry.Get("bounds");
  const double left = bounds.GetDouble("left");
  const double top = bounds.GetDouble("top");
  return {qRound(left), qRound(top), qRound(bounds.GetDouble("right") - left),
          qRound(bounds.GetDouble("bottom") - top)};
}

bool IsShown(const Variant& entry) {
  return entry.Get("properties").GetBoolean("visible", true) && RectOf(entry).isValid();
}

QAccessible::Role ToQtRole(SemanticsRole role, bool clickable) {
  switch (role) {
    case SemanticsRole::kText:
      return QAccessible::StaticText;
    case SemanticsRole::kButton:
      return QAccessible::Button;
    case SemanticsRole::kCheckBox:
    case SemanticsRole::kSwitch:
      return QAccessible::CheckBox;
    case SemanticsRole::kImage:
      return QAccessible::Graphic;
    case SemanticsRole::kRadioButton:
      return QAccessible::RadioButton;
    case SemanticsRole::kTextField:
      return QAccessible::EditableText;
    case SemanticsRole::kProgressBar:
      return QAccessible::ProgressBar;
    case SemanticsRole::kAlert:
      return QAccessible::AlertMessage;
    default:
      // Qt's own "no role" reads as an invalid node.
      return clickable ? QAccessible::Button : QAccessible::Grouping;
  }
}

// Controls whose content is their label, as that of a button.
bool IsNamedByContent(QAccessible::Role role) {
  return role == QAccessible::Button || role == QAccessible::CheckBox ||
         role == QAccessible::RadioButton;
}

}  // namespace

ZXQtAccessibleChildren::~ZXQtAccessibleChildren() {
  for (ZXQtAccessibleNode* node : nodes_) node->Release();
}

void ZXQtAccessibleChildren::Merge(const Variant& entries, QWidget* host,
                                   QAccessibleInterface* parent, const QRect& viewport) {
  // The nodes follow the entries' order, which is the order a reader reads them in.
  std::vector<ZXQtAccessibleNode*> ordered;
  std::unordered_set<uint64_t> present;
  for (const Variant& entry : entries.AsArray()) {
    const uint64_t id = entry.GetUint64("id");
    if (!present.insert(id).second) continue;
    if (const auto known = nodes_by_id_.find(id); known != nodes_by_id_.end()) {
      known->second->Update(entry, viewport);
      ordered.push_back(known->second);
    } else if (IsShown(entry)) {
      ordered.push_back(nodes_by_id_[id] = new ZXQtAccessibleNode(entry, host, parent, viewport));
    }
  }

  for (ZXQtAccessibleNode* node : nodes_) {
    if (present.contains(node->semantics_id())) continue;
    nodes_by_id_.erase(node->semantics_id());
    node->Release();
  }
  nodes_ = std::move(ordered);
}

QAccessibleInterface* ZXQtAccessibleChildren::At(int index) const {
  return index >= 0 && index < Count() ? nodes_[index] : nullptr;
}

int ZXQtAccessibleChildren::IndexOf(const QAccessibleInterface* node) const {
  const auto found = std::ranges::find(nodes_, node);
  return found == nodes_.end() ? -1 : static_cast<int>(found - nodes_.begin());
}

QAccessibleInterface* ZXQtAccessibleChildren::At(const QPoint& screen_point) const {
  for (ZXQtAccessibleNode* node : nodes_ | std::views::reverse) {
    if (node->isValid() && !node->state().invisible && node->rect().contains(screen_point)) {
      return node;
    }
  }
  return nullptr;
}

QAccessibleInterface* ZXQtAccessibleChildren::Focused() const {
  for (ZXQtAccessibleNode* node : nodes_) {
    if (node->state().focused) return node;
    if (QAccessibleInterface* focused = node->focusChild()) return focused;
  }
  return nullptr;
}

ZXQtAccessibleNode::ZXQtAccessibleNode(const Variant& entry, QWidget* host,
                                       QAccessibleInterface* parent, const QRect& viewport)
    : semantics_id_(entry.GetUint64("id")),
      host_(host),
      anchor_(new QObject(host)),
      parent_(parent) {
  QAccessible::registerAccessibleInterface(this);
  Update(entry, viewport, /*first=*/true);
}

void ZXQtAccessibleNode::Release() { delete anchor_.data(); }

void ZXQtAccessibleNode::Update(const Variant& entry, const QRect& viewport, bool first) {
  if (!entry.Has("bounds")) KLOG(kError) << "node bound is null";
  rect_ = RectOf(entry);
  const Variant& properties = entry.Get("properties");
  role_ = ToQtRole(properties.Get(key::kRole).AsEnum<SemanticsRole>(),
                   properties.GetBoolean(key::kClickable));
  if (role_ == QAccessible::EditableText) {
    if (!field_text_) field_text_ = std::make_unique<zxui::ZXQtAccessibleFieldText>(this, anchor_);
    field_text_->Attach(host_, rect_);
  }
  // The children first, since a control may take its name from them.
  children_.Merge(entry.Get("children"), host_, this, viewport);
  UpdateTexts(properties);
  const bool in_view = properties.GetBoolean(key::kShowing, true) && rect_.intersects(viewport);
  UpdateState(properties, IsShown(entry), in_view, /*announce=*/!first);
  UpdateRange(properties, /*announce=*/!first);
}

void ZXQtAccessibleNode::UpdateTexts(const Variant& properties) {
  const auto take = [&](QAccessible::Text kind, std::string_view key) {
    if (properties.Has(key)) setText(kind, QString::fromUtf8(properties.GetCStr(key)));
  };
  if (role_ == QAccessible::EditableText) {
    // What a field holds is its value; its placeholder names it.
    take(QAccessible::Value, key::kText);
    take(QAccessible::Name, key::kContentDescription);
  } else if (properties.Has(key::kText) || properties.Has(key::kContentDescription)) {
    take(QAccessible::Name, properties.Has(key::kText) ? key::kText : key::kContentDescription);
  } else if (IsNamedByContent(role_)) {
    setText(QAccessible::Name, NameFromContent());
  }
  take(QAccessible::DebugDescription, key::kTagName);
  take(QAccessible::Description, key::kContentDescription);
}

QString ZXQtAccessibleNode::NameFromContent() const {
  QStringList names;
  for (const ZXQtAccessibleNode* node : children_.nodes()) {
    if (node->state_.invisible) continue;
    const QString name = node->text(QAccessible::Name);
    if (!name.isEmpty()) names << name;
  }
  return names.join(u' ');
}

void ZXQtAccessibleNode::UpdateState(const Variant& properties, bool shown, bool in_view,
                                     bool announce) {
  const QAccessible::State old = state_;
  state_.checkable = properties.GetBoolean(key::kCheckable);
  state_.checked = properties.GetBoolean(key::kChecked);
  state_.invisible = !shown;
  state_.offscreen = !in_view;
  state_.focused = properties.GetBoolean(key::kFocused);
  state_.focusable = properties.GetBoolean(key::kFocusable);
  state_.disabled = !properties.GetBoolean(key::kEnabled, true);
  state_.editable = role_ == QAccessible::EditableText;
  state_.passwordEdit = field_text_ && field_text_->IsPassword();
  scrollable_ = properties.GetBoolean(key::kScrollable);
  clickable_ = properties.GetBoolean(key::kClickable);
  if (!announce) {
    // A node that comes focused, as the first control of an alert does, says so once the tree
    // around it is in place.
    if (state_.focused) {
      QMetaObject::invokeMethod(
          anchor_,
          [this] {
            if (state_.focused) Announce(QAccessible::Focus);
          },
          Qt::QueuedConnection);
    }
    return;
  }

  // The event names the states that changed, whichever way they went.
  QAccessible::State changed;
  changed.checkable = state_.checkable != old.checkable;
  changed.checked = state_.checked != old.checked;
  changed.invisible = state_.invisible != old.invisible;
  changed.offscreen = state_.offscreen != old.offscreen;
  changed.disabled = state_.disabled != old.disabled;
  if (changed != QAccessible::State()) {
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
  }
  if (state_.focused && !old.focused) Announce(QAccessible::Focus);
}

void ZXQtAccessibleNode::UpdateRange(const Variant& properties, bool announce) {
  const Variant& range = properties.Get(key::kRange);
  has_range_ = range.IsMap();
  const double value = range.GetDouble(key::kRangeValue);
  maximum_ = range.GetDouble(key::kRangeMax);
  if (std::exchange(value_, value) == value || !announce) return;
  QAccessibleValueChangeEvent event(this, value);
  QAccessible::updateAccessibility(&event);
}

void ZXQtAccessibleNode::Announce(QAccessible::Event type) {
  QAccessibleEvent event(this, type);
  QAccessible::updateAccessibility(&event);
}

void ZXQtAccessibleNode::setText(QAccessible::Text kind, const QString& text) {
  // Only a change is news: most updates come for other nodes.
  const auto known = texts_.find(kind);
  if (known != texts_.end() && *known == text) return;
  texts_[kind] = text;
  if (text.isEmpty()) return;
  if (kind == QAccessible::Name) Announce(QAccessible::NameChanged);
  if (kind == QAccessible::Description) Announce(QAccessible::DescriptionChanged);
}

QRect ZXQtAccessibleNode::rect() const {
  return host_ ? rect_.translated(host_->mapToGlobal(QPoint())) : rect_;
}

void* ZXQtAccessibleNode::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TextInterface && field_text_) {
    return static_cast<QAccessibleTextInterface*>(field_text_.get());
  }
  if (type == QAccessible::EditableTextInterface && field_text_) {
    return static_cast<QAccessibleEditableTextInterface*>(field_text_.get());
  }
  if (type == QAccessible::ValueInterface && has_range_) {
    return static_cast<QAccessibleValueInterface*>(this);
  }
  if (type == QAccessible::ActionInterface && (scrollable_ || !actionNames().isEmpty())) {
    return static_cast<QAccessibleActionInterface*>(this);
  }
  return nullptr;
}

QStringList ZXQtAccessibleNode::actionNames() const {
  QStringList names;
  // A press is what the confirm key does to the focused node, so it needs the focus.
  if (clickable_ && state_.focusable && !state_.disabled) names << pressAction();
  if (state_.focusable && !state_.disabled) names << setFocusAction();
  return names;
}

QString ZXQtAccessibleNode::localizedActionDescription(const QString&) const {
  return text(QAccessible::Description);
}

void ZXQtAccessibleNode::doAction(const QString& name) {
  if (!actionNames().contains(name)) return;
  auto* root = qobject_cast<zxui::ZXQtViewRoot*>(host_.data());
  if (!root || !root->view_root()) return;
  const SemanticsAction action =
      name == pressAction() ? SemanticsAction::kPress : SemanticsAction::kFocus;
  // A press may free the tree, and this node with it.
  const auto id = static_cast<int64_t>(semantics_id_);
  if (!root->view_root()->PerformSemanticsAction(id, action)) {
    KLOG(kWarning) << "the node " << id << " refused the action " << name.toStdString();
  }
}

ZXQtAccessibleNodeRoot::ZXQtAccessibleNodeRoot(QWidget* host)
    : QAccessibleWidget(host, QAccessible::Client) {}

void ZXQtAccessibleNodeRoot::TakeKeysQuietly() {
  const QPointer<QWidget> host = widget();
  if (!host) return;
  taking_keys_ = true;
  host->setFocus();
  // The focus handlers may have closed the root, and this interface with it.
  if (host) taking_keys_ = false;
}

QString ZXQtAccessibleNodeRoot::text(QAccessible::Text kind) const {
  // A reader says the root's name when the focus rests on it, so it is the window's title
  // unless the client named it.
  if (kind == QAccessible::Name && widget() && widget()->accessibleName().isEmpty()) {
    return widget()->window()->windowTitle();
  }
  return QAccessibleWidget::text(kind);
}

QAccessibleInterface* ZXQtAccessibleNodeRoot::focusChild() const {
  QAccessibleInterface* node = children_.Focused();
  return node ? node : QAccessibleWidget::focusChild();
}

QAccessibleInterface* ZXQtAccessibleNodeRoot::childAt(int x, int y) const {
  const QPoint point(x, y);
  QAccessibleInterface* node = widget() && rect().contains(point) ? children_.At(point) : nullptr;
  return node ? node : QAccessibleWidget::childAt(x, y);
}

#include "zxui/platform/Qt/src/runtime/zx_qt_accessible_node.h"

#include <algorithm>
#include <ranges>
#include <unordered_set>

#include "base/log.h"
#include "framework/zxui/foundation/modifier/zx_semantics_properties.h"

namespace {

using zxui::SemanticsRole;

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

QAccessible::Role ToQtRole(SemanticsRole role) {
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
    default:
      return QAccessible::NoRole;
  }
}

}  // namespace

ZXQtAccessibleChildren::~ZXQtAccessibleChildren() {
  for (ZXQtAccessibleNode* node : nodes_) node->Release();
}

void ZXQtAccessibleChildren::Merge(const Variant& entries, QWidget* host,
                                   QAccessibleInterface* parent) {
  std::unordered_set<uint64_t> present;
  for (const Variant& entry : entries.AsArray()) {
    const uint64_t id = entry.GetUint64("id");
    present.insert(id);
    if (const auto known = nodes_by_id_.find(id); known != nodes_by_id_.end()) {
      known->second->Update(entry);
    } else if (IsShown(entry)) {
      nodes_by_id_[id] = nodes_.emplace_back(new ZXQtAccessibleNode(entry, host, parent));
    }
  }

  const auto gone = std::ranges::stable_partition(nodes_, [&](const ZXQtAccessibleNode* node) {
    return present.contains(node->semantics_id());
  });
  const std::vector<ZXQtAccessibleNode*> released(gone.begin(), gone.end());
  nodes_.erase(gone.begin(), gone.end());
  for (ZXQtAccessibleNode* node : released) {
    nodes_by_id_.erase(node->semantics_id());
    node->Release();
  }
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
                                       QAccessibleInterface* parent)
    : semantics_id_(entry.GetUint64("id")),
      host_(host),
      anchor_(new QObject(host)),
      parent_(parent) {
  QAccessible::registerAccessibleInterface(this);
  Update(entry, /*first=*/true);
}

void ZXQtAccessibleNode::Release() { delete anchor_.data(); }

void ZXQtAccessibleNode::Update(const Variant& entry, bool first) {
  if (!entry.Has("bounds")) KLOG(kError) << "node bound is null";
  rect_ = RectOf(entry);
  const Variant& properties = entry.Get("properties");
  UpdateTexts(properties);
  role_ = ToQtRole(properties.Get("role").AsEnum<SemanticsRole>());
  UpdateState(properties, /*announce=*/!first);
  children_.Merge(entry.Get("children"), host_, this);
}

void ZXQtAccessibleNode::UpdateTexts(const Variant& properties) {
  const auto take = [&](QAccessible::Text kind, std::string_view key) {
    if (properties.Has(key)) setText(kind, QString::fromUtf8(properties.GetCStr(key)));
  };
  take(QAccessible::Name, properties.Has("text") ? "text" : "content_description");
  take(QAccessible::DebugDescription, "tag_name");
  take(QAccessible::Description, "content_description");
}

void ZXQtAccessibleNode::UpdateState(const Variant& properties, bool announce) {
  const QAccessible::State old = state_;
  state_.checkable = properties.GetBoolean("checkable");
  state_.checked = properties.GetBoolean("checked");
  state_.invisible = !properties.GetBoolean("visible", true);
  state_.focused = properties.GetBoolean("focused");
  has_actions_ = properties.GetBoolean("scrollable") || properties.GetBoolean("clickable");
  if (!announce) return;

  if (state_.checkable != old.checkable || state_.checked != old.checked ||
      state_.invisible != old.invisible) {
    QAccessibleStateChangeEvent event(this, state_);
    QAccessible::updateAccessibility(&event);
  }
  if (state_.focused && !old.focused) Announce(QAccessible::Focus);
}

void ZXQtAccessibleNode::Announce(QAccessible::Event type) {
  QAccessibleEvent event(this, type);
  QAccessible::updateAccessibility(&event);
}

QAccessibleInterface* ZXQtAccessibleNode::child(int index) const {
  return index >= 0 && index < childCount() ? children_.nodes()[index] : nullptr;
}

int ZXQtAccessibleNode::indexOfChild(const QAccessibleInterface* child) const {
  const auto& nodes = children_.nodes();
  const auto found = std::find(nodes.begin(), nodes.end(), child);
  return found == nodes.end() ? -1 : static_cast<int>(found - nodes.begin());
}

void ZXQtAccessibleNode::setText(QAccessible::Text kind, const QString& text) {
  texts_[kind] = text;
  if (text.isEmpty()) return;
  if (kind == QAccessible::Name) Announce(QAccessible::NameChanged);
  if (kind == QAccessible::Description) Announce(QAccessible::DescriptionChanged);
}

QRect ZXQtAccessibleNode::rect() const {
  return host_ ? rect_.translated(host_->mapToGlobal(QPoint())) : rect_;
}

void* ZXQtAccessibleNode::interface_cast(QAccessible::InterfaceType type) {
  if (type != QAccessible::ActionInterface || !has_actions_) return nullptr;
  return static_cast<QAccessibleActionInterface*>(this);
}

QString ZXQtAccessibleNode::localizedActionDescription(const QString&) const {
  return text(QAccessible::Description);
}

void ZXQtAccessibleNode::doAction(const QString&) { KLOG(kError) << "no impl"; }

ZXQtAccessibleNodeRoot::ZXQtAccessibleNodeRoot(QWidget* host)
    : QAccessibleWidget(host, QAccessible::Client, QStringLiteral("ZXViewRoot")) {}

QAccessibleInterface* ZXQtAccessibleNodeRoot::focusChild() const {
  QAccessibleInterface* node = children_.Focused();
  return node ? node : QAccessibleWidget::focusChild();
}

QAccessibleInterface* ZXQtAccessibleNodeRoot::childAt(int x, int y) const {
  const QPoint point(x, y);
  QAccessibleInterface* node = widget() && rect().contains(point) ? children_.At(point) : nullptr;
  return node ? node : QAccessibleWidget::childAt(x, y);
}

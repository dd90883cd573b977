#include "examples/desktop_user.h"

#include <optional>
#include <stdexcept>

#include <QApplication>
#include <QTest>
#include <QWindow>

#include "framework/zxui/foundation/modifier/zx_semantics_properties.h"
#include "framework/zxui/foundation/view/zx_view_root.h"
#include "framework/zxui/platform/Qt/zx_qt_view_root.h"
#include "support/qt/desktop.h"

namespace kelmar::test {
namespace {

constexpr int kFrameMs = 16;
constexpr int kWaitLimitMs = 30000;
// Longer than that of a double click.
constexpr int kPauseMs = 500;

struct Place {
  QWidget* window = nullptr;
  QPoint center;
};

std::optional<zxui::Rect> BoundsOf(const std::string& text, const Variant& node) {
  const Variant& properties = node["properties"];
  if (!properties.GetBoolean(zxui::semantics_key::kVisible, true)) return std::nullopt;
  const auto bounds = zxui::Rect::From(node["bounds"]);
  if (properties.GetString(zxui::semantics_key::kText) == text && !bounds.isEmpty()) return bounds;
  for (const Variant& child : node["children"].AsArray()) {
    if (const auto found = BoundsOf(text, child)) return found;
  }
  return std::nullopt;
}

Place Find(const std::string& text) {
  for (QWidget* widget : QApplication::allWidgets()) {
    const auto* root = dynamic_cast<zxui::ZXQtViewRoot*>(widget);
    if (!root || !root->isVisible() || !root->view_root()) continue;
    QWidget* window = root->window();
    if (!window->windowHandle()->isExposed()) continue;
    if (const auto bounds = BoundsOf(text, root->view_root()->GetSemanticsTree())) {
      return {window, root->mapTo(window, QPointF(bounds->CenterX(), bounds->CenterY()).toPoint())};
    }
  }
  return {};
}

}  // namespace

void DesktopUser::Pass(int msec) {
  for (; msec > 0; msec -= kFrameMs) {
    clock_.Advance(kFrameMs);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }
}

bool DesktopUser::WaitUntil(const std::function<bool()>& condition) {
  return QTest::qWaitFor(
      [&] {
        Pass(kFrameMs);
        return condition();
      },
      kWaitLimitMs);
}

bool DesktopUser::Sees(const std::string& text) {
  return WaitUntil([&] { return WindowOf(text) != nullptr; });
}

bool DesktopUser::NoLongerSees(const std::string& text) {
  return WaitUntil([&] { return WindowOf(text) == nullptr; });
}

QWidget* DesktopUser::WindowOf(const std::string& text) { return Find(text).window; }

void DesktopUser::PointAt(const std::string& text) {
  // Over again until it holds, since the window manager may still be placing the window.
  const bool arrived = WaitUntil([&] {
    const auto [window, center] = Find(text);
    if (!window) return false;
    if (QCursor::pos() == window->mapToGlobal(center)) return true;
    RunXdotool({"mousemove", "--window", QString::number(window->winId()),
                QString::number(center.x()), QString::number(center.y())});
    return false;
  });
  if (!arrived) throw std::runtime_error("cannot point at \"" + text + "\"");
}

void DesktopUser::Click(const std::string& text) {
  Pass(kPauseMs);
  PointAt(text);
  RunXdotool({"click", "1"});
}

void DesktopUser::Type(const QString& text) { RunXdotool({"type", text}); }

void DesktopUser::TurnWheelDown(int steps) {
  RunXdotool({"click", "--repeat", QString::number(steps), "--delay", "1", "5"});
}

}  // namespace kelmar::test

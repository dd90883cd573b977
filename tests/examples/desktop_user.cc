/*
 * Sends mouse and key input to the process's own windows through xdotool, and reads the result
 * back from the semantics trees of the view roots on show. Each lookup fetches the trees afresh,
 * so nothing found is kept between calls. Waiting goes through Pass, which moves the manual clock
 * and runs Qt's events; without it neither the input nor the frames that follow it would be
 * handled.
 */
#include "examples/desktop_user.h"

#include <algorithm>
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
// Semantics catch up with the views at most this long after a change.
constexpr int kSemanticsMs = 150;

struct Place {
  QWidget* window = nullptr;
  QPoint center;
};

// Depth first, so a parent that matches wins over its children. An invisible node hides its whole
// subtree, while a match with empty bounds is passed over and the search goes on below it.
std::optional<zxui::Rect> BoundsOf(const std::string& text, const Variant& node) {
  const Variant& properties = node["properties"];
  if (!properties.GetBoolean(zxui::semantics_key::kVisible, true)) return std::nullopt;
  const auto bounds = zxui::Rect::From(node["bounds"]);
  // A field shows its placeholder, which its node holds as its description.
  const bool shows = properties.GetString(zxui::semantics_key::kText) == text ||
                     properties.GetString(zxui::semantics_key::kContentDescription) == text;
  if (shows && !bounds.isEmpty()) return bounds;
  for (const Variant& child : node["children"].AsArray()) {
    if (const auto found = BoundsOf(text, child)) return found;
  }
  return std::nullopt;
}

// A node's own text wins over its description, and either one over its children. Otherwise the
// children's texts are joined: "Clicks:" and "0" give "Clicks: 0", and a child without text adds
// no space.
std::string TextsIn(const Variant& node) {
  namespace key = zxui::semantics_key;
  for (const char* own : {key::kText, key::kContentDescription}) {
    if (std::string text = node["properties"].GetString(own); !text.empty()) return text;
  }
  std::string texts;
  for (const Variant& child : node["children"].AsArray()) {
    const std::string text = TextsIn(child);
    if (!text.empty()) texts += (texts.empty() ? "" : " ") + text;
  }
  return texts;
}

// The result points into `node`, so the caller must keep the tree alive while using it.
const Variant* FocusedIn(const Variant& node) {
  if (node["properties"].GetBoolean(zxui::semantics_key::kFocused)) return &node;
  for (const Variant& child : node["children"].AsArray()) {
    if (const Variant* found = FocusedIn(child)) return found;
  }
  return nullptr;
}

// Goes on until `visit` returns true. The roots come in the order in which Qt lists its widgets,
// not by stacking.
template <typename Visit>
void ForEachShownRoot(const Visit& visit) {
  for (QWidget* widget : QApplication::allWidgets()) {
    auto* root = dynamic_cast<zxui::ZXQtViewRoot*>(widget);
    if (!root || !root->isVisible() || !root->view_root()) continue;
    // A visible widget may belong to a window that is not on the screen yet. The visibility test
    // comes first, as a window never shown may have no handle.
    if (!root->window()->windowHandle()->isExposed()) continue;
    if (visit(*root)) return;
  }
}

Place Find(const std::string& text) {
  Place place;
  ForEachShownRoot([&](zxui::ZXQtViewRoot& root) {
    const auto bounds = BoundsOf(text, root.view_root()->GetSemanticsTree());
    if (!bounds) return false;
    place.window = root.window();
    // The bounds are relative to the root, but xdotool is given a point relative to the window.
    place.center =
        root.mapTo(place.window, QPointF(bounds->CenterX(), bounds->CenterY()).toPoint());
    return true;
  });
  return place;
}

}  // namespace

// Rounds up to whole frames: 500 ms make 32 frames, or 512 ms on the clock. Zero or less does
// nothing.
void DesktopUser::Pass(int msec) {
  for (; msec > 0; msec -= kFrameMs) {
    clock_.Advance(kFrameMs);
    // processEvents alone does not carry out deleteLater here, so closed widgets would linger.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }
}

// The limit is in real time, while the clock moves one frame per check, even if the condition
// holds at once.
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
    // Success needs a round that finds the pointer already in place. The round that moves it
    // returns false, so the next one looks up the text again and checks.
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

// The keys go to whatever has the focus, so the field must be clicked first.
void DesktopUser::Type(const QString& text) { RunXdotool({"type", text}); }

void DesktopUser::Press(const QString& keys) {
  Pass(kFrameMs);
  RunXdotool({"key", "--clearmodifiers", keys});
  // The focus moves, and the semantics follow, after a frame or two.
  Pass(kSemanticsMs);
}

// The first checkable control with that text decides, even if it is unchecked. False also when
// there is none.
bool DesktopUser::IsChecked(const std::string& text) {
  bool checked = false;
  const std::function<bool(const Variant&)> visit = [&](const Variant& node) {
    const Variant& properties = node["properties"];
    if (properties.GetBoolean(zxui::semantics_key::kCheckable) && TextsIn(node) == text) {
      checked = properties.GetBoolean(zxui::semantics_key::kChecked);
      return true;
    }
    return std::ranges::any_of(node["children"].AsArray(), visit);
  };
  ForEachShownRoot(
      [&](zxui::ZXQtViewRoot& root) { return visit(root.view_root()->GetSemanticsTree()); });
  return checked;
}

int DesktopUser::CountOf(const std::string& text) {
  int count = 0;
  const std::function<void(const Variant&)> visit = [&](const Variant& node) {
    const Variant& properties = node["properties"];
    if (!properties.GetBoolean(zxui::semantics_key::kVisible, true)) return;
    // Counts texts but not descriptions, and goes on below a match.
    count += properties.GetString(zxui::semantics_key::kText) == text;
    for (const Variant& child : node["children"].AsArray()) visit(child);
  };
  ForEachShownRoot([&](zxui::ZXQtViewRoot& root) {
    visit(root.view_root()->GetSemanticsTree());
    return false;
  });
  return count;
}

std::string DesktopUser::Focused() {
  std::string name;
  ForEachShownRoot([&](zxui::ZXQtViewRoot& root) {
    if (!root.isActiveWindow()) return false;
    // Kept in a local because `focused` points into it.
    const Variant tree = root.view_root()->GetSemanticsTree();
    const Variant* focused = FocusedIn(tree);
    if (focused) name = TextsIn(*focused);
    return focused != nullptr;
  });
  return name;
}

void DesktopUser::TurnWheelDown(int steps) {
  // Button 5 is the wheel turning down in X.
  RunXdotool({"click", "--repeat", QString::number(steps), "--delay", "1", "5"});
}

}  // namespace kelmar::test

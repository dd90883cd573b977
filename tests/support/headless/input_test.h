#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/zxui/foundation/interaction/zx_interaction_source.h"
#include "framework/zxui/foundation/view/zx_native_view_root.h"
#include "framework/zxui/ui/builder/zx_modifier.h"
#include "support/headless/headless_test.h"

namespace kelmar::test {

// A headless tree with a journal for its callbacks, and fingers to touch it with.
class InputTest : public HeadlessTest {
 protected:
  struct Finger {
    uint64_t id;
    zxui::Offset position;
    bool pressed = true;
  };

  void Touch(zxui::PointerEventType type, const std::vector<Finger>& fingers) {
    zxui::RawPointerEvent event{.type = type};
    for (const Finger& finger : fingers) {
      event.changes.push_back({.id = finger.id,
                               .pressed = finger.pressed,
                               .position = finger.position,
                               .type = zxui::PointType::kTouch});
    }
    Send(std::move(event));
  }

  // Lays `content` out at a position in its parent.
  static void At(double x, double y, std::function<void()> content) {
    Stack("at", std::move(content), zxui::Modifier().Padding(x, y, 0, 0));
  }

  void Note(const std::string& entry) { journal_ += (journal_.empty() ? "" : " ") + entry; }
  // The entries since the last call, separated by spaces.
  std::string Journal() { return std::exchange(journal_, {}); }

  // A callback of any parameters that makes a note, and answers `result` if it is asked for one.
  auto Noting(std::string entry, bool result = false) {
    return [this, entry = std::move(entry), result](auto&&...) {
      Note(entry);
      return result;
    };
  }

  // A source that notes what is emitted into it.
  std::shared_ptr<zxui::MutableInteractionSource> NotingSource() {
    auto source = zxui::MutableInteractionSource::Create();
    source->Subscribe([this](const zxui::Interaction& interaction) {
      NoteAs<zxui::PressInteraction>(interaction, {"Press", "Release", "Cancel"});
      NoteAs<zxui::HoverInteraction>(interaction, {"Enter", "Exit"});
      NoteAs<zxui::FocusInteraction>(interaction, {"Focus", "UnFocus"});
    });
    return source;
  }

 private:
  template <typename Kind>
  void NoteAs(const zxui::Interaction& interaction, const std::vector<std::string>& names) {
    if (auto* kind = dynamic_cast<const Kind*>(&interaction)) {
      Note(names.at(static_cast<size_t>(kind->type())));
    }
  }

  std::string journal_;
};

}  // namespace kelmar::test

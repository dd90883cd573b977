#include "framework/zxui/foundation/pointer/zx_pointer_input_event_processer.h"

#include <algorithm>
#include <array>
#include <ranges>
#include <sstream>
#include <utility>

#include "base/log.h"
#include "framework/zxui/foundation/layout/zx_layout_node.h"
#include "framework/zxui/foundation/view/zx_owner.h"
#include "framework/zxui/foundation/view/zx_raw_pointer_event.h"
#include "zxui/foundation/pointer/zx_hit_path_tracker.h"

namespace zxui {
namespace {

// Null for the events that are too frequent to trace.
const char* TraceLabelOf(PointerEventType type) {
  switch (type) {
    case PointerEventType::Cancel:
      return "[Cancel] ";
    case PointerEventType::Press:
      return "[Press] ";
    case PointerEventType::Release:
      return "[Release] ";
    default:
      return nullptr;
  }
}

void PrintEventTrace(const LayoutNode& root, const PointerEvent& event, bool is_in_bounds) {
  const char* label = TraceLabelOf(event.type);
  if (!label || !base::log::IsOn(base::log::Level::kTrace)) return;
  std::ostringstream text;
  const char* separator = "";
  for (const PointerInputChange& change : event.changes) {
    text << std::exchange(separator, "; ") << change.id << ": " << change.position.x << ", "
         << change.position.y << (change.pressed ? " p " : "")
         << (change.previous_pressed ? " pp " : "");
  }
  KLOG(kTrace) << root.tag_name() << ": " << label << text.str()
               << (is_in_bounds ? "" : " (Out of bounds)");
}

void PrintHitPath(const LayoutNode& root, const PointerInputChange& change,
                  const HitTestResult& hits) {
  if (!base::log::IsOn(base::log::Level::kTrace)) return;
  std::ostringstream text;
  text << "[D] " << change.id << " (" << change.position.x << ", " << change.position.y << "): ";
  const char* separator = "";
  for (const auto& hit : std::views::reverse(hits)) {
    text << std::exchange(separator, ", ") << hit->name();
    if (hit->IsMounted()) text << "#" << hit->layout_node()->GetDiagnosticsInfo();
  }
  KLOG(kTrace) << root.tag_name() << ": " << text.str();
}

bool IsHoverEvent(const PointerEvent& event) {
  return std::ranges::none_of(event.changes,
                              [](const auto& c) { return c.pressed || c.previous_pressed; });
}

}  // namespace

class PointerInputEventProcessorContext {
 public:
  void SetRoot(LayoutNode* root) {
    root_ = root;
    root_coordinates_ = root ? root->coordinates() : nullptr;
  }

  ProcessPointerEventResult Process(const RawPointerEvent& raw, bool is_in_bounds) {
    if (!HasRoot()) return {};
    const std::shared_ptr<LayoutCoordinates> coordinates = root_coordinates_;
    PointerEvent event = BuildEvent(raw);
    PrintEventTrace(*root_, event, is_in_bounds);

    const bool hovering = IsHoverEvent(event);
    for (const PointerInputChange& change : event.changes) {
      const bool went_down = change.ChangedToPressed(PointerInputChange::Require::Any);
      if ((went_down || hovering) && HasRoot()) HitTest(change, went_down);
    }
    if (event.type != PointerEventType::Cancel) hit_path_.RemoveDetachedPointerInputNodes();
    const auto result = hit_path_.DispatchChanges(event, *coordinates, is_in_bounds);

    event.changes.clear();
    spare_changes_ = std::move(event.changes);
    return result;
  }

 private:
  static constexpr size_t kRecycledFlags = 8;

  // The coordinates outlive the node, so they tell when a handler has freed the tree.
  bool HasRoot() const { return root_coordinates_ && root_coordinates_->IsAttached(); }

  PointerEvent BuildEvent(const RawPointerEvent& raw) {
    PointerEvent event{raw.id,   raw.uptime,  std::exchange(spare_changes_, {}),
                       raw.type, raw.buttons, raw.keyboard_modifiers};
    if (raw.type == PointerEventType::Cancel) {
      pointers_.clear();
    } else {
      for (const auto& change : raw.changes) event.changes.push_back(PairWithPrevious(change));
    }
    return event;
  }

  PointerInputChange PairWithPrevious(const RawPointerInputChange& now) {
    const auto known = std::ranges::find(pointers_, now.id, &RawPointerInputChange::id);
    const bool is_new = known == pointers_.end();
    const RawPointerInputChange& before = is_new ? now : *known;
    // By way of the screen, so that a drag which moves the window still sees the pointer move.
    const Offset previous_position =
        !is_new && before.screen_position
            ? root_->GetOwner()->ScreenPositionToLocal(*before.screen_position)
            : before.position;
    PointerInputChange change(now.id, now.uptime_millis, now.position, now.pressed,
                              before.uptime_millis, previous_position, !is_new && before.pressed,
                              now.type, now.scroll_delta, now.supports_hover, TakeClearFlag());
    if (is_new) {
      pointers_.push_back(now);
    } else if (now.pressed) {
      *known = now;
    } else {
      pointers_.erase(known);
    }
    return change;
  }

  // A consumption flag that no change uses any more; null when all are taken.
  std::shared_ptr<bool> TakeClearFlag() {
    for (std::shared_ptr<bool>& flag : flags_) {
      if (!flag) flag = std::make_shared<bool>();
      if (flag.use_count() > 1) continue;
      *flag = false;
      return flag;
    }
    return nullptr;
  }

  void HitTest(const PointerInputChange& change, bool went_down) {
    HitTestResult hits = std::exchange(spare_hits_, {});
    HitTestRoot(*root_, change.position, hits);
    if (went_down && !hits.empty()) PrintHitPath(*root_, change, hits);
    // Also without hits: a press on nothing must not go to the views that were hovered before.
    hit_path_.AddHitPath(change.id, hits, went_down);
    hits.clear();
    spare_hits_ = std::move(hits);
  }

  LayoutNode* root_ = nullptr;
  std::shared_ptr<LayoutCoordinates> root_coordinates_;
  HitPathTracker hit_path_;
  std::vector<RawPointerInputChange> pointers_;  // Each as it was last reported.

  // Memory that one event leaves for the next. It is taken out while in use, as events may nest.
  std::vector<PointerInputChange> spare_changes_;
  HitTestResult spare_hits_;
  std::array<std::shared_ptr<bool>, kRecycledFlags> flags_;
};

PointerInputEventProcessor::PointerInputEventProcessor()
    : context_(std::make_unique<PointerInputEventProcessorContext>()) {}

PointerInputEventProcessor::~PointerInputEventProcessor() = default;

void PointerInputEventProcessor::SetRootLayoutNode(LayoutNode* root) { context_->SetRoot(root); }

ProcessPointerEventResult PointerInputEventProcessor::Process(RawPointerEvent event,
                                                              bool is_in_bounds) {
  return context_->Process(event, is_in_bounds);
}

}  // namespace zxui

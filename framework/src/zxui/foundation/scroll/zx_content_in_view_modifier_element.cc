/*
 * Scrolls a container until the rectangles that were asked for are in view. BringIntoView queues a
 * request and asks for a frame; each frame picks one target, scrolls towards it, drops the
 * requests that are now satisfied and asks for the next frame. The work ends when nothing is left
 * to move or the container cannot go further. The element supplies the two things this depends on:
 * the frame scheduler and the viewport's size.
 */
#include "framework/zxui/foundation/scroll/zx_content_in_view_modifier_element.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "base/log.h"
#include "framework/zxui/foundation/layout/zx_layout_node.h"
#include "framework/zxui/foundation/view/zx_owner.h"

namespace zxui {

class ContentInViewModifierElementNode
    : public BringIntoViewResponder,
      public FrameScheduler::Callback,
      public std::enable_shared_from_this<ContentInViewModifierElementNode> {
 public:
  ContentInViewModifierElementNode(ScrollOrientation orientation,
                                   std::function<double(const Offset&)> scroll_by)
      : orientation_(orientation), scroll_by_(std::move(scroll_by)) {}
  // Takes the callback off the scheduler, which would otherwise be left with a dangling pointer.
  ~ContentInViewModifierElementNode() override { Bind(nullptr); }

  void SetViewportSize(const ZXPSize& size) { viewport_length_ = Along(orientation_, size); }

  // Requests that are pending go on with the new scheduler.
  void Bind(FrameScheduler* scheduler) {
    // Uses the old scheduler, so it has to come before the assignment.
    if (scheduler_) scheduler_->RemoveCallback(this);
    scheduler_ = scheduler;
    if (scheduler_ && !requests_.empty()) RequestFrame();
  }

  // The rectangle is passed as a function because it changes while the content scrolls, and it is
  // read afresh at each use.
  void BringIntoView(std::function<Rect()> rect) override {
    Enqueue({std::move(rect)});
    // Without this, a new request for the target of the last frame would be taken for a stuck one
    // and dropped.
    last_target_.reset();
    RequestFrame();
  }

  // Tells where the rectangle will lie once this container has scrolled. With a viewport of 100, a
  // rectangle from 150 to 180 needs a scroll of 80 and is reported at 70 to 100.
  Rect CalculateRectForParent(Rect local_rect) override {
    return local_rect.Translate(-OffsetAlong(orientation_, RelocationDistance(local_rect)));
  }

  void OnFrame(int64_t) override {
    // Keeps the node alive through the frame, even if the scroll callback releases its last owner.
    const auto self = shared_from_this();
    const Rect target = LargestRectThatFits();
    const double distance = RelocationDistance(target);
    // A container that reports steps but never moves would otherwise be asked on every frame.
    const bool is_stuck = std::exchange(last_target_, target) == target;
    if (WithinEpsilon(distance, 0) || is_stuck || !scroll_by_) return requests_.clear();

    const double scrolled = scroll_by_(OffsetAlong(orientation_, distance));
    // Less was scrolled than asked, say 30 of 80, so the container has come to its end and further
    // frames would not help.
    if (std::abs(distance) > std::abs(scrolled)) return requests_.clear();
    // The bounds are read again after the scroll, so this drops what the step has just brought
    // into view.
    std::erase_if(requests_, [this](const Request& request) {
      return WithinEpsilon(RelocationDistance(request.Bounds()), 0);
    });
    RequestFrame();
  }

 private:
  struct Request {
    // A request without a function counts as an empty rectangle.
    Rect Bounds() const { return rect ? rect() : Rect(); }

    std::function<Rect()> rect;
  };

  // Keeps each request's rectangle inside the one before it, and drops those that do not nest.
  void Enqueue(Request request) {
    const Rect bounds = request.Bounds();
    // Finds the first pending rectangle that does not contain the new one. With 0 to 300 and 100
    // to 200 pending, 50 to 250 goes between them, 120 to 150 goes last, and 400 to 420 removes
    // both and stands alone.
    auto place = std::ranges::find_if(
        requests_, [&](const Request& pending) { return !pending.Bounds().Contains(bounds); });
    if (place != requests_.end() && !bounds.Contains(place->Bounds())) {
      place = requests_.erase(place, requests_.end());
    }
    requests_.insert(place, std::move(request));
  }

  Rect LargestRectThatFits() const {
    // The requests run from the outermost in, so the first that is shorter than the viewport is
    // also the largest. An empty result gives a distance of 0, which ends the work in OnFrame.
    for (const Request& request : requests_) {
      const Rect bounds = request.Bounds();
      if (Along(orientation_, bounds.Size()) < viewport_length_) return bounds;
    }
    return {};
  }

  // The shortest scroll after which `rect` lies in the viewport, or covers it.
  double RelocationDistance(const Rect& rect) const {
    // Both distances are signed, and a positive one means that the edge lies further along than
    // the viewport's matching edge.
    const double to_leading_edge = Along(orientation_, rect.TopLeft());
    const double to_trailing_edge =
        Along(orientation_, Offset(rect.right, rect.bottom)) - viewport_length_;
    const bool is_inside = to_leading_edge >= 0 && to_trailing_edge <= 0;
    const bool covers = to_leading_edge <= 0 && to_trailing_edge >= 0;
    if (is_inside || covers) return 0;
    // The nearer edge needs the shorter scroll. With a viewport of 100, a rectangle from -20 to 10
    // has distances -20 and -90, so the content goes back by 20.
    return std::abs(to_trailing_edge) > std::abs(to_leading_edge) ? to_leading_edge
                                                                  : to_trailing_edge;
  }

  void RequestFrame() {
    // Without a scheduler the requests stay queued, and Bind asks for a frame once there is one.
    if (scheduler_) return scheduler_->AddCallback(this);
    KLOG(kError) << "scheduler_  is not bind";
  }

  const ScrollOrientation orientation_;
  const std::function<double(const Offset&)> scroll_by_;
  double viewport_length_ = 0;
  // Outermost first, each inside the one before it. Enqueue keeps this order and
  // LargestRectThatFits relies on it.
  std::vector<Request> requests_;
  std::optional<Rect> last_target_;
  // Not owned; it is replaced or cleared through Bind.
  FrameScheduler* scheduler_ = nullptr;
};

ContentInViewModifierElement::ContentInViewModifierElement(
    ScrollOrientation orientation, std::function<double(const Offset&)> scroll_by)
    : TransparentLayoutElement(kModifierLocalConsumer, "context_in_view"),
      node_(std::make_shared<ContentInViewModifierElementNode>(orientation, std::move(scroll_by))) {
}

std::shared_ptr<BringIntoViewResponder> ContentInViewModifierElement::GetBringIntoViewResponder()
    const {
  return node_;
}

void ContentInViewModifierElement::OnModifierLocalsUpdated(ModifierLocalScope& scope) {
  const LayoutNode* layout_node = scope.GetLayoutNode();
  // A missing layout node or owner unbinds the scheduler, which pauses pending requests without
  // dropping them.
  node_->Bind(layout_node ? layout_node->GetOwner() : nullptr);
}

void ContentInViewModifierElement::OnContentMeasured(const ZXPSize& size, const Constraints&) {
  node_->SetViewportSize(size);
}

}  // namespace zxui

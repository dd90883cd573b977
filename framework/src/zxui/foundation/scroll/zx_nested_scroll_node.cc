/*
 * Chains the parties of a nested scroll. Before the content moves, the parent is asked first and
 * then the own connection; afterwards the order is reversed, and the second is offered what the
 * first left over. Parties may answer a fling late, so OnPreFling opens a numbered session and the
 * continuations run only while that session is valid. OnPostFling goes on in the same session,
 * which ends when the last party has answered or StopFling is called. A change of enabled_ is held
 * back while a scroll or a session is under way.
 */
#include "framework/zxui/foundation/scroll/zx_nested_scroll_node.h"

#include <sstream>
#include <utility>

#include "base/log.h"

namespace zxui {
namespace {

using Party = std::shared_ptr<NestedScrollConnection>;
using FlingCompletion = NestedScrollConnection::FlingCompletion;

// A party that is not there takes nothing, and says so at once.
void PerformPreFling(const Party& party, const PreFlingEvent& event, FlingCompletion next) {
  party ? party->OnPreFling(event, std::move(next)) : next({});
}

void PerformPostFling(const Party& party, const PostFlingEvent& event, FlingCompletion next) {
  party ? party->OnPostFling(event, std::move(next)) : next({});
}

}  // namespace

NestedScrollNode::NestedScrollNode(std::string name, ZXValue<bool> enabled, Party connection)
    : name_(std::move(name)), connection_(std::move(connection)), enabled_(std::move(enabled)) {
  enabled_.AsObserver([this](bool) {
    activation_dirty_ = true;
    InvalidateActivated();
  });
  InvalidateActivated();
}

NestedScrollNode::NestedScrollNode(std::string name, Party connection)
    : NestedScrollNode(std::move(name), true, std::move(connection)) {}

void NestedScrollNode::SetParentConnection(std::shared_ptr<NestedScrollNode> parent) {
  parent_ = std::move(parent);
  InvalidateActivated();
}

Offset NestedScrollNode::OnPreScroll(const PreScrollEvent& event) {
  // Callbacks may drop the last reference to this node, so self keeps it alive until the method
  // returns.
  const auto self = shared_from_this();
  scrolling_ = true;
  Offset consumed;
  if (const auto parent = Parent()) consumed = parent->OnPreScroll(event);
  if (connection_) consumed += connection_->OnPreScroll({event.available - consumed, event.type});
  return consumed;
}

Offset NestedScrollNode::OnPostScroll(const PostScrollEvent& event) {
  const auto self = shared_from_this();
  Offset consumed;
  if (const Party own = ActiveConnection()) consumed = own->OnPostScroll(event);
  // The parent sees the own share as already consumed. With 3 consumed, 7 available and 2 taken
  // here, it is offered {5, 5}, and the sum of both shares is returned.
  if (const auto parent = Parent()) {
    consumed +=
        parent->OnPostScroll({event.consumed + consumed, event.available - consumed, event.type});
  }
  scrolling_ = false;
  InvalidateActivated();
  return consumed;
}

void NestedScrollNode::OnPreFling(const PreFlingEvent& event, FlingCompletion on_complete) {
  const auto self = shared_from_this();
  if (on_complete_) {
    KLOG(kInfo) << LogTag()
                << " OnPreFling,NestedScrollNode another fling is performing,will stop it";
    StopFling();
  }
  // A drag across the axis of the area below makes pre-scroll offers only, and ends here.
  scrolling_ = false;
  // The gap between the drag and the new session is the moment for a pending change of enabled_;
  // once session_valid_ is set, the change waits for the end of the fling.
  InvalidateActivated();
  ++session_;
  session_valid_ = true;
  on_complete_ = std::move(on_complete);

  // With 1000 available and 300 taken by the parent, the own connection is offered 700; if it
  // takes 200, the caller hears 500.
  const auto offer_own = [event](NestedScrollNode& node, const Offset& parent_share) {
    const auto complete = [parent_share](NestedScrollNode& same_node, const Offset& own_share) {
      same_node.InvokeOnComplete(parent_share + own_share);
    };
    PerformPreFling(node.ActiveConnection(), {event.available - parent_share},
                    node.InThisSession(complete));
  };
  PerformPreFling(Parent(), event, InThisSession(offer_own));
}

void NestedScrollNode::OnPostFling(const PostFlingEvent& event, FlingCompletion on_complete) {
  const auto self = shared_from_this();
  if (on_complete_) KLOG(kError) << LogTag() << " OnPostFling, another fling is performing";
  on_complete_ = std::move(on_complete);

  const auto offer_parent = [event](NestedScrollNode& node, const Offset& own_share) {
    const auto complete = [own_share](NestedScrollNode& same_node, const Offset& parent_share) {
      // The session ends first, since the caller may start the next one.
      same_node.EndSession();
      same_node.InvokeOnComplete(own_share + parent_share);
    };
    PerformPostFling(node.Parent(), {event.consumed + own_share, event.available - own_share},
                     node.InThisSession(complete));
  };
  PerformPostFling(ActiveConnection(), event, InThisSession(offer_parent));
}

bool NestedScrollNode::StopFling() {
  const auto self = shared_from_this();
  // What the parties report as they stop must not carry the fling on to the next one.
  const Party own = ActiveConnection();
  on_complete_ = nullptr;
  // The own connection had to be read before this, since EndSession may apply a pending change
  // that turns it off, and its fling would then run on.
  EndSession();

  const auto parent = Parent();
  const bool parent_stopped = parent && parent->StopFling();
  return (own && own->StopFling()) || parent_stopped;
}

Party NestedScrollNode::ActiveConnection() const { return activated_ ? connection_ : nullptr; }

void NestedScrollNode::InvalidateActivated() {
  if (scrolling_ || session_valid_) return;
  if (std::exchange(activation_dirty_, false)) activated_ = enabled_.SnapshotValue();
}

FlingCompletion NestedScrollNode::InThisSession(Step step) {
  return
      [weak = weak_from_this(), session = session_, step = std::move(step)](const Offset& share) {
        const auto node = weak.lock();
        if (!node) {
          KLOG(kInfo) << " NestedScrollNode[" << session << "] released";
        } else if (!node->IsValidSession(session)) {
          KLOG(kInfo) << node->LogTag() << " Invalid Session ,start in session(" << session << ")";
        } else {
          step(*node, share);
        }
      };
}

void NestedScrollNode::EndSession() {
  session_valid_ = false;
  InvalidateActivated();
}

void NestedScrollNode::InvokeOnComplete(const Offset& consumed) {
  // Emptied before the call, as the callback may store a new completion: ScrollDispatcher starts
  // OnPostFling from inside the one for OnPreFling.
  if (const auto on_complete = std::exchange(on_complete_, nullptr)) on_complete(consumed);
}

std::string NestedScrollNode::LogTag() const {
  std::ostringstream tag;
  tag << this << "," << name_ << " NestedScrollNode[" << session_ << "]";
  return tag.str();
}

}  // namespace zxui

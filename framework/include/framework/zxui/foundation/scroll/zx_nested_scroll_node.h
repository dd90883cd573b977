#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/zxui/foundation/reactive/zx_value.h"
#include "framework/zxui/foundation/scroll/zx_nested_scroll_connection.h"

namespace zxui {

// One link of a nested-scroll chain: it relays every offer to its own connection and to its parent.
// It must be owned by a shared pointer.
class NestedScrollNode : public NestedScrollConnection,
                         public std::enable_shared_from_this<NestedScrollNode> {
 public:
  // `name` is for the log, and `connection` may be null. While `enabled` is false the connection
  // gets only pre-scroll offers; a change waits for the end of a step or fling under way.
  NestedScrollNode(std::string name, ZXValue<bool> enabled,
                   std::shared_ptr<NestedScrollConnection> connection);
  NestedScrollNode(std::string name, std::shared_ptr<NestedScrollConnection> connection);

  void SetParentConnection(std::shared_ptr<NestedScrollNode> parent);

  // NestedScrollConnection. A fling is a pre-fling and the post-fling that follows it.
  Offset OnPreScroll(const PreScrollEvent& event) override;
  Offset OnPostScroll(const PostScrollEvent& event) override;
  void OnPreFling(const PreFlingEvent& event, FlingCompletion on_complete) override;
  void OnPostFling(const PostFlingEvent& event, FlingCompletion on_complete) override;
  bool StopFling() override;

 protected:
  std::shared_ptr<NestedScrollNode> Parent() const { return parent_; }
  std::shared_ptr<NestedScrollConnection> Current() const { return connection_; }

 private:
  using Step = std::function<void(NestedScrollNode& node, const Offset& share)>;

  // Null while the node is disabled.
  std::shared_ptr<NestedScrollConnection> ActiveConnection() const;
  void InvalidateActivated();

  // A completion that takes `step` only while this node lives and the present fling lasts.
  FlingCompletion InThisSession(Step step);
  bool IsValidSession(uint64_t session) const { return session_valid_ && session == session_; }
  void EndSession();
  void InvokeOnComplete(const Offset& consumed);
  std::string LogTag() const;

  const std::string name_;
  const std::shared_ptr<NestedScrollConnection> connection_;
  std::shared_ptr<NestedScrollNode> parent_;
  ZXValue<bool> enabled_;
  bool activated_ = false;
  bool activation_dirty_ = true;
  bool scrolling_ = false;
  uint64_t session_ = 0;
  bool session_valid_ = false;
  FlingCompletion on_complete_;
};

}  // namespace zxui

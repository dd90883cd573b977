#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "framework/zxui/foundation/modifier/zx_bring_into_view.h"

namespace zxui {

// One level of a request's way up: where its element was placed, and who is above it.
class BringIntoViewChildNode {
 public:
  // Empty when there is none, or it is gone.
  std::shared_ptr<BringIntoViewParent> GetParent() const { return parent_.lock(); }
  void SetParent(const std::shared_ptr<BringIntoViewParent>& parent) { parent_ = parent; }
  void SetCoordinates(const std::shared_ptr<LayoutCoordinates>& coordinates) {
    if (!coordinate_) coordinate_ = coordinates;
  }

 protected:
  // Empty until the first placement.
  const std::shared_ptr<LayoutCoordinates>& coordinates() const { return coordinate_; }

 private:
  std::weak_ptr<BringIntoViewParent> parent_;
  std::shared_ptr<LayoutCoordinates> coordinate_;
};

class BringIntoViewRequesterImpl;

// Where a request starts.
class BringIntoViewRequesterNode : public BringIntoViewChildNode,
                                   public std::enable_shared_from_this<BringIntoViewRequesterNode> {
 public:
  explicit BringIntoViewRequesterNode(const std::shared_ptr<BringIntoViewRequester>& requester);

  // Joins or leaves the requester.
  void SetAttached(bool attached);
  void BringIntoView(std::optional<Rect> rect) const;

 private:
  std::weak_ptr<BringIntoViewRequesterImpl> requester_;
  bool attached_ = false;
};

class BringIntoViewRequesterImpl final : public BringIntoViewRequester {
 public:
  void Register(std::weak_ptr<BringIntoViewRequesterNode> node);
  void Unregister(const BringIntoViewRequesterNode* node);

  void BringIntoView(std::optional<Rect> rect) override;

 private:
  std::vector<std::weak_ptr<BringIntoViewRequesterNode>> nodes_;
};

// Has its responder scroll, then passes the request on as it will be after that scroll.
class BringIntoViewResponderNode : public BringIntoViewParent,
                                   public BringIntoViewChildNode,
                                   public std::enable_shared_from_this<BringIntoViewResponderNode> {
 public:
  explicit BringIntoViewResponderNode(std::shared_ptr<BringIntoViewResponder> responder);

  void BringChildIntoView(std::weak_ptr<LayoutCoordinates> child,
                          std::function<Rect()> rect) override;

 private:
  Rect GetLocalRect(const LayoutCoordinates& child, const Rect& in_child) const;

  std::shared_ptr<BringIntoViewResponder> responder_;
};

}  // namespace zxui

#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "framework/zxui/foundation/reactive/zx_observable.h"

// A node that derives its value from its parents, which it keeps alive. It computes nothing until
// it is first read or a parent changes. Make one with `Make`.
class ZXChildObservable : public ZXObservable {
 public:
  using Node = std::shared_ptr<ZXObservable>;
  using Values = std::vector<const Variant*>;

  template <typename Derived, typename... Arguments>
  static std::shared_ptr<Derived> Make(Arguments&&... arguments) {
    auto node = std::make_shared<Derived>(std::forward<Arguments>(arguments)...);
    node->self_ = node;
    return node;
  }

  ~ZXChildObservable() override;

 protected:
  explicit ZXChildObservable(std::vector<Node> parents);

  virtual void OnParentObservableValueChanged(const Variant& value) = 0;

  ZXObservable& Parent() const { return *parents_.front(); }
  Values ParentValues() const;
  // Changes whenever a parent's value may have changed, and brings the parents up to date.
  uint64_t ParentVersions() const;

 private:
  const std::vector<Node> parents_;
  // Keeps the node alive while it runs a client's function, which may let go of its last handle.
  std::weak_ptr<ZXChildObservable> self_;
};

// A derived node that keeps its last result. A read while a change is still on its way through the
// graph computes the result at once, so that a node over several others never combines an old
// value of one with a new value of another, whichever of them hears of the change first.
class ZXOperatorObservable : public ZXChildObservable {
 public:
  const Variant& Value() final;
  uint64_t Version() final;

 protected:
  using ZXChildObservable::ZXChildObservable;

  // The value for a read that comes before any change.
  virtual Variant InitialValue() = 0;
  // Works out the result after a change of the parents, with `Update` or `Replace`. `pushed` is
  // the value that a parent has just delivered, or null when the change is found by a read.
  virtual void Recompute(const Variant* pushed) = 0;

  // Keeps the result unless it counts as changed.
  void Update(Variant result);
  void Replace(Variant result);

 private:
  void OnParentObservableValueChanged(const Variant& value) final;
  void Refresh(const Variant* pushed);

  std::optional<Variant> result_;
  uint64_t parent_versions_ = 0;
  uint64_t version_ = 0;
  uint64_t published_version_ = 0;
};

// Also serves for one field of a map or an array.
class ZXMapperObservable final : public ZXOperatorObservable {
 public:
  using Mapper = std::function<Variant(const Variant&)>;

  ZXMapperObservable(Node parent, Mapper mapper);

 private:
  Variant InitialValue() override;
  void Recompute(const Variant* pushed) override;

  const Mapper mapper_;
};

class ZXFilterObservable final : public ZXOperatorObservable {
 public:
  using Predicate = std::function<bool(const Variant&)>;

  ZXFilterObservable(Node parent, Predicate predicate);

 private:
  Variant InitialValue() override;
  void Recompute(const Variant* pushed) override;

  const Predicate predicate_;
};

class ZXZipObservable final : public ZXOperatorObservable {
 public:
  using Combiner = std::function<Variant(const Values&)>;

  ZXZipObservable(std::vector<Node> parents, Combiner combiner);

 private:
  Variant InitialValue() override { return combiner_(ParentValues()); }
  void Recompute(const Variant* /*pushed*/) override { Update(combiner_(ParentValues())); }

  const Combiner combiner_;
};

// A derived node that stands for an inner node, chosen anew whenever a parent changes.
class ZXSwitchObservable : public ZXChildObservable {
 public:
  ~ZXSwitchObservable() override;

 protected:
  using ZXChildObservable::ZXChildObservable;

  // Null before the first switch.
  ZXObservable* inner() const { return inner_.get(); }
  void SwitchTo(Node inner);
  void SwitchToAndNotify(Node inner);

 private:
  // Not the id under which the parents are observed: the inner node may be one of them.
  uint64_t InnerObserverId() const;

  Node inner_;
};

class ZXFlatMapObservable final : public ZXSwitchObservable {
 public:
  using Selector = std::function<Node(const Variant&)>;

  ZXFlatMapObservable(Node parent, Selector selector);

  const Variant& Value() override;

 private:
  void OnParentObservableValueChanged(const Variant& value) override;

  const Selector selector_;
};

class ZXFlatZipObservable final : public ZXSwitchObservable {
 public:
  using Selector = std::function<Node(const Values&)>;

  ZXFlatZipObservable(std::vector<Node> parents, Selector selector);

  const Variant& Value() override;

 private:
  void OnParentObservableValueChanged(const Variant& value) override;

  const Selector selector_;
};

#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "framework/zxui/foundation/reactive/zx_observable.h"

// A node that derives its value from its parents, which it keeps alive. It computes nothing until
// it is first read or a parent changes.
class ZXChildObservable : public ZXObservable,
                          public std::enable_shared_from_this<ZXChildObservable> {
 public:
  using Node = std::shared_ptr<ZXObservable>;
  using Values = std::vector<const Variant*>;

  ~ZXChildObservable() override;

 protected:
  explicit ZXChildObservable(std::vector<Node> parents);

  virtual void OnParentObservableValueChanged(const Variant& value) = 0;

  ZXObservable& Parent() const { return *parents_.front(); }
  Values ParentValues() const;

 private:
  const std::vector<Node> parents_;
};

// A derived node that keeps its last result.
class ZXOperatorObservable : public ZXChildObservable {
 public:
  const Variant& Value() final;

 protected:
  using ZXChildObservable::ZXChildObservable;

  // The value for a read that comes before any change.
  virtual Variant InitialValue() = 0;

  void Publish(const Variant& result);
  void PublishIfChanged(const Variant& result);

 private:
  std::optional<Variant> result_;
};

// Also serves for one field of a map or an array.
class ZXMapperObservable final : public ZXOperatorObservable {
 public:
  using Mapper = std::function<Variant(const Variant&)>;

  ZXMapperObservable(Node parent, Mapper mapper);

 private:
  Variant InitialValue() override;
  void OnParentObservableValueChanged(const Variant& value) override;

  const Mapper mapper_;
};

class ZXFilterObservable final : public ZXOperatorObservable {
 public:
  using Predicate = std::function<bool(const Variant&)>;

  ZXFilterObservable(Node parent, Predicate predicate);

 private:
  Variant InitialValue() override;
  void OnParentObservableValueChanged(const Variant& value) override;

  const Predicate predicate_;
};

class ZXZipObservable final : public ZXOperatorObservable {
 public:
  using Combiner = std::function<Variant(const Values&)>;

  ZXZipObservable(std::vector<Node> parents, Combiner combiner);

 private:
  Variant InitialValue() override { return TransformedValue(); }
  void OnParentObservableValueChanged(const Variant& value) override;
  Variant TransformedValue() const { return combiner_(ParentValues()); }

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

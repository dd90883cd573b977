#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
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
    auto node =
        std::allocate_shared<Derived>(Allocator<Derived>(), std::forward<Arguments>(arguments)...);
    node->self_ = node;
    return node;
  }

  ~ZXChildObservable() override;

 protected:
  // Hears of the parents' changes through `OnParentObservableValueChanged`.
  explicit ZXChildObservable(std::vector<Node> parents);
  // Hears of them through `on_change(const Variant&)` instead, which a node of a known kind gives
  // to handle a change in line rather than behind a virtual call.
  template <typename OnChange>
  ZXChildObservable(std::vector<Node> parents, OnChange on_change) : parents_(std::move(parents)) {
    ObserveParents([this, on_change = std::move(on_change)](const Variant& value) {
      const Busy busy(*this);
      on_change(value);
    });
  }

  virtual void OnParentObservableValueChanged(const Variant& value) = 0;

  ZXObservable& Parent() const { return *parents_.front(); }
  Values ParentValues() const;
  // Changes whenever a parent's value may have changed, and brings the parents up to date.
  uint64_t ParentVersions() const;

 private:
  // A parent that is listed twice is observed once.
  void ObserveParents(const Observer& callback);

  // A change reaches a node through a client's functions, which may let go of the node's last
  // handle. The node then outlives its owners until the change has passed, without the cost of a
  // reference count on every change.
  class Busy {
   public:
    explicit Busy(ZXChildObservable& node) : node_(node) { ++node_.busy_; }
    Busy(const Busy&) = delete;
    ~Busy() {
      if (--node_.busy_ > 0 || !node_.orphaned_) return;
      // The allocation goes with the last reference to it, which must outlast the node.
      const std::weak_ptr<ZXChildObservable> allocation = std::move(node_.self_);
      std::destroy_at(&node_);
    }

   private:
    ZXChildObservable& node_;
  };

  // Puts a node and its reference counts in one allocation, as `std::make_shared` does, and leaves
  // a busy node for `Busy` to destroy.
  template <typename T>
  struct Allocator {
    using value_type = T;

    Allocator() = default;
    template <typename U>
    Allocator(const Allocator<U>& /*other*/) noexcept {}

    T* allocate(size_t count) { return std::allocator<T>().allocate(count); }
    void deallocate(T* memory, size_t count) noexcept {
      std::allocator<T>().deallocate(memory, count);
    }
    template <typename U>
    void destroy(U* object) {
      if constexpr (std::is_base_of_v<ZXChildObservable, U>) {
        ZXChildObservable& node = *object;
        if (node.busy_ > 0) {
          node.orphaned_ = true;
          return;
        }
      }
      std::destroy_at(object);
    }

    bool operator==(const Allocator& /*other*/) const { return true; }
  };

  const std::vector<Node> parents_;
  // Holds the allocation until a busy node that lost its owners has been destroyed.
  std::weak_ptr<ZXChildObservable> self_;
  int busy_ = 0;
  bool orphaned_ = false;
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
  void Update(Variant result) {
    if (!result_ || !FastEquals(*result_, result)) Replace(std::move(result));
  }
  void Replace(Variant&& result) {
    result_ = std::move(result);
    ++version_;
    unpublished_ = true;
  }

  // Whether the result is behind the parents, whose versions add up to `parent_versions`. It then
  // counts as caught up, and the caller works it out.
  bool CatchUp(uint64_t parent_versions) {
    if (result_ && parent_versions == parent_versions_) return false;
    parent_versions_ = parent_versions;
    first_read_ = false;
    return true;
  }
  // Tells the observers of a result that they have not heard of. A node below may have read it
  // already; its observers still hear of it once. A first read that a change then reaches came
  // during that change, as the parents would otherwise have moved on since.
  void Publish() {
    if (std::exchange(unpublished_, false) | std::exchange(first_read_, false)) {
      NotifyInLine(Variant(*result_));
    }
  }
  // `Update` and `Publish` in one. A result that counts as changed is passed on as it is, which
  // spares a copy: the caller's variant outlives the walk.
  void UpdateAndPublish(const Variant& result) {
    if (result_ && FastEquals(*result_, result)) return Publish();
    result_ = result;
    ++version_;
    unpublished_ = false;
    NotifyInLine(result);
  }

 private:
  void OnParentObservableValueChanged(const Variant& value) final;
  void Refresh();

  std::optional<Variant> result_;
  uint64_t parent_versions_ = 0;
  uint64_t version_ = 0;
  // The result has changed since the observers last heard of it.
  bool unpublished_ = false;
  // The result is that of the first read, and the parents have not changed since.
  bool first_read_ = false;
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

// A derived node that stands for an inner node, chosen anew whenever a parent changes. Like an
// operator node, it catches up with a change when it is read before the change reaches it.
class ZXSwitchObservable : public ZXChildObservable {
 public:
  ~ZXSwitchObservable() override;

  const Variant& Value() final;
  uint64_t Version() final;

 protected:
  using ZXChildObservable::ZXChildObservable;

  // Null before the first switch.
  ZXObservable* inner() const { return inner_.get(); }

  // The inner node for the parents' current values; `pushed` is as for operator nodes. Null keeps
  // the node without an inner node for now.
  virtual Node Select(const Variant* pushed) = 0;

 private:
  void OnParentObservableValueChanged(const Variant& value) final;
  void CatchUp(const Variant* pushed);
  void SwitchTo(Node inner);
  // Not the id under which the parents are observed: the inner node may be one of them.
  uint64_t InnerObserverId() const;

  Node inner_;
  uint64_t parent_versions_ = 0;
  uint64_t switches_ = 0;
  // The inner node's version when it was last asked, and how often it had changed by then.
  uint64_t inner_version_ = 0;
  uint64_t inner_changes_ = 0;
};

class ZXFlatMapObservable final : public ZXSwitchObservable {
 public:
  using Selector = std::function<Node(const Variant&)>;

  ZXFlatMapObservable(Node parent, Selector selector);

 private:
  Node Select(const Variant* pushed) override;

  const Selector selector_;
};

class ZXFlatZipObservable final : public ZXSwitchObservable {
 public:
  using Selector = std::function<Node(const Values&)>;

  ZXFlatZipObservable(std::vector<Node> parents, Selector selector);

 private:
  Node Select(const Variant* /*pushed*/) override { return selector_(ParentValues()); }

  const Selector selector_;
};

/*
 * Derived nodes learn of a change in two ways: a parent pushes it, or a read finds it first.
 * Either way a node compares the sum of its parents' versions with the sum it last worked from,
 * and computes only if they differ. Reading a version brings the parents up to date in turn, so
 * one read pulls a change through the whole chain above it. Operator nodes store a result, while
 * switch nodes forward to a chosen inner node.
 */
#include "zxui/foundation/reactive/zx_operator_observables.h"

#include <utility>

#include "framework/utility/observable.h"

using framework::ObserverIdOf;

// A parent must not deliver from within Observe: the derived part does not exist yet, and the
// virtual method is pure here.
ZXChildObservable::ZXChildObservable(std::vector<Node> parents) : parents_(std::move(parents)) {
  ObserveParents([this](const Variant& value) {
    const Busy busy(*this);
    OnParentObservableValueChanged(value);
  });
}

void ZXChildObservable::ObserveParents(const Observer& callback) {
  for (const Node& parent : parents_) {
    if (!parent->CanChange()) continue;
    // For a parent listed twice, as in a zip of a node with itself, this drops the subscription
    // made a moment ago.
    parent->UnObserve(ObserverIdOf(this));
    parent->Observe(ObserverIdOf(this), callback);
  }
}

ZXChildObservable::~ZXChildObservable() {
  for (const Node& parent : parents_) parent->UnObserve(ObserverIdOf(this));
}

// The pointers lead to the parents' own values, not to copies, so use them at once and do not
// store them.
ZXChildObservable::Values ZXChildObservable::ParentValues() const {
  Values values;
  values.reserve(parents_.size());
  for (const Node& parent : parents_) values.push_back(&parent->Value());
  return values;
}

uint64_t ZXChildObservable::ParentVersions() const {
  // Versions only grow, so their sum changes whenever one of them does.
  uint64_t sum = 0;
  // Parents at 3 and 5 give 8; when the second moves to 6 the sum is 9. As none goes down, no
  // change can cancel another.
  for (const Node& parent : parents_) sum += parent->Version();
  return sum;
}

const Variant& ZXOperatorObservable::Value() {
  Refresh();
  return *result_;
}

uint64_t ZXOperatorObservable::Version() {
  Refresh();
  return version_;
}

void ZXOperatorObservable::Refresh() {
  // The sum is taken before computing, so a parent that changes meanwhile leaves it outdated and
  // the change is still noticed.
  if (!CatchUp(ParentVersions())) return;
  if (result_) {
    Recompute(nullptr);
  } else {
    result_ = InitialValue();
    // Set after CatchUp, which clears it. If this read came during a change, the push that follows
    // finds nothing to compute, yet Publish still tells the observers.
    first_read_ = true;
  }
}

void ZXOperatorObservable::OnParentObservableValueChanged(const Variant& value) {
  if (CatchUp(ParentVersions())) Recompute(&value);
  // Runs even when a read has already caught up, since that read computed the result without
  // telling the observers.
  Publish();
}

ZXMapperObservable::ZXMapperObservable(Node parent, Mapper mapper)
    : ZXOperatorObservable({std::move(parent)},
                           [this](const Variant& value) {
                             // With a single parent, its version is the whole sum.
                             if (!CatchUp(Parent().Version())) return Publish();
                             // A local, because a nested change may replace the stored result
                             // while observers are still being given this one.
                             const Variant result = mapper_(value);
                             UpdateAndPublish(result);
                           }),
      mapper_(std::move(mapper)) {}

// Only the first read spares the mapper a null source; a later change to null does reach it.
Variant ZXMapperObservable::InitialValue() {
  const Variant source = Parent().Value();
  return source.IsNull() ? Variant() : mapper_(source);
}

void ZXMapperObservable::Recompute(const Variant* pushed) {
  if (pushed) return Update(mapper_(*pushed));
  // The mapper may change the parent, so it gets a value of its own.
  const Variant source = Parent().Value();
  Update(mapper_(source));
}

ZXFilterObservable::ZXFilterObservable(Node parent, Predicate predicate)
    : ZXOperatorObservable({std::move(parent)}), predicate_(std::move(predicate)) {}

Variant ZXFilterObservable::InitialValue() {
  const Variant source = Parent().Value();
  return !source.IsNull() && predicate_(source) ? source : Variant();
}

void ZXFilterObservable::Recompute(const Variant* pushed) {
  Variant value = pushed ? *pushed : Parent().Value();
  // A refused value leaves the result and version alone. An accepted one counts as new even if
  // equal: with a predicate of v > 10, pushes of 12, 7, 12 publish 12 twice.
  if (predicate_(value)) Replace(std::move(value));
}

ZXZipObservable::ZXZipObservable(std::vector<Node> parents, Combiner combiner)
    : ZXOperatorObservable(std::move(parents)), combiner_(std::move(combiner)) {}

ZXSwitchObservable::~ZXSwitchObservable() {
  // The base lets go of the parents only, and the inner node may live on with a callback that
  // holds `this`.
  if (inner_) inner_->UnObserve(InnerObserverId());
}

const Variant& ZXSwitchObservable::Value() {
  CatchUp(nullptr);
  return inner_ ? inner_->Value() : Variant::EmptyVariant();
}

uint64_t ZXSwitchObservable::Version() {
  CatchUp(nullptr);
  // A change of the inner node counts at once, before it reaches this node: a node below that is
  // read first must not take the value for current.
  if (inner_) {
    const uint64_t inner_version = inner_->Version();
    if (inner_version != inner_version_) {
      inner_version_ = inner_version;
      ++inner_changes_;
    }
  }
  // Each term only grows, unlike the inner version itself. Switching from an inner node at 7 to
  // one at 2 raises both switches_ and inner_changes_, so the sum goes up.
  return ZXObservable::Version() + switches_ + inner_changes_;
}

void ZXSwitchObservable::OnParentObservableValueChanged(const Variant& value) {
  CatchUp(&value);
  // Every change of a parent is passed on, also when it chose the same node again.
  if (inner_) NotifyObservers(Variant(inner_->Value()));
}

void ZXSwitchObservable::CatchUp(const Variant* pushed) {
  const uint64_t parent_versions = ParentVersions();
  if (inner_ && parent_versions == parent_versions_) return;
  Node next = Select(pushed);
  // The old sum stays, so the next read or push tries to select again.
  if (!next) return;
  parent_versions_ = parent_versions;
  SwitchTo(std::move(next));
  ++switches_;
}

// The member's address lies within this node, so it differs from the node's own and from that of
// any other live node.
uint64_t ZXSwitchObservable::InnerObserverId() const { return ObserverIdOf(&inner_); }

void ZXSwitchObservable::SwitchTo(Node inner) {
  // Must precede the assignment, which may drop the last reference to the old node. It also lets
  // the same node be chosen again without a second subscription.
  if (inner_) inner_->UnObserve(InnerObserverId());
  inner_ = std::move(inner);
  if (!inner_->CanChange()) return;
  inner_->Observe(InnerObserverId(), [this](const Variant& value) { NotifyObservers(value); });
}

ZXFlatMapObservable::ZXFlatMapObservable(Node parent, Selector selector)
    : ZXSwitchObservable({std::move(parent)}), selector_(std::move(selector)) {}

ZXChildObservable::Node ZXFlatMapObservable::Select(const Variant* pushed) {
  if (pushed) return selector_(*pushed);
  // A copy, as the selector may change the parent.
  const Variant source = Parent().Value();
  // A first read of a parent without a value chooses nothing yet.
  if (!inner() && source.IsNull()) return nullptr;
  return selector_(source);
}

// Unlike the flat map, this runs its selector on a first read even when parents have no value, so
// the selector must accept null variants.
ZXFlatZipObservable::ZXFlatZipObservable(std::vector<Node> parents, Selector selector)
    : ZXSwitchObservable(std::move(parents)), selector_(std::move(selector)) {}

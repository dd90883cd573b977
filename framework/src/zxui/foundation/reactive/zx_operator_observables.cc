#include "zxui/foundation/reactive/zx_operator_observables.h"

#include <utility>

#include "framework/utility/observable.h"

using framework::ObserverIdOf;

ZXChildObservable::ZXChildObservable(std::vector<Node> parents) : parents_(std::move(parents)) {
  for (const Node& parent : parents_) {
    if (!parent->CanChange()) continue;
    // A parent that is listed twice is observed once.
    parent->UnObserve(ObserverIdOf(this));
    parent->Observe(ObserverIdOf(this), [this](const Variant& value) {
      // The client's function may let go of the last handle on this node.
      if (const auto self = weak_from_this().lock()) OnParentObservableValueChanged(value);
    });
  }
}

ZXChildObservable::~ZXChildObservable() {
  for (const Node& parent : parents_) parent->UnObserve(ObserverIdOf(this));
}

ZXChildObservable::Values ZXChildObservable::ParentValues() const {
  Values values;
  values.reserve(parents_.size());
  for (const Node& parent : parents_) values.push_back(&parent->Value());
  return values;
}

const Variant& ZXOperatorObservable::Value() {
  if (!result_) result_ = InitialValue();
  return *result_;
}

void ZXOperatorObservable::Publish(const Variant& result) {
  result_ = result;
  NotifyObservers(result);
}

void ZXOperatorObservable::PublishIfChanged(const Variant& result) {
  if (!result_ || !FastEquals(*result_, result)) Publish(result);
}

ZXMapperObservable::ZXMapperObservable(Node parent, Mapper mapper)
    : ZXOperatorObservable({std::move(parent)}), mapper_(std::move(mapper)) {}

Variant ZXMapperObservable::InitialValue() {
  const Variant source = Parent().Value();
  return source.IsNull() ? Variant() : mapper_(source);
}

void ZXMapperObservable::OnParentObservableValueChanged(const Variant& value) {
  PublishIfChanged(mapper_(value));
}

ZXFilterObservable::ZXFilterObservable(Node parent, Predicate predicate)
    : ZXOperatorObservable({std::move(parent)}), predicate_(std::move(predicate)) {}

Variant ZXFilterObservable::InitialValue() {
  const Variant source = Parent().Value();
  return !source.IsNull() && predicate_(source) ? source : Variant();
}

void ZXFilterObservable::OnParentObservableValueChanged(const Variant& value) {
  if (predicate_(value)) Publish(value);
}

ZXZipObservable::ZXZipObservable(std::vector<Node> parents, Combiner combiner)
    : ZXOperatorObservable(std::move(parents)), combiner_(std::move(combiner)) {}

void ZXZipObservable::OnParentObservableValueChanged(const Variant& /*value*/) {
  PublishIfChanged(TransformedValue());
}

ZXSwitchObservable::~ZXSwitchObservable() {
  if (inner_) inner_->UnObserve(InnerObserverId());
}

uint64_t ZXSwitchObservable::InnerObserverId() const { return ObserverIdOf(&inner_); }

void ZXSwitchObservable::SwitchTo(Node inner) {
  if (inner_) inner_->UnObserve(InnerObserverId());
  inner_ = std::move(inner);
  if (!inner_->CanChange()) return;
  inner_->Observe(InnerObserverId(), [this](const Variant& value) { NotifyObservers(value); });
}

void ZXSwitchObservable::SwitchToAndNotify(Node inner) {
  SwitchTo(std::move(inner));
  NotifyObservers(Variant(inner_->Value()));
}

ZXFlatMapObservable::ZXFlatMapObservable(Node parent, Selector selector)
    : ZXSwitchObservable({std::move(parent)}), selector_(std::move(selector)) {}

const Variant& ZXFlatMapObservable::Value() {
  if (!inner()) {
    const Variant source = Parent().Value();
    if (source.IsNull()) return Variant::EmptyVariant();
    SwitchTo(selector_(source));
  }
  return inner()->Value();
}

void ZXFlatMapObservable::OnParentObservableValueChanged(const Variant& value) {
  SwitchToAndNotify(selector_(value));
}

ZXFlatZipObservable::ZXFlatZipObservable(std::vector<Node> parents, Selector selector)
    : ZXSwitchObservable(std::move(parents)), selector_(std::move(selector)) {}

const Variant& ZXFlatZipObservable::Value() {
  if (!inner()) SwitchTo(selector_(ParentValues()));
  return inner()->Value();
}

void ZXFlatZipObservable::OnParentObservableValueChanged(const Variant& /*value*/) {
  SwitchToAndNotify(selector_(ParentValues()));
}

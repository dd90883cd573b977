/*
 * Client code reaches the graph of observable nodes through move-only handles. A handle holds a
 * plain constant, a context that shares a node, or nothing, and reads try them in that order.
 * Operators take a node from each input through AsObservable and build a derived node over them,
 * which keeps its parents alive, so the input handles may go. A handle has at most one
 * subscription, known by its context's address, and a constant gets a context only once AsObserver
 * needs one.
 */
#include "framework/zxui/foundation/reactive/zx_observable_object.h"

#include <algorithm>

#include "base/lifetime.h"
#include "base/log.h"
#include "zxui/foundation/reactive/zx_operator_observables.h"
#include "zxui/foundation/reactive/zx_source_observables.h"

namespace {

// The handle observes under the address of its context, so the subscription moves with it.
struct ZXObservableObjectContext final : ZXContext {
  explicit ZXObservableObjectContext(std::shared_ptr<ZXObservable> node)
      : observable(std::move(node)) {}
  // Other handles and derived nodes may keep the node alive, so the callback has to be taken off
  // it here or it would outlast its handle.
  ~ZXObservableObjectContext() override { observable->UnObserve(observer_id()); }

  uint64_t observer_id() const { return framework::ObserverIdOf(this); }

  const std::shared_ptr<ZXObservable> observable;  // Never null.
  base::Lifetime lifetime;
};

using Context = ZXObservableObjectContext;

// The constant's flag lives in the variant's spare byte: property entries, semantics nodes and
// elements each hold handles, and a word more in each is felt in every view.
static_assert(sizeof(ZXObservableObject) == 5 * sizeof(void*));

}  // namespace

ZXObservableObject::ZXObservableObject(Variant value) : constant_(std::move(value)) {}

ZXObservableObject::ZXObservableObject(std::weak_ptr<framework::Observable> cell)
    : ZXObservableObject(std::make_shared<ZXProxyObservable>(std::move(cell))) {}

// A null node makes no context at all, which is what keeps Context::observable from ever being
// null.
ZXObservableObject::ZXObservableObject(std::shared_ptr<ZXObservable> observable)
    : ZXContextObject(observable ? new Context(std::move(observable)) : nullptr) {}

// The base takes only the context out of `other`, so its constant is still there to be moved after
// it.
ZXObservableObject::ZXObservableObject(ZXObservableObject&& other) noexcept
    : ZXContextObject(std::move(other)), constant_(std::move(other.constant_)) {}

ZXObservableObject& ZXObservableObject::operator=(ZXObservableObject&& other) noexcept {
  if (this == &other) return *this;
  ZXContextObject::operator=(std::move(other));
  constant_ = std::move(other.constant_);
  return *this;
}

ZXObservableObject::~ZXObservableObject() = default;

// The clone shares the node but not the subscription: its new context has another address, and so
// another observer id.
ZXObservableObject ZXObservableObject::Clone() const {
  if (constant_.held()) return ZXObservableObject(Variant(constant_));
  return IsContextNull() ? ZXObservableObject() : ZXObservableObject(AsObservable());
}

// For a constant the reference points into this handle, so it must not be kept beyond it.
const Variant& ZXObservableObject::Value() const {
  if (constant_.held()) return constant_;
  if (const Context* context = GetContext<Context>()) return context->observable->Value();
  KLOG(kError) << "invalid ZXObservableObject";
  return framework::GetEmptyVariant();
}

std::string ZXObservableObject::ValueAsStr() const { return Value().AsStr(); }

bool ZXObservableObject::IsStateless() const {
  // The null check has to come before the context is used; an empty handle thus counts as
  // stateless.
  return constant_.held() || IsContextNull() || !GetContext<Context>()->observable->CanChange();
}

void ZXObservableObject::AsObserver(Observer callback, bool notify_now) {
  // A constant never notifies, but `Replay` must find the callback.
  if (constant_.held()) MakeConstantNode();
  // Fetched only now, as MakeConstantNode has just replaced the context of a constant.
  const Context* context = GetContext<Context>();
  if (notify_now && callback) {
    // A copy, since the callback may change the node or destroy this handle while it still reads
    // the value.
    if (const Variant current = Value(); !current.IsNull()) {
      const auto alive = context->lifetime.Watch();
      callback(current);
      // The callback has ended the context, so neither `context` nor the handle may be touched,
      // and nothing is left to subscribe.
      if (!alive) return;
    }
  }
  if (!context) return;
  // The id is the same on each call, so a new callback takes the place of the earlier one rather
  // than joining it.
  context->observable->UnObserve(context->observer_id());
  context->observable->Observe(context->observer_id(), std::move(callback));
}

void ZXObservableObject::UnObserve() {
  if (const Context* context = GetContext<Context>()) {
    context->observable->UnObserve(context->observer_id());
  }
}

void ZXObservableObject::Replay() const {
  if (const Context* context = GetContext<Context>()) {
    context->observable->Replay(context->observer_id());
  }
}

ZXObservableObject ZXObservableObject::Map(std::function<Variant(const Variant&)> mapper,
                                           int) const {
  if (!mapper) return {};
  return ZXChildObservable::Make<ZXMapperObservable>(AsObservable(), std::move(mapper));
}

ZXObservableObject ZXObservableObject::Filter(std::function<bool(const Variant&)> predicate,
                                              int) const {
  if (!predicate) return {};
  return ZXChildObservable::Make<ZXFilterObservable>(AsObservable(), std::move(predicate));
}

ZXObservableObject ZXObservableObject::Field(std::string key, int) const {
  return Map([key = std::move(key)](const Variant& map) { return map.Get(key); });
}

ZXObservableObject ZXObservableObject::Field(int64_t index, int) const {
  // A negative index does not count from the end: -1 becomes the largest size_t.
  return Map([index](const Variant& array) { return array.At(static_cast<size_t>(index)); });
}

ZXObservableObject ZXObservableObject::FlatMap(
    std::function<ZXObservableObject(const Variant&)> selector, int) const {
  if (!selector) return {};
  return ZXChildObservable::Make<ZXFlatMapObservable>(
      AsObservable(), [selector = std::move(selector)](const Variant& value) {
        // The selector's handle is a temporary; its node is taken out as a shared pointer before
        // the handle goes. An empty handle gives a node with an empty value, so the selection is
        // not null.
        return selector(value).AsObservable();
      });
}

template <typename Handles>
std::vector<std::shared_ptr<ZXObservable>> ZXObservableObject::ObservablesOf(
    const Handles& handles) {
  std::vector<std::shared_ptr<ZXObservable>> observables;
  observables.reserve(handles.size());
  // The order of the inputs is kept and duplicates stay, so a combiner finds input i at values[i].
  for (const ZXObservableObject& handle : handles) observables.push_back(handle.AsObservable());
  return observables;
}

ZXObservableObject ZXObservableObject::Zip(std::initializer_list<ZXObservableObject> inputs,
                                           Combiner combiner, int) {
  if (!combiner) return {};
  return ZXChildObservable::Make<ZXZipObservable>(ObservablesOf(inputs), std::move(combiner));
}

ZXObservableObject ZXObservableObject::Zip(const std::vector<ZXObservableObject>& inputs,
                                           Combiner combiner, int) {
  if (!combiner) return {};
  return ZXChildObservable::Make<ZXZipObservable>(ObservablesOf(inputs), std::move(combiner));
}

ZXObservableObject ZXObservableObject::FlatZip(
    std::initializer_list<ZXObservableObject> inputs,
    std::function<ZXObservableObject(const Values&)> selector, int) {
  if (!selector) return {};
  return ZXChildObservable::Make<ZXFlatZipObservable>(
      ObservablesOf(inputs), [selector = std::move(selector)](const Values& values) {
        return selector(values).AsObservable();
      });
}

// Fits Zip as a combiner. Values of false, true, false give true, and no values at all give false.
Variant ZXObservableObject::AnyTrue(const Values& values) {
  return std::ranges::any_of(values, [](const Variant* value) { return value->AsBoolean(); });
}

// Never null. A constant or empty handle stays as it is and gets a fresh node on each call, so two
// calls on it do not share one.
std::shared_ptr<ZXObservable> ZXObservableObject::AsObservable() const {
  if (const Context* context = GetContext<Context>()) return context->observable;
  return std::make_shared<ZXOnceObservable>(constant_.held() ? Variant(constant_) : Variant());
}

void ZXObservableObject::MakeConstantNode() {
  ResetContext(new Context(std::make_shared<ZXOnceObservable>(constant_.Release())));
}

#include "zxui/foundation/reactive/zx_source_observables.h"

#include "base/log.h"

using framework::ObserverIdOf;

ZXProxyObservable::ZXProxyObservable(std::weak_ptr<framework::Observable> cell)
    : cell_(std::move(cell)), source_(cell_.lock().get()) {
  const auto source = cell_.lock();
  if (!source) return;
  // The cell lives while it calls its observers, so the call needs no strong reference.
  source->Observe(ObserverIdOf(this),
                  [this, cell = source.get()](const Variant& value, const Variant& old_value) {
                    // An earlier observer of the cell may have set it again, so `value` can be out
                    // of date.
                    if (!FastEquals(value, old_value)) NotifyInLine(Variant(cell->Value()));
                  });
}

ZXProxyObservable::~ZXProxyObservable() {
  if (const auto source = cell_.lock()) source->UnObserve(ObserverIdOf(this));
}

const Variant& ZXProxyObservable::Value() {
  if (!cell_.expired()) return source_->Value();
  KLOG(kError) << "weak observable is released!";
  return Variant::EmptyVariant();
}

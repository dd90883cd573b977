// The properties of a view model.

#include <utility>

#include "base/log.h"
#include "framework/mvvm/view_model/view_model.h"
#include "mvvm/thread_check.h"
#include "mvvm/view_model/view_model_impl.h"

namespace framework {
namespace {

void FirePropChanged(const ViewModelImpl& impl, int id, const ViewModel::PropCallback& callback,
                     const Variant& value) {
  CheckMainThread({"viewmodel_fire", impl.type, "checkthread_prop_name", id, &value});
  if (callback) callback(&value, nullptr);
}

bool HasView(ViewLifecycle state) {
  return state != ViewLifecycle::kDetached && state != ViewLifecycle::kDisposed;
}

}  // namespace

bool ViewModel::BindProp(int id, const PropCallback& callback, bool fire_now) {
  // The state ends its bindings before it is destroyed, so they may point to it.
  auto observer = [impl = impl_.get(), weak_self = Weak(), id, callback](const Variant& value,
                                                                         const Variant&) {
    if (!HasView(impl->lifecycle)) {
      KLOG(kTrace) << "view is not attached: " << impl->lifecycle;
      return;
    }
    const auto self = weak_self.lock();
    FirePropChanged(*impl, id, callback, value);
  };
  if (!PropAsObservable(id).lock()->Observe(ObserverIdOf(impl_.get()), std::move(observer))) {
    KLOG(kError) << "call BindProp() from the same prop multi times is not allowd: prop = " << id;
    return false;
  }

  if (const Variant* value = fire_now ? GetPropValue(id) : nullptr) {
    const auto self = Lock();
    FirePropChanged(*impl_, id, callback, Variant(*value));
  }
  return true;
}

bool ViewModel::UnbindProp(int id) {
  const auto prop = impl_->props.extract(id);
  if (prop) impl_->Unbind(prop.mapped());
  return !prop.empty();
}

void ViewModel::UnbindAllProps() { impl_->UnbindAllProps(); }

MutableObservable& ViewModel::PropAsMutableObservable(int id) { return impl_->props[id]; }

std::weak_ptr<Observable> ViewModel::PropAsObservable(int id) {
  return PropAsMutableObservable(id).AsWeakObservable();
}

// These two set through a copy of the handle, since an observer may unbind the property.
void ViewModel::SetPropValue(int id, Variant value) {
  const auto self = Lock();
  MutableObservable(PropAsMutableObservable(id)).Set(std::move(value));
}

void ViewModel::SetSharedPropValue(int id, std::shared_ptr<Variant> value) {
  const auto self = Lock();
  MutableObservable(PropAsMutableObservable(id)).Set(value);
}

Variant ViewModel::ToMapVariant(const std::unordered_map<std::string, Variant>& map) {
  VariantMap entries;
  for (const auto& [key, value] : map) entries[key] = value;
  return entries;
}

void ViewModel::SetState(int id, ZXObservableObject source) {
  const auto self = Lock();
  source.AsObserver([prop = PropAsMutableObservable(id)](const Variant& value) { prop.Set(value); },
                    true);
  impl_->states.insert_or_assign(id, std::move(source));
}

const Variant* ViewModel::GetPropValue(int id) const {
  const auto found = impl_->props.find(id);
  return found != impl_->props.end() && found->second.HasValue() ? &found->second.Value() : nullptr;
}

std::shared_ptr<Variant> ViewModel::PickPropValue(int id) {
  const auto found = impl_->props.find(id);
  return found == impl_->props.end() ? nullptr : found->second.PickValue();
}

bool ViewModel::BindPropSetResult(int id, std::unique_ptr<SetResultHandler> handler) {
  return impl_->set_result_handlers.try_emplace(id, std::move(handler)).second;
}

bool ViewModel::UnbindPropSetResult(int id) {
  return !impl_->set_result_handlers.extract(id).empty();
}

void ViewModel::UnbindAllPropsSetResult() { std::exchange(impl_->set_result_handlers, {}); }

void ViewModel::SetPropValueForResult(int id, const Variant* value, ResultCallback result) {
  if (!value) value = &GetEmptyVariant();
  impl_->prop_results[id] = *value;

  const auto found = impl_->set_result_handlers.find(id);
  const auto handler = found == impl_->set_result_handlers.end() ? nullptr : found->second;
  if (handler && *handler)
    (*handler)(
        value, result ? std::move(result) : [](const Variant*) {});
}

const Variant* ViewModel::GetPropResultValue(int id) const {
  const auto found = impl_->prop_results.find(id);
  return found == impl_->prop_results.end() ? nullptr : &found->second;
}

Variant ViewModel::GetInspectorInfo() {
  VariantMap properties;
  for (const auto& [id, prop] : impl_->props) properties[std::to_string(id)] = prop.Value();
  for (const auto& [id, source] : impl_->states) properties[std::to_string(id)] = source.Value();
  return VariantMap{{"type", impl_->type},
                    {"ref", reinterpret_cast<intptr_t>(this)},
                    {"properties", std::move(properties)}};
}

}  // namespace framework

#include "framework/mvvm/view_model/stateful_view_model.h"

#include <utility>

namespace framework {
namespace {

constexpr char kState[] = "state";
constexpr char kData[] = "data";

}  // namespace

bool StatefulViewModel::BindStateful(const PropCallback& callback, bool fire_now) {
  return BindProp(kStatefulDataProp, callback, fire_now);
}

bool StatefulViewModel::BindStateless(const PropCallback& callback, bool fire_now) {
  return BindProp(kStatelessDataProp, callback, fire_now);
}

std::tuple<int, const Variant*> StatefulViewModel::GetStatefulData() {
  const Variant* value = GetPropValue(kStatefulDataProp);
  if (!value) return {kNoState, nullptr};
  return {value->GetInt32(kState, kNoState), value->AsMap().Find(kData)};
}

int StatefulViewModel::GetCurrentState() { return std::get<int>(GetStatefulData()); }

void StatefulViewModel::SetCustomParam(const Variant* param) {
  const auto self = Lock();
  OnCustomParamChanged(&custom_param_, param);
  custom_param_ = param ? *param : Variant();
}

void StatefulViewModel::InitState() {}
void StatefulViewModel::InitStatelessData(Variant&) {}
void StatefulViewModel::OnCustomParamChanged(const Variant*, const Variant*) {}

void StatefulViewModel::OnViewCreated(const Variant* params) {
  UIViewModel::OnViewCreated(params);
  InitState();
}

void StatefulViewModel::OnViewAttached(const Variant* params) {
  UIViewModel::OnViewAttached(params);
  Variant data(VariantType::kMap);
  InitStatelessData(data);
  SetStatelessData(data);

  // By index, since a handler may collect more.
  for (size_t i = 0, count = collect_jobs_.size(); i < count; ++i) collect_jobs_[i]->Replay();
}

std::unique_ptr<Variant> StatefulViewModel::MakeStatefulData(int state, const Variant* data) {
  auto stateful_data = std::make_unique<Variant>(VariantMap{{kState, state}});
  if (data) stateful_data->Set(kData, *data);
  return stateful_data;
}

void StatefulViewModel::SetStatefulData(std::unique_ptr<Variant> stateful_data) {
  SetPropValue(kStatefulDataProp, std::shared_ptr<Variant>(std::move(stateful_data)));
}

void StatefulViewModel::SetStatefulData(int state, const Variant* data) {
  SetStatefulData(MakeStatefulData(state, data));
}

void StatefulViewModel::SetStatelessData(Variant& data) {
  SetPropValue(kStatelessDataProp, std::move(data));
}

ZXMutableValue<std::string> StatefulViewModel::CreateState(int id, const char* initial) {
  return CreateState(id, std::string(initial ? initial : ""));
}

ZXMutableValue<std::string> StatefulViewModel::CreateState(const char* initial) {
  return ZXMutableValue<std::string>(MutableObservable(initial));
}

void StatefulViewModel::Collect(ZXObservableObject source,
                                std::function<void(const Variant&)> handler) {
  if (!handler) return;
  collect_jobs_.push_back(std::make_unique<ZXObservableObject>(std::move(source)));
  collect_jobs_.back()->AsObserver([this, handler = std::move(handler)](const Variant& value) {
    const auto self = Lock();
    if (!IsDetached()) handler(value);
  });
}

std::shared_ptr<void> StatefulViewModel::GetSharedProp(int id) const {
  const Variant* value = GetPropValue(id);
  return value ? value->AsAnyShared() : nullptr;
}

}  // namespace framework

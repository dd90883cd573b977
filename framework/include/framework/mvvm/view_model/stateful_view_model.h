#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "framework/mvvm/view_model/ui_view_model.h"
#include "framework/zxui/foundation/reactive/zx_value.h"

namespace framework {

// The view model that modules derive from. It gives a page two standard properties: the stateful
// data (a numbered state with optional data) and the stateless data (a map filled at each attach).
class StatefulViewModel : public UIViewModel {
 public:
  // A map of "state" and, when there is any, "data".
  static constexpr int kStatefulDataProp = 0x01010000;
  static constexpr int kStatelessDataProp = 0x10101000;
  // The state before any was set.
  static constexpr int kNoState = -1;

  // `BindProp` for the two standard properties.
  virtual bool BindStateful(const PropCallback& callback, bool fire_now = true);
  virtual bool BindStateless(const PropCallback& callback, bool fire_now = true);

  // The state and its data, if any. The pointer lasts until the state is next set.
  virtual std::tuple<int, const Variant*> GetStatefulData();
  virtual int GetCurrentState();

  // A value of the host's choosing; null clears it.
  virtual void SetCustomParam(const Variant* param);

 protected:
  // Sets the first state, when the view is created.
  virtual void InitState();
  // Fills the stateless data, at every attach.
  virtual void InitStatelessData(Variant& data);
  virtual void OnCustomParamChanged(const Variant* old_param, const Variant* new_param);

  // These two run the hooks above; an override must call them.
  void OnViewCreated(const Variant* params) override;
  void OnViewAttached(const Variant* params) override;

  static std::unique_ptr<Variant> MakeStatefulData(int state, const Variant* data = nullptr);
  void SetStatefulData(std::unique_ptr<Variant> stateful_data);
  void SetStatefulData(int state, const Variant* data = nullptr);

  // Sets a property and returns a typed value through which it can be changed.
  template <typename T>
  ZXMutableValue<T> CreateState(int id, T initial) {
    ZXMutableValue<T> state(PropAsMutableObservable(id));
    state.Set(std::move(initial));
    return state;
  }
  ZXMutableValue<std::string> CreateState(int id, const char* initial);
  // A text that belongs to no property.
  ZXMutableValue<std::string> CreateState(const char* initial);

  // Hands `handler` the changes of `source` unless the view is detached, and its current value at
  // every attach.
  void Collect(ZXObservableObject source, std::function<void(const Variant&)> handler);
  // The object that a property points to, if any.
  std::shared_ptr<void> GetSharedProp(int id) const;

 private:
  void SetStatelessData(Variant& data);

  Variant custom_param_;
  std::vector<std::unique_ptr<ZXObservableObject>> collect_jobs_;
};

}  // namespace framework

#include "framework/mvvm/state/observable_list.h"

namespace framework {

BaseObservableList::~BaseObservableList() = default;

void BaseObservableList::AddOnListChangedCallback(OnListChangedCallback* callback) {
  if (!callback || callbacks_.FindIf([callback](auto* added) { return added == callback; })) return;
  callbacks_.Add(callback);
}

void BaseObservableList::RemoveOnListChangedCallback(OnListChangedCallback* callback) {
  callbacks_.RemoveIf([callback](auto* added) { return added == callback; });
}

}  // namespace framework

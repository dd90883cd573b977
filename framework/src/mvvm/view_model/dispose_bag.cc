#include "framework/mvvm/view_model/dispose_bag.h"

#include <utility>

namespace framework {

DisposeBag::~DisposeBag() { Drain(); }

void DisposeBag::Autodispose(std::function<void()> disposable) {
  if (disposable) disposables_.push_back(std::move(disposable));
}

void DisposeBag::Drain() {
  for (const auto& disposable : std::exchange(disposables_, {})) disposable();
}

}  // namespace framework

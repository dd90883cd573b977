#pragma once

#include <functional>
#include <vector>

namespace framework {

// Clean-up work that runs when the bag is drained, at the latest when it is destroyed.
class DisposeBag {
 public:
  virtual ~DisposeBag();

  void Autodispose(std::function<void()> disposable);
  // Runs each disposable once, the oldest first.
  void Drain();

 private:
  std::vector<std::function<void()>> disposables_;
};

}  // namespace framework

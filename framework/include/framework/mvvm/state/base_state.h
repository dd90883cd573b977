#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace framework {

// An observable object that a view model exposes to its view.
class BaseState {
 public:
  using SharedValueObserver = std::function<void(const std::shared_ptr<void>& value)>;

  virtual ~BaseState() = default;

  virtual std::shared_ptr<void> GetSharedValue() const = 0;
  virtual void ObserveSharedValue(uint64_t observer_id, SharedValueObserver observer) = 0;
  virtual void RemoveObserver(uint64_t observer_id) = 0;
  // Adds the objects that the state keeps alive.
  virtual void CollectReferences(std::vector<std::shared_ptr<void>>& /*references*/) {}
};

}  // namespace framework

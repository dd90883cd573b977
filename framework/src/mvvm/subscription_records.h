#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

namespace framework {

class Model;

// The subscriptions to models that a view model or an extension has noted, one of each kind for a
// model, so that those it forgets can be cancelled when it dies.
class SubscriptionRecords {
 public:
  enum class Kind { kNormal, kPriority };

  void Record(Kind kind, uint64_t model_address, uint64_t subscriber);
  void Clear(Kind kind, uint64_t model_address);

  // Cancels the subscriptions that are still in place, the normal ones first, and reports each.
  void CancelForgotten(const std::function<void(Kind kind, int model_type)>& report);

 private:
  struct Entry {
    Model* model;
    uint64_t subscriber;
    std::weak_ptr<Model> weak_model;
    // A model that no shared pointer owns is trusted to outlive its record.
    bool shared;
  };

  std::map<std::pair<Kind, uint64_t>, Entry> entries_;
};

}  // namespace framework

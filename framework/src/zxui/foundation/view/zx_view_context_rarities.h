#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/lifetime.h"
#include "framework/zxui/foundation/view/zx_view_context.h"

namespace zxui {

class EventEmitter;
class PostedTasks;
class Transition;

// The part of a view's state that most views leave empty, kept apart so that they do not carry it,
// and so that a client file does not compile it.
struct ViewContextRarities {
  std::vector<base::WeakRef<View>> pending_destroy;  // owned; detached and disposed already
  std::vector<base::WeakRef<View>> leaving;          // children in the middle of `Detach`
  std::vector<std::shared_ptr<Transition>> transitions;
  std::shared_ptr<PostedTasks> posted_tasks;  // made for the first task
  std::unique_ptr<EventEmitter> emitter;      // made for the first listener
  std::string class_name;
  // Set while the traversal lasts during which the view was unmounted.
  base::WeakRef<Owner> left_traversal_of;
};

// The view's event emitter; null until the first listener.
inline EventEmitter* EmitterOf(const ViewContext& context) {
  return context.rarities ? context.rarities->emitter.get() : nullptr;
}

}  // namespace zxui

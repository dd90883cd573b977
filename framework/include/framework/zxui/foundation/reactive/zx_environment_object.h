#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

#include "framework/zxui/foundation/reactive/zx_context_object.h"

namespace zxui {
class View;
}

// The key of the environment item that holds a `T`.
template <typename T>
const char* ZXEnvironmentKey() {
  return typeid(T).name();
}

// One entry of an environment: a shared object under the name of its type.
class ZXEnvironmentItem : public ZXContextObject {
 public:
  // An empty item.
  ZXEnvironmentItem() = default;
  explicit ZXEnvironmentItem(ZXContext* context) : ZXContextObject(context) {}
  ZXEnvironmentItem(std::string type_name, std::shared_ptr<void> data);

  // An item that is looked up as a `T`.
  template <typename T>
  static ZXEnvironmentItem Of(std::shared_ptr<T> data) {
    return {ZXEnvironmentKey<T>(), std::move(data)};
  }

  std::shared_ptr<void> data() const;

 private:
  friend class ZXEnvironmentObject;
};

// Learns which view an environment was given to.
class ZXEnvironmentCallbacks {
 public:
  virtual ~ZXEnvironmentCallbacks() = default;
  virtual void OnEnvironmentOwnerAttached(zxui::View* owner) = 0;
};

// The objects that a view offers to its descendants, at most one of each type; they look them up
// with `View::EnvironmentGet`. An empty environment allocates nothing. GUI thread only.
//
//   ZXEnvironmentObject().With(ZXEnvironmentItem::Of(theme))
class ZXEnvironmentObject : public ZXContextObject {
 public:
  // Made, moved and destroyed in the library: every view function takes an environment by value,
  // mostly a defaulted one, and a client's call would otherwise carry the virtual destructor.
  ZXEnvironmentObject();
  explicit ZXEnvironmentObject(ZXContext* context) : ZXContextObject(context) {}
  ZXEnvironmentObject(ZXEnvironmentObject&& other) noexcept;
  ZXEnvironmentObject& operator=(ZXEnvironmentObject&& other) noexcept;
  ~ZXEnvironmentObject() override;

  // A second item of one type is logged and refused.
  bool Add(ZXEnvironmentItem&& item);
  void AddAll(ZXEnvironmentObject&& other);
  [[nodiscard]] ZXEnvironmentObject With(ZXEnvironmentItem&& item) &&;

  bool Has(std::string_view type_name) const;
  // Null when there is no such item.
  std::shared_ptr<void> Get(std::string_view type_name) const;
  template <typename T>
  std::shared_ptr<T> Get() const {
    return std::static_pointer_cast<T>(Get(ZXEnvironmentKey<T>()));
  }
  // Takes an item out; it is empty when there was none.
  ZXEnvironmentItem Remove(std::string_view type_name);

  // `callbacks` is not owned and must live until the view is created.
  void SetEnvironmentCallbacks(ZXEnvironmentCallbacks* callbacks);
  // Called by the view as it is created.
  void AttachEnvironmentOwner(zxui::View* owner);
};

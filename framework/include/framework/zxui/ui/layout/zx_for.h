#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "framework/zxui/foundation/reactive/zx_algorithms.h"
#include "framework/zxui/foundation/reactive/zx_value.h"

namespace zxui {

// Tells `ZXFor` which items of two arrays are the same, and which can use each other's views.
class ZXForItemBuilder : public Algorithms::ZXDiffCallback {
 public:
  using IdFunction = std::function<std::string(const Variant&)>;
  using TypeFunction = std::function<int(const Variant&)>;
  static constexpr int kNoType = -1;

  // The id, a string or an integer, is an entry of each item, an element of it, or computed.
  static std::unique_ptr<ZXForItemBuilder> ByItemIdOf(const char* key);
  static std::unique_ptr<ZXForItemBuilder> ByItemIdOf(int64_t index);
  static std::unique_ptr<ZXForItemBuilder> ByItemIdOf(int index) {
    return ByItemIdOf(int64_t{index});
  }
  static std::unique_ptr<ZXForItemBuilder> ByItemIdOf(IdFunction id_of);
  // The same for items of several types, each an integer.
  static std::unique_ptr<ZXForItemBuilder> ByItemIdAndTypeOf(const char* id_key,
                                                             const char* type_key);
  static std::unique_ptr<ZXForItemBuilder> ByItemIdAndTypeOf(int64_t id_index, int64_t type_index);
  static std::unique_ptr<ZXForItemBuilder> ByItemIdAndTypeOf(IdFunction id_of,
                                                             TypeFunction type_of);

  virtual int ItemType(const Variant& /*item*/) { return kNoType; }
};

// Both expand an array into children of the view whose content is being built, and keep them up to
// date; a change that comes while that view is not mounted waits for the mount. A view can have one
// expansion of each kind.
class ZXForImpl {
 public:
  static void Incremental(uint64_t recycle_capacity, ZXObservableObject array,
                          std::function<void(ZXObservableObject item, int type)> content,
                          std::unique_ptr<ZXForItemBuilder> builder);
  // `content` is given the whole array.
  static void NonIncremental(ZXObservableObject array, std::function<void(const Variant&)> content);
};

}  // namespace zxui

// Builds one view for each item of an array, as the last children of the current view. A view stays
// as long as its id is in the array; that of a removed item may go on to show a new one, so bind
// the content to `item`. Up to `recycle_capacity` unused views of each type are kept for that.
//
//   ZXColumn([&] {
//     ZXFor(users, ZXForItemBuilder::ByItemIdOf("id"), [](ZXValue<Variant> user) { ... });
//   });
void ZXFor(ZXObservableObject array, std::unique_ptr<zxui::ZXForItemBuilder> builder,
           std::function<void(ZXValue<Variant> item)> content, uint64_t recycle_capacity = 0);
void ZXFor(ZXObservableObject array, std::unique_ptr<zxui::ZXForItemBuilder> builder,
           std::function<void(ZXValue<Variant> item, int type)> content,
           uint64_t recycle_capacity = 0);

// For short arrays without ids: every change destroys all children of the current view, also those
// made elsewhere, and runs `content` for each item again.
void ZXFor(ZXObservableObject array, std::function<void(const Variant& item)> content);

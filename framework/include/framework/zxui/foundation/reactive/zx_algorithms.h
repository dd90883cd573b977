#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <set>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/variant.h"

namespace zxui::Algorithms {

// The index of an item that has no partner in the other list.
inline constexpr int kZXNotFound = std::numeric_limits<int32_t>::max();

// An item of a list that can be diffed.
class ZXDiffable {
 public:
  virtual ~ZXDiffable() = default;
  // The same in both lists for what is the same item.
  virtual std::string Id() const = 0;
  // Whether the contents are equal. `other` may be null.
  virtual bool IsEqual(const ZXDiffable* other) const = 0;
};

// The same two answers for items that are variants.
class ZXDiffCallback {
 public:
  virtual ~ZXDiffCallback() = default;
  virtual std::string IdOf(const Variant& item) = 0;
  virtual bool IsEqual(const Variant& new_item, const Variant& old_item) = 0;
};

// When an item that is in both lists counts as updated. With any other value none does.
enum class ZXDiffOption : int32_t {
  kCompareElements = 0,    // It is another pointer, or an unequal variant.
  kCompareByEquality = 1,  // The equality function says so.
};

// An item's index in the old array and in the new one.
struct ZXIndexMove {
  bool operator==(const ZXIndexMove&) const = default;

  int old_index;
  int new_index;
};

// What turns one list into another.
class ZXDiffResult {
 public:
  using Positions = std::unordered_map<std::string, int>;

  ZXDiffResult() = default;
  ZXDiffResult(std::set<int> inserts, std::set<int> deletes, std::set<int> updates,
               std::vector<ZXIndexMove> moves, Positions old_positions, Positions new_positions);

  // Indexes into the new list.
  const std::set<int>& inserts() const { return inserts_; }
  const std::set<int>& updates() const { return updates_; }
  // Indexes into the old list.
  const std::set<int>& deletes() const { return deletes_; }
  // By new index. An item that only shifts because of inserts and deletes has not moved.
  const std::vector<ZXIndexMove>& moves() const { return moves_; }

  // The last index of an id in the list, or -1.
  int NewIndexFor(const std::string& id) const;
  int OldIndexFor(const std::string& id) const;

 private:
  std::set<int> inserts_;
  std::set<int> deletes_;
  std::set<int> updates_;
  std::vector<ZXIndexMove> moves_;
  Positions old_positions_;
  Positions new_positions_;
};

// Compares two lists by the ids of their items, in linear time. Several items of one id are
// paired in their order.
ZXDiffResult ZXDiff(std::span<ZXDiffable* const> old_list, std::span<ZXDiffable* const> new_list,
                    ZXDiffOption option);
ZXDiffResult ZXDiff(const VariantArray& old_list, const VariantArray& new_list,
                    ZXDiffCallback* callback, ZXDiffOption option);
ZXDiffResult ZXDiff(const VariantArray& old_list, const VariantArray& new_list,
                    const std::function<std::string(const Variant&)>& id_of,
                    const std::function<bool(const Variant&, const Variant&)>& is_equal,
                    ZXDiffOption option);

}  // namespace zxui::Algorithms

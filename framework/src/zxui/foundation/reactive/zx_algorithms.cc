/*
 * Works out what turns one list into another, looking only at ids and a test for changed pairs.
 * The ZXDiff overloads reduce both lists to id strings and wrap their comparison in a predicate on
 * index pairs; ZXDiffInternal pairs equal ids and derives the deletes, inserts, updates and moves
 * from those pairs. Deletes are indexes into the old list, inserts and updates are indexes into
 * the new one, and a move holds one of each. The result also keeps an id-to-index table for either
 * list.
 */
#include "framework/zxui/foundation/reactive/zx_algorithms.h"

#include <utility>

#include "base/log.h"

namespace zxui::Algorithms {
namespace {

using Positions = ZXDiffResult::Positions;
using Ids = std::vector<std::string>;

template <typename List, typename IdOf>
Ids IdsOf(const List& list, const IdOf& id_of) {
  Ids ids;
  ids.reserve(list.size());
  for (const auto& item : list) ids.push_back(id_of(item));
  return ids;
}

Positions PositionsOf(const Ids& ids) {
  Positions positions(ids.size());
  // For a repeated id the last position wins: the ids a, b, a give a the position 2.
  for (int i = 0; i < std::ssize(ids); ++i) positions[ids[i]] = i;
  return positions;
}

int IndexIn(const Positions& positions, const std::string& id) {
  const auto found = positions.find(id);
  return found == positions.end() ? -1 : found->second;
}

// What the items of one id have in common.
struct IdEntry {
  std::vector<int> unpaired_old_indexes;  // The lowest last.
  bool updated = false;
};

ZXDiffResult ZXDiffInternal(const Ids& old_ids, const Ids& new_ids,
                            const std::function<bool(int old_index, int new_index)>& is_updated) {
  const int old_count = static_cast<int>(old_ids.size());
  const int new_count = static_cast<int>(new_ids.size());

  std::unordered_map<std::string_view, IdEntry> entries(old_ids.size());
  // Going down through the old list leaves the lowest index at the back, where pop_back takes it.
  // With old ids a, b, a the entry of a holds 2, 0, so the first a of the new list pairs with 0
  // and the second with 2. The keys are views into old_ids and new_ids, which outlive the map.
  for (int i = old_count - 1; i >= 0; --i) entries[old_ids[i]].unpaired_old_indexes.push_back(i);

  std::vector<int> old_index_of(new_count, kZXNotFound);
  std::vector<bool> is_kept(old_count);
  for (int j = 0; j < new_count; ++j) {
    IdEntry& entry = entries[new_ids[j]];
    if (entry.unpaired_old_indexes.empty()) continue;
    const int i = old_index_of[j] = entry.unpaired_old_indexes.back();
    entry.unpaired_old_indexes.pop_back();
    is_kept[i] = true;
    if (is_updated(i, j)) entry.updated = true;
  }

  std::set<int> deletes;
  std::vector<int> index_among_kept(old_count);
  for (int i = 0; i < old_count; ++i) {
    // The deletes so far all lie before i, so this is where item i stands once the deletes are
    // applied.
    index_among_kept[i] = i - static_cast<int>(deletes.size());
    if (!is_kept[i]) deletes.insert(deletes.end(), i);
  }

  std::set<int> inserts;
  std::set<int> updates;
  std::vector<ZXIndexMove> moves;
  for (int j = 0; j < new_count; ++j) {
    const int i = old_index_of[j];
    if (i == kZXNotFound) {
      inserts.insert(inserts.end(), j);
      continue;
    }
    // The flag belongs to the id, not to one pair, so it can be read only after the loop above has
    // compared all pairs. If one of two pairs with the same id differs, both new indexes are
    // reported.
    if (entries[new_ids[j]].updated) updates.insert(updates.end(), j);
    // An item has moved unless deletes and earlier inserts alone explain its place. From a, b, c
    // to b, x, c the item c has index 1 among the kept, plus one insert, which is its new index 2:
    // no move. From a, b, c to c, a, b all three are reported.
    if (index_among_kept[i] + std::ssize(inserts) != j) moves.push_back({i, j});
  }

  // Pairs are one to one, so the counts should agree; a mismatch is only logged and the result is
  // still returned.
  if (old_count + std::ssize(inserts) - std::ssize(deletes) != new_count) {
    KLOG(kError) << "Sanity check failed applying " << inserts.size() << " inserts and "
                 << deletes.size() << " deletes to old count " << old_count
                 << " equaling new count " << new_count;
  }
  return {std::move(inserts), std::move(deletes),   std::move(updates),
          std::move(moves),   PositionsOf(old_ids), PositionsOf(new_ids)};
}

template <typename List, typename IdOf, typename IsEqual>
ZXDiffResult DiffLists(const List& old_list, const List& new_list, const IdOf& id_of,
                       const IsEqual& is_equal, ZXDiffOption option) {
  return ZXDiffInternal(IdsOf(old_list, id_of), IdsOf(new_list, id_of), [&](int i, int j) {
    // For ZXDiffable lists this compares the pointers, not the objects behind them.
    if (option == ZXDiffOption::kCompareElements) return new_list[j] != old_list[i];
    return option == ZXDiffOption::kCompareByEquality && !is_equal(new_list[j], old_list[i]);
  });
}

}  // namespace

ZXDiffResult::ZXDiffResult(std::set<int> inserts, std::set<int> deletes, std::set<int> updates,
                           std::vector<ZXIndexMove> moves, Positions old_positions,
                           Positions new_positions)
    : inserts_(std::move(inserts)),
      deletes_(std::move(deletes)),
      updates_(std::move(updates)),
      moves_(std::move(moves)),
      old_positions_(std::move(old_positions)),
      new_positions_(std::move(new_positions)) {}

int ZXDiffResult::NewIndexFor(const std::string& id) const { return IndexIn(new_positions_, id); }

int ZXDiffResult::OldIndexFor(const std::string& id) const { return IndexIn(old_positions_, id); }

ZXDiffResult ZXDiff(std::span<ZXDiffable* const> old_list, std::span<ZXDiffable* const> new_list,
                    ZXDiffOption option) {
  return DiffLists(
      old_list, new_list, [](const ZXDiffable* item) { return item ? item->Id() : std::string(); },
      [](const ZXDiffable* new_item, const ZXDiffable* old_item) {
        return new_item == old_item || (new_item && new_item->IsEqual(old_item));
      },
      option);
}

ZXDiffResult ZXDiff(const VariantArray& old_list, const VariantArray& new_list,
                    ZXDiffCallback* callback, ZXDiffOption option) {
  if (!callback) return {};
  return ZXDiff(old_list, new_list, std::bind_front(&ZXDiffCallback::IdOf, callback),
                std::bind_front(&ZXDiffCallback::IsEqual, callback), option);
}

ZXDiffResult ZXDiff(const VariantArray& old_list, const VariantArray& new_list,
                    const std::function<std::string(const Variant&)>& id_of,
                    const std::function<bool(const Variant&, const Variant&)>& is_equal,
                    ZXDiffOption option) {
  // An empty is_equal is accepted for the other options because DiffLists calls it only for
  // kCompareByEquality.
  if (!id_of || (!is_equal && option == ZXDiffOption::kCompareByEquality)) return {};
  return DiffLists(old_list, new_list, id_of, is_equal, option);
}

}  // namespace zxui::Algorithms

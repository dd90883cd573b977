#include <algorithm>

#include "base/variant.h"

namespace base::variant {
namespace {

// Up to this size a scan, which mostly just compares lengths, beats a binary search.
constexpr size_t kMaxScannedSize = 12;
// Spares the typical small record its first two reallocations.
constexpr size_t kInitialCapacity = 4;

}  // namespace

VariantMap::VariantMap(std::initializer_list<std::pair<std::string_view, Variant>> entries) {
  entries_.reserve(entries.size());
  for (const auto& [key, value] : entries) Put(key, value);
}

const Variant* VariantMap::Find(std::string_view key) const {
  if (entries_.size() <= kMaxScannedSize) {
    for (const Entry& entry : entries_) {
      if (entry.first == key) return &entry.second;
    }
    return nullptr;
  }
  const auto entry = LowerBound(key);
  return entry != end() && entry->first == key ? &entry->second : nullptr;
}

Variant& VariantMap::operator[](std::string_view key) {
  if (entries_.capacity() == 0) entries_.reserve(kInitialCapacity);
  const auto entry = LowerBound(key);
  if (entry != end() && entry->first == key) return entries_[entry - begin()].second;
  return entries_.insert(entry, Entry(key, nullptr))->second;
}

void VariantMap::Put(std::string_view key, Variant value) {
  // Records are mostly written in the order of their keys, which needs no search.
  if (entries_.empty() || entries_.back().first < key) {
    entries_.emplace_back(key, std::move(value));
  } else {
    (*this)[key] = std::move(value);
  }
}

void VariantMap::Reserve(size_t count) { entries_.reserve(count); }

bool VariantMap::Remove(std::string_view key) {
  const auto entry = LowerBound(key);
  if (entry == end() || entry->first != key) return false;
  entries_.erase(entry);
  return true;
}

bool VariantMap::operator==(const VariantMap& other) const { return entries_ == other.entries_; }

VariantMap::const_iterator VariantMap::LowerBound(std::string_view key) const {
  return std::ranges::partition_point(entries_,
                                      [key](const Entry& entry) { return entry.first < key; });
}

}  // namespace base::variant

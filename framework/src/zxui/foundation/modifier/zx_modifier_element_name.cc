#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

#include "framework/zxui/foundation/modifier/zx_modifier_element.h"

namespace zxui {

struct ModifierElementName::Entry {
  std::string text;
  size_t users = 0;
};

namespace {

// The names that elements bear now, each with the number of its bearers.
struct NameTable {
  std::mutex mutex;
  std::unordered_map<std::string_view, ModifierElementName::Entry*> entries;
};

// Never destroyed, as elements may outlive every other static.
NameTable& Table() {
  static auto* const table = new NameTable;
  return *table;
}

}  // namespace

ModifierElementName::ModifierElementName(std::string_view name) {
  if (name.empty()) return;
  NameTable& table = Table();
  const std::lock_guard lock(table.mutex);
  auto found = table.entries.find(name);
  if (found == table.entries.end()) {
    // The key views the kept text.
    auto* entry = new Entry{std::string(name)};
    found = table.entries.emplace(entry->text, entry).first;
  }
  entry_ = found->second;
  ++entry_->users;
}

ModifierElementName::ModifierElementName(const ModifierElementName& other) : entry_(other.entry_) {
  if (!entry_) return;
  const std::lock_guard lock(Table().mutex);
  ++entry_->users;
}

ModifierElementName& ModifierElementName::operator=(const ModifierElementName& other) {
  if (entry_ == other.entry_) return *this;
  ModifierElementName copy(other);
  std::swap(entry_, copy.entry_);
  return *this;
}

ModifierElementName& ModifierElementName::operator=(ModifierElementName&& other) noexcept {
  if (this != &other) Release(std::exchange(entry_, std::exchange(other.entry_, nullptr)));
  return *this;
}

ModifierElementName::~ModifierElementName() { Release(entry_); }

const std::string& ModifierElementName::str() const {
  static const std::string kNone;
  return entry_ ? entry_->text : kNone;
}

void ModifierElementName::Release(Entry* entry) {
  if (!entry) return;
  NameTable& table = Table();
  const std::lock_guard lock(table.mutex);
  if (--entry->users > 0) return;
  table.entries.erase(entry->text);
  delete entry;
}

}  // namespace zxui

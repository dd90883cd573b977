#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_set>

#include "framework/zxui/foundation/modifier/zx_modifier_element.h"

namespace zxui {
namespace {

// Enough for every name that a program writes down; only names made at run time come near it.
constexpr size_t kMostShared = 1024;

struct NameHash {
  using is_transparent = void;
  size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
};

// The shared names. Never destroyed, as elements may outlive every other static, and never
// shrinks, so that a name's text stays where it is.
struct SharedNames {
  std::mutex mutex;
  std::unordered_set<std::string, NameHash, std::equal_to<>> names;
};

SharedNames& Shared() {
  static auto* const shared = new SharedNames;
  return *shared;
}

// The shared names last found, by a slot that takes a glance at a name: most elements find theirs
// here, without a lock or a hash. Every slot holds null or a shared name, which lives on; a slot is
// read with acquire, so that a name that another thread put there is seen whole.
std::array<std::atomic<const std::string*>, 128> g_recent;

std::atomic<const std::string*>& RecentSlot(std::string_view name) {
  const size_t glance = name.size() * 7 + static_cast<unsigned char>(name.front()) * 3 +
                        static_cast<unsigned char>(name[name.size() / 2]) * 5 +
                        static_cast<unsigned char>(name.back());
  return g_recent[glance % g_recent.size()];
}

// Null once the shared names are full.
const std::string* Share(std::string_view name) {
  SharedNames& shared = Shared();
  const std::lock_guard lock(shared.mutex);
  auto found = shared.names.find(name);
  if (found == shared.names.end()) {
    if (shared.names.size() >= kMostShared) return nullptr;
    found = shared.names.emplace(name).first;
  }
  return &*found;
}

}  // namespace

ModifierElementName::ModifierElementName(std::string_view name) {
  if (name.empty()) return;
  std::atomic<const std::string*>& recent = RecentSlot(name);
  const std::string* text = recent.load(std::memory_order_acquire);
  if (!text || *text != name) {
    text = Share(name);
    if (!text) {
      bits_ = reinterpret_cast<uintptr_t>(new std::string(name)) | kOwn;
      return;
    }
    recent.store(text, std::memory_order_release);
  }
  bits_ = reinterpret_cast<uintptr_t>(text);
}

void ModifierElementName::CopyOwn() {
  bits_ = reinterpret_cast<uintptr_t>(new std::string(*text())) | kOwn;
}

const std::string& ModifierElementName::str() const {
  static const std::string kNone;
  return bits_ ? *text() : kNone;
}

void ModifierElementName::DeleteOwn() { delete text(); }

}  // namespace zxui

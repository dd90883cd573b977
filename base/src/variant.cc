/*
 * Implements a value that keeps small data inline and reaches the rest through a shared or weak
 * pointer, with `owns_` telling whether such a pointer is alive in the storage. Copies of an array
 * or map share one container until one of them is written to; every write goes through Writable,
 * which first clones a container that others hold. Handing out a mutable reference marks the value
 * as lent, after which copying it clones the container at once. Reads never fail: a wrong type,
 * key or index yields a shared empty value.
 */
#include "base/variant.h"

#include <atomic>
#include <cmath>
#include <mutex>
#include <typeindex>
#include <unordered_map>

#include "base/log.h"
#include "base/type_name.h"

namespace base::variant {
namespace {

static_assert(sizeof(Variant) <= 24);

// Constants that stay readable while the process exits.
template <typename T>
const T& Empty() {
  static const T* const empty = new T();
  return *empty;
}

// Neither one ordered before the other means one control block, which can still be told after the
// object has expired.
bool SameOwner(const std::weak_ptr<void>& a, const std::weak_ptr<void>& b) {
  return !a.owner_before(b) && !b.owner_before(a);
}

}  // namespace

namespace internal {

// Types compare by name across libraries, so each type has one number wherever it is asked for.
uint16_t PointerTypeNumber(const std::type_info& type) {
  static std::mutex mutex;
  // Never destroyed, so that numbers can be asked for during exit too.
  static auto& numbers = *new std::unordered_map<std::type_index, uint16_t>();
  {
    const std::lock_guard lock(mutex);
    if (const auto it = numbers.find(type); it != numbers.end()) return it->second;
    // 0 stands for no type at all.
    const auto next = static_cast<uint16_t>(numbers.size() + 1);
    // Once this number is reached the map stops growing, so every further new type ends up below
    // and no number is given twice.
    if (next != kUnknownPointerType) return numbers.emplace(type, next).first->second;
  }
  KLOG(kError) << "too many types of shared pointers in variants; the " << TypeName(type)
               << " that it holds cannot be read back";
  return kUnknownPointerType;
}

}  // namespace internal

// An empty array or map holds a null pointer, so it costs no allocation.
Variant::Variant(VariantType type) : type_(type), owns_(type >= VariantType::kArray) {
  if (IsWeakPointer()) {
    // The pointer must be alive before it is assigned to or Release destroys it.
    std::construct_at(&weak_);
  } else if (owns_) {
    std::construct_at(&shared_);
  }
}

Variant::Variant(std::string_view text) : type_(VariantType::kString) {
  if (text.size() <= kInlineCapacity) {
    // The copy returns how many characters it wrote, which is the whole size here.
    text_size_ = static_cast<uint8_t>(text.copy(text_.bytes, kInlineCapacity));
  } else {
    std::construct_at(&shared_, std::make_shared<std::string>(text));
    owns_ = true;
  }
}

Variant::Variant(VariantArray array) : Variant(VariantType::kArray) {
  if (!array.empty()) shared_ = std::make_shared<VariantArray>(std::move(array));
}

Variant::Variant(VariantMap map) : Variant(VariantType::kMap) {
  if (!map.empty()) shared_ = std::make_shared<VariantMap>(std::move(map));
}

Variant Variant::FromRawPointer(void* pointer) {
  Variant result(VariantType::kRawPointer);
  result.raw_ = pointer;
  return result;
}

const Variant& Variant::EmptyVariant() { return Empty<Variant>(); }

// Constructs a pointer over the storage, so this value must not own one yet. A lent container may
// still change through the reference that was handed out, so the copy gets a container of its own;
// any other is shared.
void Variant::CopyOwner(const Variant& other) {
  if (other.IsWeakPointer()) {
    std::construct_at(&weak_, other.weak_);
  } else if (!other.lent_) {
    std::construct_at(&shared_, other.shared_);
    pointer_type_ = other.pointer_type_;
  } else if (other.IsMap()) {
    std::construct_at(&shared_, std::make_shared<VariantMap>(other.AsMap()));
  } else {
    std::construct_at(&shared_, std::make_shared<VariantArray>(other.AsArray()));
  }
  type_ = other.type_;
  owns_ = true;
}

// As in CopyOwner, this value must not own a pointer yet.
void Variant::MoveOwner(Variant& other) noexcept {
  if (other.IsWeakPointer()) {
    std::construct_at(&weak_, std::move(other.weak_));
  } else {
    std::construct_at(&shared_, std::move(other.shared_));
    pointer_type_ = other.pointer_type_;
  }
  type_ = other.type_;
  owns_ = true;
  // The source becomes null, not an array or map whose pointer was taken away.
  other.Release();
}

// Only for a value that owns a pointer. The pointer goes first, because `type_` still has to tell
// which of the two kinds is alive.
void Variant::Release() noexcept {
  IsWeakPointer() ? std::destroy_at(&weak_) : std::destroy_at(&shared_);
  text_ = {};
  type_ = VariantType::kNull;
  owns_ = lent_ = false;
  pointer_type_ = 0;
}

// The copy is complete before the old value is touched, so `other` may be this value or lie inside
// it.
Variant& Variant::AssignOwner(const Variant& other) { return *this = Variant(other); }

Variant& Variant::MoveAssignOwner(Variant&& other) noexcept {
  // Otherwise the value would move into `old` and be destroyed with it.
  if (this == &other) return *this;
  // `other` may lie inside the old value, which therefore goes last.
  const Variant old(std::move(*this));
  above_int64_ = false;
  other.owns_ ? MoveOwner(other) : CopyPlain(other);
  return *this;
}

std::string Variant::AsStr() const { return std::string(AsStringView()); }

std::string_view Variant::AsStringView() const {
  if (!IsString()) return "";
  if (owns_) return *static_cast<const std::string*>(shared_.get());
  // Inline text lies in this very object, so the view must not outlive it, even if a copy with the
  // same text does.
  return {text_.bytes, text_size_};
}

// A value that is no string gives "", not null.
const char* Variant::AsCStr() const { return AsStringView().data(); }

// Another type and an empty array without a container both read as the same constant, so callers
// need no check of their own.
const VariantArray& Variant::AsArray() const {
  return IsArray() && shared_ ? *static_cast<VariantArray*>(shared_.get()) : Empty<VariantArray>();
}

const VariantMap& Variant::AsMap() const {
  return IsMap() && shared_ ? *static_cast<VariantMap*>(shared_.get()) : Empty<VariantMap>();
}

// Everything but a map is asked as an array, so null, numbers and strings have size 0.
size_t Variant::Size() const { return IsMap() ? AsMap().size() : AsArray().size(); }

bool Variant::Has(std::string_view key) const { return AsMap().Find(key) != nullptr; }

// A missing key and a stored null look the same here; Has tells them apart.
const Variant& Variant::Get(std::string_view key) const {
  const Variant* value = AsMap().Find(key);
  return value ? *value : EmptyVariant();
}

bool Variant::GetBoolean(std::string_view key, bool fallback) const {
  return Get(key).AsBoolean(fallback);
}

int64_t Variant::GetInteger(std::string_view key, int64_t fallback) const {
  return Get(key).AsInteger(fallback);
}

int32_t Variant::GetInt32(std::string_view key, int32_t fallback) const {
  return Get(key).AsInt32(fallback);
}

uint32_t Variant::GetUint32(std::string_view key, uint32_t fallback) const {
  return Get(key).AsUint32(fallback);
}

uint64_t Variant::GetUint64(std::string_view key, uint64_t fallback) const {
  return Get(key).AsUint64(fallback);
}

double Variant::GetDouble(std::string_view key, double fallback) const {
  return Get(key).AsDouble(fallback);
}

std::string Variant::GetString(std::string_view key, std::string_view fallback) const {
  const Variant& value = Get(key);
  // Nothing is converted: a number under the key gives the fallback, just as a missing key does.
  return std::string(value.IsString() ? value.AsStringView() : fallback);
}

const char* Variant::GetCStr(std::string_view key, const char* fallback) const {
  const Variant& value = Get(key);
  // The pointer leads into the stored value or is the fallback itself, so it lasts no longer than
  // that.
  return value.IsString() ? value.AsCStr() : fallback;
}

// Makes this value the sole holder of a container of the wanted type, dropping a value of any
// other type. After b = a, the first write to b finds a count of 2 and clones, so a keeps its
// contents.
template <typename Container>
Container& Variant::Writable(VariantType type) {
  if (type_ != type) *this = Variant(type);
  if (!shared_) {
    shared_ = std::make_shared<Container>();
  } else if (shared_.use_count() > 1) {
    shared_ = std::make_shared<Container>(*static_cast<const Container*>(shared_.get()));
  }
  // Another thread may only just have let go of its copy; its reads come before these writes.
  std::atomic_thread_fence(std::memory_order_acquire);
  return *static_cast<Container*>(shared_.get());
}

// `value` is complete before the map is opened for writing, so v.Set("k", v) stores the map as it
// was: both hold the container, and Writable clones it.
Variant& Variant::Set(std::string_view key, Variant value) {
  Writable<VariantMap>(VariantType::kMap)[key] = std::move(value);
  return *this;
}

// Adds a null under a missing key and, through MutableMap, marks this value as lent. The reference
// lasts only until entries are added or removed.
Variant& Variant::operator[](std::string_view key) { return MutableMap()[key]; }

bool Variant::Remove(std::string_view key) {
  // Asking first keeps a miss from cloning a shared map, or from turning a value of another type
  // into a map.
  return Has(key) && Writable<VariantMap>(VariantType::kMap).Remove(key);
}

VariantMap& Variant::MutableMap() {
  auto& map = Writable<VariantMap>(VariantType::kMap);
  // The caller may write through the reference at any later time, unnoticed by Writable, so copies
  // must not share this container from now on.
  lent_ = true;
  return map;
}

const Variant& Variant::At(size_t index) const {
  const VariantArray& array = AsArray();
  return index < array.size() ? array[index] : EmptyVariant();
}

// On a null this starts an array of one element; a map or a number is replaced by such an array.
Variant& Variant::Add(Variant value) {
  Writable<VariantArray>(VariantType::kArray).push_back(std::move(value));
  return *this;
}

VariantArray& Variant::MutableArray() {
  auto& array = Writable<VariantArray>(VariantType::kArray);
  lent_ = true;
  return array;
}

// Both values must have the same type, since only this one's type picks the member that is
// compared.
bool Variant::IsEqualContents(const Variant& other) const {
  switch (type_) {
    case VariantType::kNull:
      return true;
    case VariantType::kBoolean:
    case VariantType::kInteger:
      // The numbers -1 and 18446744073709551615 have the same 64 bits, so the flag must match too.
      return integer_ == other.integer_ && above_int64_ == other.above_int64_;
    case VariantType::kDouble:
      // NaN counts as equal to NaN, or a value would differ from its own copy.
      return double_ == other.double_ || (std::isnan(double_) && std::isnan(other.double_));
    case VariantType::kString:
      return AsStringView() == other.AsStringView();
    case VariantType::kArray:
      // One shared container needs no comparison of elements. Otherwise a null pointer equals an
      // emptied container, as both read as empty.
      return shared_ == other.shared_ || AsArray() == other.AsArray();
    case VariantType::kMap:
      return shared_ == other.shared_ || AsMap() == other.AsMap();
    case VariantType::kRawPointer:
      return raw_ == other.raw_;
    case VariantType::kSharedPointer:
      return shared_ == other.shared_;
    case VariantType::kWeakPointer:
      // Pointers of one owner can lead to different objects, so the address counts too. Once both
      // have expired, both lock to null and the owner alone decides.
      return SameOwner(weak_, other.weak_) && weak_.lock() == other.weak_.lock();
  }
  return false;
}

}  // namespace base::variant

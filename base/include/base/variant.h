#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace base::variant {

class Variant;
class VariantMap;
using VariantArray = std::vector<Variant>;

namespace internal {

// A small number for each type that shared pointers are stored as, the same in every library of
// the process. `kUnknownPointerType` once the numbers run out; no typed read matches it.
inline constexpr uint16_t kUnknownPointerType = UINT16_MAX;
uint16_t PointerTypeNumber(const std::type_info& type);

// Through a pointer type, which may point to a type that is not complete here.
template <typename T>
uint16_t PointerTypeOf() {
  static const uint16_t number = PointerTypeNumber(typeid(T*));
  return number;
}

}  // namespace internal

enum class VariantType : uint8_t {
  kNull = 0,
  kBoolean = 1,
  kInteger = 2,
  kRawPointer = 3,
  kDouble = 4,
  kString = 5,
  kArray = 6,
  kMap = 7,
  kSharedPointer = 8,
  kWeakPointer = 9,
};

// The universal value: properties, parameters, events and records all travel as variants.
//
// Readers never fail: a missing key or another kind gives 0, false, "", an empty container or the
// shared null. Copies are independent, and cheap until one of them is written. A reference into a
// variant lasts until that variant is next written or moved.
class Variant {
 public:
  constexpr Variant() noexcept : integer_(0) {}
  constexpr Variant(std::nullptr_t) noexcept : Variant() {}
  // The empty value of a kind: `Variant(VariantType::kMap)` is an empty map.
  explicit Variant(VariantType type);

  template <std::same_as<bool> T>
  Variant(T value) noexcept : integer_(value), type_(VariantType::kBoolean) {}
  template <std::integral T>
  Variant(T value) noexcept requires(!std::same_as<T, bool>)
      : integer_(static_cast<int64_t>(value)),
        type_(VariantType::kInteger),
        above_int64_(std::is_unsigned_v<T> && static_cast<int64_t>(value) < 0) {}
  template <typename T>
  Variant(T value) noexcept requires(std::is_enum_v<T> && !std::same_as<T, VariantType>)
      : Variant(static_cast<std::underlying_type_t<T>>(value)) {}
  template <std::floating_point T>
  Variant(T value) noexcept : double_(static_cast<double>(value)), type_(VariantType::kDouble) {}

  Variant(const char* text) : Variant(std::string_view(text ? text : "")) {}
  Variant(std::string_view text);
  Variant(const std::string& text) : Variant(std::string_view(text)) {}
  Variant(VariantArray array);
  Variant(VariantMap map);

  // The pointer keeps its type: see `AsShared`.
  template <typename T>
  Variant(std::shared_ptr<T> pointer) noexcept
      : shared_(std::const_pointer_cast<std::remove_cv_t<T>>(std::move(pointer))),
        type_(VariantType::kSharedPointer),
        owns_(true),
        pointer_type_(internal::PointerTypeOf<std::remove_cv_t<T>>()) {}
  template <typename T>
  Variant(std::weak_ptr<T> pointer) noexcept
      : weak_(std::move(pointer)), type_(VariantType::kWeakPointer), owns_(true) {}
  // Holds an address and nothing more; the caller sees to it that the object outlives its readers.
  static Variant FromRawPointer(void* pointer);

  Variant(const Variant& other) { other.owns_ ? CopyOwner(other) : CopyPlain(other); }
  Variant(Variant&& other) noexcept { other.owns_ ? MoveOwner(other) : CopyPlain(other); }
  // Values that own nothing, the most common by far, are copied in place.
  Variant& operator=(const Variant& other) {
    if (owns_ || other.owns_) return AssignOwner(other);
    CopyPlain(other);
    return *this;
  }
  Variant& operator=(Variant&& other) noexcept {
    if (owns_ || other.owns_) return MoveAssignOwner(std::move(other));
    CopyPlain(other);
    return *this;
  }
  ~Variant() {
    if (owns_) Release();
  }

  // The one null that readers hand out in place of a missing value.
  static const Variant& EmptyVariant();

  VariantType Type() const { return type_; }
  bool IsNull() const { return type_ == VariantType::kNull; }
  bool IsBoolean() const { return type_ == VariantType::kBoolean; }
  bool IsInteger() const { return type_ == VariantType::kInteger; }
  bool IsDouble() const { return type_ == VariantType::kDouble; }
  bool IsNumber() const { return IsInteger() || IsDouble(); }
  bool IsString() const { return type_ == VariantType::kString; }
  bool IsArray() const { return type_ == VariantType::kArray; }
  bool IsMap() const { return type_ == VariantType::kMap; }
  bool IsRawPointer() const { return type_ == VariantType::kRawPointer; }
  bool IsSharedPointer() const { return type_ == VariantType::kSharedPointer; }
  bool IsWeakPointer() const { return type_ == VariantType::kWeakPointer; }

  // Integers of every width and sign read as each other and keep their bits. An integer also reads
  // as a double, but a double does not read as an integer.
  bool AsBoolean(bool fallback = false) const { return IsBoolean() ? integer_ != 0 : fallback; }
  int64_t AsInteger(int64_t fallback = 0) const { return IsInteger() ? integer_ : fallback; }
  int32_t AsInt32(int32_t fallback = 0) const { return static_cast<int32_t>(AsInteger(fallback)); }
  uint32_t AsUint32(uint32_t fallback = 0) const {
    return static_cast<uint32_t>(AsInteger(fallback));
  }
  uint64_t AsUint64(uint64_t fallback = 0) const {
    return IsInteger() ? static_cast<uint64_t>(integer_) : fallback;
  }
  double AsDouble(double fallback = 0) const {
    if (IsDouble()) return double_;
    if (!IsInteger()) return fallback;
    return above_int64_ ? static_cast<double>(AsUint64()) : static_cast<double>(integer_);
  }
  template <typename Enum>
  Enum AsEnum(Enum fallback = {}) const {
    return IsInteger() ? static_cast<Enum>(integer_) : fallback;
  }

  // `AsStr` copies the text; the other two point into this variant.
  std::string AsStr() const;
  std::string_view AsStringView() const;
  const char* AsCStr() const;

  const VariantArray& AsArray() const;
  const VariantMap& AsMap() const;

  // A raw or weak pointer comes back as the type it went in as; the variant does not check that.
  void* AsRawPointer() const { return IsRawPointer() ? raw_ : nullptr; }
  std::shared_ptr<void> AsAnyShared() const { return IsSharedPointer() ? shared_ : nullptr; }
  std::weak_ptr<void> AsAnyWeak() const { return IsWeakPointer() ? weak_ : std::weak_ptr<void>(); }
  // A shared pointer comes back only as exactly the type that it went in as, and otherwise as null:
  // read a `std::shared_ptr<Derived>` as `Derived`, not as its base.
  template <typename T>
  std::shared_ptr<T> AsShared() const {
    if constexpr (std::is_void_v<T>) {
      return AsAnyShared();
    } else {
      if (!IsSharedPointer()) return nullptr;
      const uint16_t wanted = internal::PointerTypeOf<std::remove_cv_t<T>>();
      const bool matches = pointer_type_ == wanted && wanted != internal::kUnknownPointerType;
      return matches ? std::static_pointer_cast<T>(shared_) : nullptr;
    }
  }

  // The number of elements of an array or entries of a map; 0 for every other kind.
  size_t Size() const;

  // Reading a map. `Has` is true also for an entry that holds null.
  bool Has(std::string_view key) const;
  const Variant& Get(std::string_view key) const;
  const Variant& operator[](std::string_view key) const { return Get(key); }
  bool GetBoolean(std::string_view key, bool fallback = false) const;
  int64_t GetInteger(std::string_view key, int64_t fallback = 0) const;
  int32_t GetInt32(std::string_view key, int32_t fallback = 0) const;
  uint32_t GetUint32(std::string_view key, uint32_t fallback = 0) const;
  uint64_t GetUint64(std::string_view key, uint64_t fallback = 0) const;
  double GetDouble(std::string_view key, double fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  const char* GetCStr(std::string_view key, const char* fallback = "") const;

  // Writing a map. A variant of another kind becomes a map first. `operator[]` adds a null entry
  // for a missing key, so read with `Get`.
  Variant& Set(std::string_view key, Variant value);
  Variant& operator[](std::string_view key);
  bool Remove(std::string_view key);
  VariantMap& MutableMap();

  // Arrays. `At` gives null beyond the end; a variant of another kind becomes an array on writing.
  const Variant& At(size_t index) const;
  Variant& Add(Variant value);
  VariantArray& MutableArray();

  // Deep equality. Pointers compare by address, the integer 1 is not the double 1.0, and NaN equals
  // NaN, so that a value always equals its copy.
  bool IsEqual(const Variant& other) const {
    if (type_ != other.type_) return false;
    if (type_ == VariantType::kBoolean || type_ == VariantType::kInteger) {
      return integer_ == other.integer_ && above_int64_ == other.above_int64_;
    }
    return type_ == VariantType::kNull || IsEqualContents(other);
  }
  friend bool operator==(const Variant& a, const Variant& b) { return a.IsEqual(b); }

  // For diagnostics only, and with nothing masked: log through `framework::VariantToString`.
  std::string ToString() const;

 private:
  static constexpr size_t kInlineCapacity = 15;
  struct InlineText {
    char bytes[kInlineCapacity + 1];
  };

  void CopyPlain(const Variant& other) noexcept {
    text_ = other.text_;
    type_ = other.type_;
    above_int64_ = other.above_int64_;
    text_size_ = other.text_size_;
  }
  void CopyOwner(const Variant& other);
  Variant& AssignOwner(const Variant& other);
  Variant& MoveAssignOwner(Variant&& other) noexcept;
  // Of two variants of one kind that is neither null, boolean nor integer.
  bool IsEqualContents(const Variant& other) const;
  void MoveOwner(Variant& other) noexcept;
  void Release() noexcept;
  template <typename Container>
  Container& Writable(VariantType type);

  union {
    InlineText text_{};
    int64_t integer_;
    double double_;
    void* raw_;
    std::shared_ptr<void> shared_;  // Also a long string, an array or a map.
    std::weak_ptr<void> weak_;
  };
  VariantType type_ = VariantType::kNull;
  bool owns_ = false;  // `shared_` or `weak_` is alive.
  bool lent_ = false;  // A caller may still write through a reference, so a copy cannot share.
  bool above_int64_ = false;
  uint8_t text_size_ = 0;

 protected:
  // A byte that would otherwise be padding, and that the variant itself never reads, writes or
  // copies: a class that extends a variant may keep a flag of its own there without growing.
  uint8_t holder_byte_ = 0;

 private:
  uint16_t pointer_type_ = 0;  // Of `shared_`, for a shared pointer.
};

// The entries of a map variant, flat and sorted by key: `VariantMap{{"x", 1}, {"y", 2}}`.
class VariantMap {
 public:
  using Entry = std::pair<std::string, Variant>;
  using const_iterator = std::vector<Entry>::const_iterator;
  using value_type = Entry;

  VariantMap() = default;
  VariantMap(std::initializer_list<std::pair<std::string_view, Variant>> entries);

  // Null when the key is missing.
  const Variant* Find(std::string_view key) const;
  // Adds a null entry when the key is missing.
  Variant& operator[](std::string_view key);
  // As `(*this)[key] = value`, with no search for a key that sorts after every key so far: a map
  // written in the order of its keys is built in one pass.
  void Put(std::string_view key, Variant value);
  // Room for `count` entries in all, for a map whose size is known before it is written.
  void Reserve(size_t count);
  bool Remove(std::string_view key);

  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }

  bool operator==(const VariantMap& other) const;

 private:
  const_iterator LowerBound(std::string_view key) const;

  std::vector<Entry> entries_;
};

}  // namespace base::variant

using base::variant::Variant;
using base::variant::VariantArray;
using base::variant::VariantMap;
using base::variant::VariantType;

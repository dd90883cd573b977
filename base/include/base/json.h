#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/variant.h"

namespace base::json {

// A JSON value. Nothing here throws: a missing member, or one of another type, reads as "", 0,
// false or an empty container. Copies are cheap.
class JsonValue {
 public:
  enum ParseResult { kOk = 0, kMalformed = 1, kTooDeep = 2, kRootIsNoObject = 3 };

  JsonValue() = default;
  explicit JsonValue(Variant value) : value_(std::move(value)) {}

  // Takes the value of a document whose root is an object; after a failure the value is null.
  ParseResult ParseFromJson(std::string_view text);
  // Indented text, no deeper than `base::variant::kMaxIndentedDepth` levels. Pointers inside a
  // variant are written as null.
  std::string ToStyledString() const;

  bool IsNull() const { return value_.IsNull(); }
  bool IsString() const { return value_.IsString(); }
  bool IsArray() const { return value_.IsArray(); }

  int AsInt() const { return value_.AsInt32(); }
  std::string AsString() const { return value_.AsStr(); }
  const Variant& AsVariant() const { return value_; }

  size_t Size() const { return value_.Size(); }
  bool Contain(std::string_view key) const { return value_.Has(key); }
  JsonValue operator[](std::string_view key) const { return JsonValue(value_.Get(key)); }
  std::vector<JsonValue> Elements() const;
  // Sorted by name.
  std::vector<std::pair<std::string, JsonValue>> Members() const;

  // Stores a member; a value that is no object becomes one.
  void SetJsonObject(std::string_view key, Variant member) { value_.Set(key, std::move(member)); }

 private:
  Variant value_;
};

inline Variant JsonToVariant(const JsonValue& json) { return json.AsVariant(); }

}  // namespace base::json

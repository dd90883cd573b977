#pragma once

#include <string>
#include <unordered_map>

#include "base/variant.h"

namespace framework {

// Fills the placeholders of a text: `StringFormatter("Hello {name}!").Arg("name", "Ann").Str()`.
// A backslash before a brace makes it plain text. A placeholder without a value is logged and
// stays.
class StringFormatter {
 public:
  explicit StringFormatter(const std::string& format);

  // Each binds a key, in place of an earlier value. A value is never searched for placeholders.
  StringFormatter& Arg(const std::string& key, const std::string& value);
  StringFormatter& Arg(const std::string& key, const char* value);
  // Null gives "null", a boolean 1 or 0; containers and pointers are logged and give "".
  StringFormatter& Arg(const std::string& key, const Variant& value);
  // Without this one, a literal 0 would pass for a null text.
  template <typename Number>
  StringFormatter& Arg(const std::string& key, Number value) requires std::is_arithmetic_v<Number> {
    return Arg(key, Variant(value));
  }

  std::string Str() const;

 private:
  std::unordered_map<std::string, std::string> args_;
  std::string format_;
};

}  // namespace framework

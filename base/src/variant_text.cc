/*
 * Prints values as text, on one line or, if styled, indented over several. One Printer walks the
 * value and appends to a single string: Print picks the form by type, and Join writes arrays and
 * maps alike, calling Print again for each item one level deeper. The masked keys go along, so
 * they are hidden in nested maps too.
 */
#include "base/variant_text.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace base::variant {
namespace {

constexpr std::string_view kMask = "***";

template <typename Number, typename... Format>
std::string NumberText(Number number, Format... format) {
  // The longest results fit, so no error is checked: 20 characters for a 64-bit integer, 24 for
  // the shortest form of a double.
  char buffer[32];
  return {buffer, std::to_chars(buffer, std::end(buffer), number, format...).ptr};
}

std::string PointerText(const void* pointer) {
  return pointer ? "0x" + NumberText(reinterpret_cast<uintptr_t>(pointer), 16) : "nullptr";
}

// Writes into one text as it goes, so that printing is linear in the size of the value.
class Printer {
 public:
  Printer(const std::set<std::string>& masked_keys, bool styled)
      : masked_keys_(masked_keys), styled_(styled) {}

  // Moves the text out, hence callable only on a printer that is given up.
  std::string Text(const Variant& value) && {
    Print(value, 0);
    return std::move(text_);
  }

 private:
  void Print(const Variant& value, int depth) {
    switch (value.Type()) {
      case VariantType::kNull:
        text_ += "null";
        return;
      case VariantType::kBoolean:
        text_ += value.AsBoolean() ? "true" : "false";
        return;
      case VariantType::kInteger:
        // Only negative numbers need the signed form; the unsigned one also covers those from 2^63
        // up. Rounding to a double does not change the sign.
        text_ +=
            value.AsDouble() < 0 ? NumberText(value.AsInteger()) : NumberText(value.AsUint64());
        return;
      case VariantType::kDouble:
        text_ += NumberText(value.AsDouble());
        return;
      case VariantType::kString:
        text_.append(1, '"').append(value.AsStringView()).append(1, '"');
        return;
      case VariantType::kArray:
        return Join('[', value.AsArray(), ']', depth);
      case VariantType::kMap:
        return Join('{', value.AsMap(), '}', depth);
      case VariantType::kRawPointer:
        text_ += PointerText(value.AsRawPointer());
        return;
      case VariantType::kSharedPointer:
        text_ += PointerText(value.AsAnyShared().get());
        return;
      case VariantType::kWeakPointer:
        // An expired pointer locks to null and prints as "nullptr".
        text_ += PointerText(value.AsAnyWeak().lock().get());
        return;
    }
    text_ += "null";
  }

  void Print(const VariantMap::Entry& entry, int depth) {
    const auto& [key, value] = entry;
    text_.append(key).append(": ");
    // A masked value is not visited at all, so nothing nested in it shows either.
    masked_keys_.contains(key) ? void(text_ += kMask) : Print(value, depth);
  }

  // The elements 1 and 2 give "[1, 2]", or if styled "[", "  1,", "  2" and "]" on lines of their
  // own. An empty container stays "[]" or "{}" in both styles.
  template <typename Container>
  void Join(char open, const Container& items, char close, int depth) {
    text_ += open;
    bool first = true;
    for (const auto& item : items) {
      if (!std::exchange(first, false)) text_ += styled_ ? "," : ", ";
      LineBreak(depth + 1);
      Print(item, depth + 1);
    }
    if (!first) LineBreak(depth);
    text_ += close;
  }

  // Indentation stops growing at some depth, or else it would grow with the square of the depth.
  void LineBreak(int depth) {
    if (!styled_) return;
    text_ += '\n';
    text_.append(2 * static_cast<size_t>(std::min(depth, kMaxIndentedDepth)), ' ');
  }

  // Only a reference, so the set must outlive the printer.
  const std::set<std::string>& masked_keys_;
  const bool styled_;
  std::string text_;
};

}  // namespace

std::string Variant::ToString() const { return VariantToStringWithout(*this, {}); }

std::string VariantToStringWithout(const Variant& value, const std::set<std::string>& masked_keys,
                                   bool styled) {
  return Printer(masked_keys, styled).Text(value);
}

std::map<std::string, std::string> VariantToStdMap(const Variant& value) {
  std::map<std::string, std::string> texts;
  for (const auto& [key, entry] : value.AsMap()) {
    // A string comes without the quotes that ToString would add. A value that is no map gives an
    // empty result.
    texts.emplace(key, entry.IsString() ? entry.AsStr() : entry.ToString());
  }
  return texts;
}

}  // namespace base::variant

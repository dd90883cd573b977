#include "base/variant_text.h"

#include <charconv>

namespace base::variant {
namespace {

constexpr std::string_view kMask = "***";

template <typename Number, typename... Format>
std::string NumberText(Number number, Format... format) {
  char buffer[32];
  return {buffer, std::to_chars(buffer, std::end(buffer), number, format...).ptr};
}

std::string PointerText(const void* pointer) {
  return pointer ? "0x" + NumberText(reinterpret_cast<uintptr_t>(pointer), 16) : "nullptr";
}

class Printer {
 public:
  Printer(const std::set<std::string>& masked_keys, bool styled)
      : masked_keys_(masked_keys), styled_(styled) {}

  std::string Text(const Variant& value, int depth = 0) const {
    switch (value.Type()) {
      case VariantType::kNull:
        break;
      case VariantType::kBoolean:
        return value.AsBoolean() ? "true" : "false";
      case VariantType::kInteger:
        return value.AsDouble() < 0 ? NumberText(value.AsInteger()) : NumberText(value.AsUint64());
      case VariantType::kDouble:
        return NumberText(value.AsDouble());
      case VariantType::kString:
        return '"' + value.AsStr() + '"';
      case VariantType::kArray:
        return '[' + Join(value.AsArray(), depth) + ']';
      case VariantType::kMap:
        return '{' + Join(value.AsMap(), depth) + '}';
      case VariantType::kRawPointer:
        return PointerText(value.AsRawPointer());
      case VariantType::kSharedPointer:
        return PointerText(value.AsAnyShared().get());
      case VariantType::kWeakPointer:
        return PointerText(value.AsAnyWeak().lock().get());
    }
    return "null";
  }

 private:
  std::string Text(const VariantMap::Entry& entry, int depth) const {
    const auto& [key, value] = entry;
    return key + ": " + (masked_keys_.contains(key) ? std::string(kMask) : Text(value, depth));
  }

  template <typename Container>
  std::string Join(const Container& items, int depth) const {
    std::string text;
    for (const auto& item : items) {
      if (!text.empty()) text += styled_ ? "," : ", ";
      text += LineBreak(depth + 1) + Text(item, depth + 1);
    }
    return text.empty() ? text : text + LineBreak(depth);
  }

  std::string LineBreak(int depth) const {
    return styled_ ? '\n' + std::string(2 * static_cast<size_t>(depth), ' ') : "";
  }

  const std::set<std::string>& masked_keys_;
  const bool styled_;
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
    texts.emplace(key, entry.IsString() ? entry.AsStr() : entry.ToString());
  }
  return texts;
}

}  // namespace base::variant

#include "framework/mvvm/resource/string_formatter.h"

#include <locale>
#include <sstream>

#include "base/log.h"
#include "framework/utility/variant_printing.h"

namespace framework {
namespace {

constexpr size_t kNone = std::string::npos;

std::string TextOf(double value) {
  std::ostringstream text;
  text.imbue(std::locale::classic());
  text << value;
  return text.str();
}

std::string TextOf(const Variant& value) {
  switch (value.Type()) {
    case VariantType::kNull:
      return "null";
    case VariantType::kBoolean:
      return value.AsBoolean() ? "1" : "0";
    case VariantType::kInteger:
      return value.AsDouble() < 0 ? std::to_string(value.AsInteger())
                                  : std::to_string(value.AsUint64());
    case VariantType::kDouble:
      return TextOf(value.AsDouble());
    case VariantType::kString:
      return value.AsStr();
    default:
      KLOG(kWarning) << "unsupported type: variant = " << VariantToString(value);
      KLOG(kError) << "unsupported type";
      return {};
  }
}

}  // namespace

StringFormatter::StringFormatter(const std::string& format) : format_(format) {}

StringFormatter& StringFormatter::Arg(const std::string& key, const std::string& value) {
  args_.insert_or_assign(key, value);
  return *this;
}

StringFormatter& StringFormatter::Arg(const std::string& key, const char* value) {
  return Arg(key, std::string(value ? value : ""));
}

StringFormatter& StringFormatter::Arg(const std::string& key, const Variant& value) {
  return Arg(key, TextOf(value));
}

std::string StringFormatter::Str() const {
  std::string result;
  size_t copied = 0;
  size_t opening = kNone;
  // Copies the text up to `first`, and puts `text` in place of what lies from there to `last`.
  const auto replace = [&](size_t first, size_t last, std::string_view text) {
    result.append(format_, copied, first - copied).append(text);
    copied = last + 1;
  };

  for (size_t brace = format_.find_first_of("{}"); brace != kNone;
       brace = format_.find_first_of("{}", brace + 1)) {
    const bool escaped = brace > 0 && format_[brace - 1] == '\\';
    if (escaped) {
      replace(brace - 1, brace, {&format_[brace], 1});
      opening = kNone;
    } else if (format_[brace] == '{') {
      opening = brace;
    } else if (opening != kNone) {
      const std::string key = format_.substr(opening + 1, brace - opening - 1);
      if (const auto found = args_.find(key); found != args_.end()) {
        replace(opening, brace, found->second);
      } else {
        KLOG(kError) << "key not found: key = " << key << ", format = " << format_;
      }
      opening = kNone;
    }
  }
  result.append(format_, copied);
  return result;
}

}  // namespace framework

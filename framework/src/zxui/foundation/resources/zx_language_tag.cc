#include "zxui/foundation/resources/zx_language_tag.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

#include "base/strings.h"

namespace zxui {
namespace {

using util::stringhelp::ToLowerAscii;

constexpr char kSeparator = '-';
constexpr size_t kMaxExtensionLanguages = 3;
constexpr size_t kMaxSubtagLength = 8;

constexpr std::pair<std::string_view, std::string_view> kGrandfatheredTags[] = {
    {"art-lojban", "jbo"},
    {"cel-gaulish", "xtg-x-cel-gaulish"},
    {"en-GB-oed", "en-GB-x-oed"},
    {"i-ami", "ami"},
    {"i-bnn", "bnn"},
    {"i-default", "en-x-i-default"},
    {"i-enochian", "und-x-i-enochian"},
    {"i-hak", "hak"},
    {"i-klingon", "tlh"},
    {"i-lux", "lb"},
    {"i-mingo", "see-x-i-mingo"},
    {"i-navajo", "nv"},
    {"i-pwn", "pwn"},
    {"i-tao", "tao"},
    {"i-tay", "tay"},
    {"i-tsu", "tsu"},
    {"no-bok", "nb"},
    {"no-nyn", "nn"},
    {"sgn-BE-FR", "sfb"},
    {"sgn-BE-NL", "vgt"},
    {"sgn-CH-DE", "sgg"},
    {"zh-guoyu", "cmn"},
    {"zh-hakka", "hak"},
    {"zh-min", "nan-x-zh-min"},
    {"zh-min-nan", "nan"},
    {"zh-xiang", "hsn"},
};

std::string_view PreferredForm(const std::string& tag) {
  static const auto preferred_forms = [] {
    std::unordered_map<std::string, std::string_view> forms;
    for (const auto& [old_form, form] : kGrandfatheredTags) forms[ToLowerAscii(old_form)] = form;
    return forms;
  }();
  const auto found = preferred_forms.find(ToLowerAscii(tag));
  return found != preferred_forms.end() ? found->second : std::string_view(tag);
}

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetterOrDigit(char c) { return IsLetter(c) || IsDigit(c); }

bool IsRun(std::string_view text, size_t min_length, size_t max_length, bool (*accepts)(char)) {
  return text.size() >= min_length && text.size() <= max_length &&
         std::ranges::all_of(text, accepts);
}

using SubtagClass = bool (*)(std::string_view);

bool IsLanguage(std::string_view text) { return IsRun(text, 2, kMaxSubtagLength, IsLetter); }
bool IsExtensionLanguage(std::string_view text) { return IsRun(text, 3, 3, IsLetter); }
bool IsScript(std::string_view text) { return IsRun(text, 4, 4, IsLetter); }
bool IsRegion(std::string_view text) {
  return IsRun(text, 2, 2, IsLetter) || IsRun(text, 3, 3, IsDigit);
}
bool IsVariant(std::string_view text) {
  return IsRun(text, 4, kMaxSubtagLength, IsLetterOrDigit) && (text.size() > 4 || IsDigit(text[0]));
}
bool IsPrivateUsePrefix(std::string_view text) { return text == "x" || text == "X"; }
bool IsPrivateUseSubtag(std::string_view text) {
  return IsRun(text, 1, kMaxSubtagLength, IsLetterOrDigit);
}
bool IsExtensionSingleton(std::string_view text) {
  return IsRun(text, 1, 1, IsLetter) && !IsPrivateUsePrefix(text);
}
bool IsExtensionSubtag(std::string_view text) {
  return IsRun(text, 2, kMaxSubtagLength, IsLetterOrDigit);
}

// Walks the non-empty subtags of a text. After an error it stands on nothing.
class SubtagCursor {
 public:
  SubtagCursor(std::string_view text, ParseStatus& status) : text_(text), status_(status) {
    Advance();
  }

  std::string_view current() const { return text_.substr(start_, end_ - start_); }
  bool HasSubtag() const { return start_ < end_ && !status_.IsError(); }
  bool IsAt(SubtagClass is_wanted) const { return HasSubtag() && is_wanted(current()); }

  std::string Take() {
    std::string subtag(current());
    status_.parse_length = end_;
    Advance();
    return subtag;
  }

  // Takes the current subtag with all those of a class that follow it. With none following, the
  // parse fails and the result is empty.
  std::string TakeSequence(SubtagClass is_member, std::string error_message) {
    const size_t start = start_;
    std::string sequence(current());
    Advance();
    if (!IsAt(is_member)) {
      FailAt(start, std::move(error_message));
      return {};
    }
    while (IsAt(is_member)) sequence += kSeparator + Take();
    return sequence;
  }

  void RejectRest() {
    if (HasSubtag()) FailAt(start_, "Invalid subtag: " + std::string(current()));
  }

 private:
  void Advance() {
    start_ = std::min(text_.find_first_not_of(kSeparator, end_), text_.size());
    end_ = std::min(text_.find(kSeparator, start_), text_.size());
  }

  void FailAt(size_t offset, std::string message) {
    status_.error_index = static_cast<int64_t>(offset);
    status_.error_message = std::move(message);
  }

  const std::string_view text_;
  ParseStatus& status_;
  size_t start_ = 0;
  size_t end_ = 0;
};

void ParsePublicSubtags(SubtagCursor& cursor, LanguageTag& tag) {
  tag.language = cursor.Take();
  while (tag.extension_languages.size() < kMaxExtensionLanguages &&
         cursor.IsAt(IsExtensionLanguage)) {
    tag.extension_languages.push_back(cursor.Take());
  }
  if (cursor.IsAt(IsScript)) tag.script = cursor.Take();
  if (cursor.IsAt(IsRegion)) tag.region = cursor.Take();
  while (cursor.IsAt(IsVariant)) tag.variants.push_back(cursor.Take());
  while (cursor.IsAt(IsExtensionSingleton)) {
    std::string extension = cursor.TakeSequence(
        IsExtensionSubtag, "Incomplete extension '" + std::string(cursor.current()) + "'");
    if (!extension.empty()) tag.extensions.push_back(std::move(extension));
  }
}

}  // namespace

LanguageTag LanguageTag::Parse(const std::string& tag, ParseStatus& status) {
  LanguageTag parsed;
  SubtagCursor cursor(PreferredForm(tag), status);
  if (cursor.IsAt(IsLanguage)) ParsePublicSubtags(cursor, parsed);
  if (cursor.IsAt(IsPrivateUsePrefix)) {
    parsed.private_use = cursor.TakeSequence(IsPrivateUseSubtag, "Incomplete privateuse");
  }
  cursor.RejectRest();
  return parsed;
}

}  // namespace zxui

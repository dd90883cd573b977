/*
 * Makes broken variants of an input for tests of parsers. One half works on plain bytes, by
 * cutting, overwriting and random splicing; the other also parses JSON and swaps its values one at
 * a time, so that the text stays well-formed. The dice are seeded with the input's length, so
 * equal inputs meet the same sequence of rolls.
 */
#include "support/damage.h"

#include <functional>

#include "base/json.h"
#include "support/dice.h"

namespace kelmar::test {
namespace {

constexpr int kSplicedCopies = 200;
constexpr int kMaxSplices = 4;
constexpr size_t kStackBreakingDepth = 100'000;

void Splice(std::string& bytes, Dice& dice) {
  // `Dice::Below` divides by its limit, which must not be zero. Earlier splices may have emptied
  // the copy.
  if (bytes.empty()) return;
  const size_t start = dice.Below(bytes.size());
  const std::string piece = bytes.substr(start, dice.Between(1, 16));
  // The two rolls are independent. For "abcdef" and the piece "bc", erasing and stopping gives
  // "adef", inserting again at 4 gives "adefbc", and inserting without erasing doubles the piece.
  if (dice.OneIn(2)) bytes.erase(start, piece.size());
  if (dice.OneIn(3)) return;
  bytes.replace(dice.Below(bytes.size() + 1), dice.OneIn(2) ? piece.size() : 0, piece);
}

// Reports `document` once for each value in it, with `stranger` in that value's place.
void ReplaceEachValue(const Variant& document, const Variant& stranger,
                      const std::function<void(const Variant&)>& report) {
  // Each level wraps the report of the level below in a copy of itself. With X as the stranger,
  // {"a":[1,2]} yields X, {"a":X}, {"a":[X,2]} and {"a":[1,X]}.
  report(stranger);
  for (const auto& [key, member] : document.AsMap()) {
    ReplaceEachValue(member, stranger, [&, &key = key](const Variant& changed) {
      Variant copy = document;
      copy.Set(key, changed);
      report(copy);
    });
  }
  for (size_t i = 0; i < document.AsArray().size(); ++i) {
    ReplaceEachValue(document.AsArray()[i], stranger, [&](const Variant& changed) {
      VariantArray copy = document.AsArray();
      copy[i] = changed;
      report(copy);
    });
  }
}

}  // namespace

std::vector<std::string> DamagedCopies(const std::string& bytes) {
  std::vector<std::string> copies;
  for (size_t i = 0; i < bytes.size(); ++i) {
    copies.push_back(bytes.substr(0, i));
    for (const char replacement : {'\x00', '\xFF', static_cast<char>(bytes[i] ^ 4)}) {
      // Skips a replacement that equals the byte, which would give an undamaged copy. The third
      // one flips a single bit, as from '1' to '5'.
      if (replacement != bytes[i]) copies.emplace_back(bytes)[i] = replacement;
    }
  }
  Dice dice(bytes.size());
  for (int i = 0; i < kSplicedCopies; ++i) {
    std::string& copy = copies.emplace_back(bytes);
    for (int splices = dice.Between(1, kMaxSplices); splices > 0; --splices) Splice(copy, dice);
  }
  return copies;
}

std::vector<std::string> DamagedJsonCopies(const std::string& json) {
  std::vector<std::string> copies = DamagedCopies(json);
  // A parser that recurses for each open bracket would need 100,000 nested calls here.
  copies.emplace_back(kStackBreakingDepth, '[');

  base::json::JsonValue parsed;
  parsed.ParseFromJson(json);
  const Variant document = base::json::JsonToVariant(parsed);
  const Variant strangers[] = {nullptr,
                               true,
                               -1,
                               INT64_MAX,
                               1e300,
                               "",
                               "../!&&",
                               std::string(5000, '9'),
                               VariantArray{VariantArray()},
                               VariantMap{{"", nullptr}}};
  for (const Variant& stranger : strangers) {
    ReplaceEachValue(document, stranger, [&](const Variant& changed) {
      copies.push_back(base::json::JsonValue(changed).ToStyledString());
    });
  }
  return copies;
}

}  // namespace kelmar::test

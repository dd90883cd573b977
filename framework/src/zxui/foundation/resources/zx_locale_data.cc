/*
 * Ranks regions and finds likely scripts from sorted tables that are fixed when the program is
 * built. Locales are packed into integers, so a look-up is a binary search and a fallback step is
 * a mask or a family match. CompareLocaleRegions builds the fallback chain of the request and of
 * both candidates with FindParentLocale, and measures how far apart they lie. The tables are
 * constant and the functions keep no other state.
 */
#include "zxui/foundation/resources/zx_locale_data.h"

#include <algorithm>
#include <array>
#include <optional>

namespace zxui {
namespace {

constexpr LocaleKey kRoot = 0;
// Covers the region half of a key. Clearing these bits leaves the bare language, which is also a
// valid key.
constexpr LocaleKey kRegionMask = 0xFFFF;

// Holds the script itself rather than a pointer, so that loading the tables costs nothing.
struct ScriptRow {
  // The array bound of 5 admits just four letters and the closing zero, so a script literal of
  // another length does not compile.
  constexpr ScriptRow(std::string_view language, std::string_view region, const char (&code)[5])
      : key(PackLocaleKey(language, region)), letters{code[0], code[1], code[2], code[3]} {}

  // The view points into the row itself. Rows live in static tables, so callers may keep the view.
  constexpr std::string_view script() const { return {letters.data(), letters.size()}; }

  LocaleKey key;
  std::array<char, 4> letters;
};

constexpr ScriptRow kLikelyScripts[] = {
#include "zxui/foundation/resources/zx_likely_scripts.inc"
};
constexpr ScriptRow kRepresentativeLocales[] = {
#include "zxui/foundation/resources/zx_representative_locales.inc"
};
// The binary searches below need this order. Equal keys are allowed, so one locale can have rows
// for several scripts.
static_assert(std::ranges::is_sorted(kLikelyScripts, {}, &ScriptRow::key));
static_assert(std::ranges::is_sorted(kRepresentativeLocales, {}, &ScriptRow::key));

// Regions that fall back to another region before they fall back to their language.
struct RegionFamily {
  // The parent may itself be a child in another row: en-150 is listed under 001, which gives en-AT
  // its longer chain. A family applies to one script, so the same region can fall back differently
  // in another.
  std::string_view script;
  std::string_view language;
  std::string_view parent;
  std::string_view children;  // Separated by spaces.
};

constexpr RegionFamily kRegionFamilies[] = {
    {"Latn", "en", "001",
     "150 AG AI AU BB BM BS BW BZ CC CK CM CX CY DG DM ER FJ FK FM GB GD GG GH GI GM GY HK IE IL "
     "IM IN IO JE JM KE KI KN KY LC LR LS MG MO MS MT MU MV MW MY NA NF NG NR NU NZ PG PK PN PW RW "
     "SB SC SD SG SH SL SS SX SZ TC TK TO TT TV TZ UG VC VG VU WS ZA ZM ZW"},
    {"Latn", "en", "150", "AT BE CH DE DK FI NL SE SI"},
    {"Latn", "es", "419", "AR BO BR BZ CL CO CR CU DO EC GT HN MX NI PA PE PR PY SV US UY VE"},
    {"Latn", "pt", "PT", "AO CH CV GQ GW LU MO MZ ST TL"},
    {"Arab", "ar", "015", "AE DZ EH LY MA TN"},
    {"Hant", "zh", "HK", "MO"},
    {"~~~B", "ar", "015", "XB"},
};

constexpr LocaleKey LanguageOf(LocaleKey key) { return key & ~kRegionMask; }

// Walks the list one region at a time. For the last one no space is found, so the whole rest is
// taken, and the min below keeps the removal from running past the end.
bool IsChildOf(const RegionFamily& family, LocaleKey key) {
  if (LanguageOf(key) != PackLocaleKey(family.language, {})) return false;
  for (std::string_view rest = family.children; !rest.empty();) {
    const std::string_view region = rest.substr(0, rest.find(' '));
    if (PackLocaleKey(family.language, region) == key) return true;
    rest.remove_prefix(std::min(region.size() + 1, rest.size()));
  }
  return false;
}

// A locale and all that it falls back to, without the root.
class Ancestry {
 public:
  // The key is stored before its parent is tested, so there is at least one entry. The array is
  // filled without a bounds check: a new family that makes a chain longer than four needs a larger
  // array.
  Ancestry(LocaleKey key, std::string_view script) {
    do {
      keys_[size_++] = key;
      key = FindParentLocale(key, script);
    } while (key != kRoot);
  }

  std::optional<int> IndexOf(LocaleKey key) const {
    for (int i = 0; i < size_; ++i) {
      if (keys_[i] == key) return i;
    }
    return std::nullopt;
  }

  // The steps from one locale to the other, by way of their nearest common ancestor.
  int DistanceTo(const Ancestry& other) const {
    // The chain runs from the most specific entry up, so the first hit is the nearest meeting
    // point. From en-AU to en-GB both indexes of en-001 are 1, which gives 2 steps.
    for (int i = 0; i < size_; ++i) {
      if (const auto shared = other.IndexOf(keys_[i])) return i + *shared;
    }
    return size_ - 2;
  }

 private:
  std::array<LocaleKey, 4> keys_;  // The longest is en-AT, en-150, en-001, en.
  int size_ = 0;
};

// Against the rest of the world, Mexican and US Spanish stand in for that of Latin America.
LocaleKey SpanishStandIn(LocaleKey key, LocaleKey rival) {
  constexpr LocaleKey kLatinAmerican = PackLocaleKey("es", "419");
  const auto is_stand_in = [](LocaleKey candidate) {
    return candidate == PackLocaleKey("es", "US") || candidate == PackLocaleKey("es", "MX");
  };
  return is_stand_in(key) && !is_stand_in(rival) && rival != kLatinAmerican ? kLatinAmerican : key;
}

}  // namespace

std::string_view ComputeLikelyScript(std::string_view language, std::string_view region) {
  if (language.empty()) return {};
  const LocaleKey exact = PackLocaleKey(language, region);
  // The exact region is tried before the language alone, since a region can have its own usual
  // script. Without a region both keys are equal and the second search just repeats the first.
  for (const LocaleKey key : {exact, LanguageOf(exact)}) {
    const auto rows = std::ranges::equal_range(kLikelyScripts, key, {}, &ScriptRow::key);
    if (!rows.empty()) return rows.front().script();
  }
  return {};
}

// The script must match as well: zh-MO in Hant goes to zh-HK, but in Hans straight to zh. Every
// step keeps the language, so a chain ends at the bare language and then the root.
LocaleKey FindParentLocale(LocaleKey key, std::string_view script) {
  if (key == LanguageOf(key)) return kRoot;
  for (const RegionFamily& family : kRegionFamilies) {
    if (family.script == script && IsChildOf(family, key)) {
      return PackLocaleKey(family.language, family.parent);
    }
  }
  return LanguageOf(key);
}

bool IsRepresentativeLocale(LocaleKey key, std::string_view script) {
  return std::ranges::any_of(
      std::ranges::equal_range(kRepresentativeLocales, key, {}, &ScriptRow::key),
      [&](const ScriptRow& row) { return row.script() == script; });
}

// Both regions are read as regions of the requested language, so the caller must have settled the
// language first. The tests run from strongest to weakest, and each one is reached just when those
// before it have not decided.
int CompareLocaleRegions(std::string_view left, std::string_view right,
                         std::string_view requested_language, std::string_view requested_script,
                         std::string_view requested_region) {
  const LocaleKey given_left = PackLocaleKey(requested_language, left);
  const LocaleKey given_right = PackLocaleKey(requested_language, right);
  if (given_left == given_right) return 0;
  const LocaleKey left_key = SpanishStandIn(given_left, given_right);
  const LocaleKey right_key = SpanishStandIn(given_right, given_left);

  const Ancestry request(PackLocaleKey(requested_language, requested_region), requested_script);
  const auto left_index = request.IndexOf(left_key);
  const auto right_index = request.IndexOf(right_key);
  // A smaller index is closer to the request. For en-AU, the region 001 at index 1 beats the empty
  // region at index 2.
  if (left_index && right_index) return *left_index < *right_index ? 1 : -1;
  if (left_index || right_index) return left_index ? 1 : -1;

  // Neither candidate is on the request's own chain. For en-AU, GB is 2 steps away and US is 3, so
  // GB on the left gives 3 - 2 = 1 and wins.
  const int left_distance = Ancestry(left_key, requested_script).DistanceTo(request);
  const int right_distance = Ancestry(right_key, requested_script).DistanceTo(request);
  if (left_distance != right_distance) return right_distance - left_distance;

  const bool left_is_usual = IsRepresentativeLocale(left_key, requested_script);
  if (left_is_usual != IsRepresentativeLocale(right_key, requested_script)) {
    return left_is_usual ? 1 : -1;
  }
  // Any stable order will do: countries before areas, and then the alphabet.
  return static_cast<int32_t>(right_key - left_key);
}

}  // namespace zxui

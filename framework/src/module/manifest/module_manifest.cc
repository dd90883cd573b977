/*
 * Decides whether an extension listed in a manifest applies to this host, and formats a manifest
 * as text. A condition is trimmed, split from its "!" and looked up, first among the fixed
 * platform macros and then in the table the product supplies. That table is shared by all
 * extensions and is set once; until then a product macro counts as unknown and its condition
 * fails. IsSupport combines the results of an extension's two lists.
 */
#include "framework/module/manifest/module_manifest.h"

#include <algorithm>
#include <optional>

#include "base/log.h"
#include "base/scope_singleton.h"
#include "base/strings.h"

namespace framework::module {
namespace {

using ExtensionInfo = ModuleManifest::ContributeExtensionInfo::ExtensionInfo;
using MacroTable = std::unordered_map<std::string, bool>;

// These names are looked up first, so a product table cannot change their values.
constexpr std::pair<std::string_view, bool> kPlatformMacros[] = {
    {"OS_ANDROID", false}, {"OS_IOS", false},    {"OS_WIN", false},    {"OS_MACOSX", false},
    {"OS_LINUX", true},    {"OS_MOBILE", false}, {"OS_DESKTOP", true},
};

// The optional tells a table that was never set from one that was set but is empty.
std::optional<MacroTable>& ProductMacros() {
  static base::ScopeSingleton<std::optional<MacroTable>> macros;
  return *macros.Get();
}

// A macro's name, perhaps after a "!".
struct Term {
  std::string macro;
  bool negated = false;
};

std::optional<Term> DealOneMacro(std::string_view text) {
  const std::string term = util::stringhelp::Trim(text);
  if (term.empty()) {
    KLOG(kError) << "expression error:empty expression.";
    return std::nullopt;
  }
  if (term == "!") {
    KLOG(kError) << "expression error:only has !";
    return std::nullopt;
  }
  // " ! OS_WIN " gives the macro OS_WIN with negated set. Only one "!" is taken off, so "!!OS_WIN"
  // looks for a macro called "!OS_WIN".
  if (!term.starts_with('!')) return Term{term};
  return Term{util::stringhelp::Trim(term.substr(1)), true};
}

// An unknown macro fails, negated or not.
bool ParseMacroSupport(const Term& term) {
  for (const auto& [name, value] : kPlatformMacros) {
    // Comparing with negated applies the "!": OS_WIN is false here, so "!OS_WIN" yields false !=
    // true, which holds.
    if (name == term.macro) return value != term.negated;
  }
  if (const auto& product = ProductMacros(); product && product->contains(term.macro)) {
    return product->at(term.macro) != term.negated;
  }
  KLOG(kError) << "Unsupported the macro " << term.macro
               << " parsing, please implement the macro parsing. details: "
               << "ExtensionInfo::SetProductMarcoSupportMap in module_manifest.h";
  return false;
}

bool TermHolds(std::string_view text) {
  // A malformed term counts as one that does not hold; other alternatives in the list can still
  // match.
  const std::optional<Term> term = DealOneMacro(text);
  return term && ParseMacroSupport(*term);
}

bool MatchPlatformList(const std::vector<std::string>& terms) {
  return std::ranges::any_of(terms, TermHolds);
}

bool MatchSupportList(const std::vector<std::string>& conjunctions) {
  // One entry has to hold, and within it all terms joined by "&&". ["OS_WIN && OS_DESKTOP",
  // "OS_LINUX"] holds through its second entry.
  return std::ranges::any_of(conjunctions, [](const std::string& conjunction) {
    return std::ranges::all_of(util::stringhelp::Split(conjunction, "&&"), TermHolds);
  });
}

}  // namespace

bool ExtensionInfo::IsSupport() const {
  if (platform.empty() && support.empty()) return true;
  // Either list is enough: platform ["OS_WIN"] with support ["OS_LINUX"] is supported. An empty
  // list matches nothing, so the other one decides.
  return MatchPlatformList(platform) || MatchSupportList(support);
}

void ExtensionInfo::SetProductMarcoSupportMap(const MacroTable& macros) {
  // The first table stays, even an empty one; later calls have no effect.
  if (!ProductMacros()) ProductMacros() = macros;
}

std::string ModuleManifestToString(const ModuleManifest& manifest) {
  return "module_name = " + manifest.name + ", module_path = " + manifest.module_path +
         ", version = " + manifest.version + ", manifest = " + manifest.manifest +
         ", runtime_version = " + manifest.runtime_version + ", md5 = " + manifest.md5 +
         ", res_dir = " + manifest.res_dir;
}

}  // namespace framework::module

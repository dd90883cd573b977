/*
 * Turns JSON files of modules into records that the rest of the loader can use. ParseJsonFile
 * reads a size-limited file into a JSON value, and serves both manifest.json and the config.json
 * of update packages. ParseManifestFields then copies the members into a ModuleManifest, with a
 * helper for each kind of list. It has no failure result: bad elements are dropped and the rest is
 * kept. Paths, language and the stored JSON text are not set here but by the manifest provider
 * afterwards.
 */
#include "module/manifest/manifest_json.h"

#include <algorithm>

#include "base/file.h"
#include "base/json.h"
#include "base/log.h"

namespace framework::module {
namespace {

// Any value but 0 would do: callers in the provider compare with 0 and treat a read failure like a
// parse failure.
constexpr int kUnreadable = 1;
// As for the application's own manifest. A package's files are not trusted for their size.
constexpr int64_t kMaxManifestBytes = int64_t{1024} * 1024;

std::vector<std::string> StringsOf(const Variant& array) {
  std::vector<std::string> strings;
  for (const Variant& element : array.AsArray()) strings.push_back(element.AsStr());
  return strings;
}

// Unlike the conditions of an extension, these lists hold plain names, without negation.
bool AppliesToThisPlatform(const Variant& element) {
  const VariantArray& platforms = element["platform"].AsArray();
  // A missing or empty list means no restriction. ["OS_WIN"] drops the element, ["OS_WIN",
  // "OS_LINUX"] keeps it.
  return platforms.empty() || std::ranges::any_of(platforms, [](const Variant& platform) {
           const std::string_view name = platform.AsStringView();
           return name == "OS_ALL" || name == "OS_DESKTOP" || name == "OS_LINUX";
         });
}

// An event is either a plain string, which applies everywhere, or a map with "event" and an
// optional "platform" list. Elements of other types are skipped without a log line.
std::vector<std::string> ReadActivationEvents(const Variant& elements) {
  std::vector<std::string> events;
  for (const Variant& element : elements.AsArray()) {
    if (element.IsString()) {
      events.push_back(element.AsStr());
    } else if (element.IsMap() && AppliesToThisPlatform(element)) {
      events.push_back(element.GetString("event"));
    }
  }
  return events;
}

std::vector<SchemeInfo> ReadSchemes(const Variant& elements) {
  std::vector<SchemeInfo> schemes;
  for (const Variant& element : elements.AsArray()) {
    // The name is checked before the platform, so a nameless scheme is logged even when it is
    // meant for another platform.
    if (!element.Has("name")) {
      KLOG(kError) << "manifest.json schemes should contains name, manifest scheme = "
                   << base::json::JsonValue(element).ToStyledString();
    } else if (AppliesToThisPlatform(element)) {
      schemes.push_back({element.GetString("name"), element.GetBoolean("exported")});
    }
  }
  return schemes;
}

void Complain(const ModuleManifest& manifest, const char* problem) {
  KLOG(kError) << "the manifest.json of " << manifest.name << problem;
}

void ReadContributes(const Variant& points, ModuleManifest& manifest) {
  for (const auto& [id, elements] : points.AsMap()) {
    if (id.empty()) {
      Complain(manifest, " module: exist empty contribute id");
      continue;
    }
    // The point is added before its elements are read, so it stays in the record even if none of
    // its extensions is usable.
    auto& point = manifest.contributes.emplace_back();
    point.id = id;
    for (const Variant& element : elements.AsArray()) {
      std::string extension = element.GetString("extension");
      if (extension.empty()) {
        Complain(manifest, " module: exist empty extension id");
        continue;
      }
      // Conditions are stored, not evaluated: unlike events and schemes, extensions for other
      // platforms stay in the record until IsSupport is asked.
      point.extensions.push_back(
          {std::move(extension), StringsOf(element["platform"]), StringsOf(element["support"])});
    }
  }
}

void ReadModelEvents(const Variant& elements, ModuleManifest& manifest) {
  for (const Variant& element : elements.AsArray()) {
    if (!element.Has("model_type") || !element.Has("event_id")) {
      Complain(manifest,
               " module: activation_app_model_events,  model_type or event_id not exist!");
      continue;
    }
    // Elements with the same model_type add to one list: type 1 with [10] and again with [11]
    // gives 1 -> 10, 11. An empty event_id list still creates the entry.
    std::vector<int>& ids = manifest.activation_app_model_events[element.GetInt32("model_type")];
    for (const Variant& id : element["event_id"].AsArray()) ids.push_back(id.AsInt32());
  }
}

}  // namespace

int ParseJsonFile(const std::string& path, base::json::JsonValue& json) {
  // value_or folds a failed read into the empty text, so an unreadable file and an empty one end
  // the same way.
  const std::string text = util::file::ReadAppResFileContent(path, kMaxManifestBytes).value_or("");
  if (text.empty()) {
    KLOG(kWarning) << "read manifest failed:" << path;
    return kUnreadable;
  }
  const int result = json.ParseFromJson(text);
  if (result != 0) KLOG(kWarning) << "not a JSON object: " << path;
  return result;
}

// The record must be fresh because contributes and activation_app_model_events are appended to,
// while the other members are overwritten.
void ParseManifestFields(const Variant& json, ModuleManifest& manifest) {
  manifest.name = json.GetString("name");
  manifest.version = json.GetString("version");
  manifest.description = json.GetString("description");
  manifest.runtime_version = json["dependencies"].GetString("runtime");
  manifest.auto_load = json.GetInt32("auto_load");
  manifest.group = json.GetString("group");
  // Later steps compare groups and build the library name from the group, so it is given a value
  // here.
  if (manifest.group.empty()) manifest.group = kDefaultModuleGroup;
  manifest.commands = StringsOf(json["commands"]);
  manifest.activation_events = ReadActivationEvents(json["activation_events"]);
  manifest.schemes = ReadSchemes(json["schemes"]);
  ReadContributes(json["contributes"], manifest);
  ReadModelEvents(json["activation_app_model_events"], manifest);
}

}  // namespace framework::module

#include "framework/mvvm/resource/resource_provider_impl.h"

#include <optional>
#include <utility>

#include "base/crypto.h"
#include "base/file.h"
#include "base/log.h"
#include "base/strings.h"
#include "module_res_generated.h"

namespace framework {
namespace {

using KelMar::Resource::KelMarRes;

constexpr char kPackName[] = "module.res";
constexpr size_t kSizePrefixLength = sizeof(flatbuffers::uoffset_t);

template <typename T>
uint32_t SizeOf(const flatbuffers::Vector<T>* vector) {
  return vector ? vector->size() : 0;
}

template <typename Items>
bool IndexesAreInRange(const Items* items, uint32_t value_count, uint32_t language_count) {
  if (!items) return true;
  for (const auto* item : *items) {
    if (item->default_value() && *item->default_value() >= value_count) return false;
    if (!item->values()) continue;
    for (const auto* value : *item->values()) {
      if (value->value_index() >= value_count) return false;
      if (value->language_index() >= language_count) return false;
    }
  }
  return true;
}

// The pack in `bytes`, or null unless all of it is safe to read. The size prefix is not relied on.
const KelMarRes* OpenPack(const std::string& bytes) {
  if (bytes.size() <= kSizePrefixLength || bytes.size() >= FLATBUFFERS_MAX_BUFFER_SIZE) {
    return nullptr;
  }
  const auto* buffer = reinterpret_cast<const uint8_t*>(bytes.data()) + kSizePrefixLength;
  flatbuffers::Verifier verifier(buffer, bytes.size() - kSizePrefixLength);
  if (!KelMar::Resource::VerifyKelMarResBuffer(verifier)) return nullptr;

  const KelMarRes* pack = KelMar::Resource::GetKelMarRes(buffer);
  const uint32_t languages = SizeOf(pack->languages());
  const bool sound = IndexesAreInRange(pack->strings(), SizeOf(pack->string_values()), languages) &&
                     IndexesAreInRange(pack->colors(), SizeOf(pack->color_values()), languages);
  return sound ? pack : nullptr;
}

// The index of the item's value in `language`, or else that of its default.
template <typename Item>
std::optional<uint32_t> ValueIndexOf(const Item& item, const KelMarRes& pack,
                                     const std::string& language) {
  if (item.values()) {
    for (const auto* value : *item.values()) {
      const auto* name = pack.languages()->Get(value->language_index())->name();
      if (name && name->string_view() == language) return value->value_index();
    }
  }
  return item.default_value();
}

}  // namespace

ResourceProviderImpl::ResourceProviderImpl(const std::string& resource_dir,
                                           const std::string& language,
                                           const std::string& expected_md5, bool from_disk)
    : from_disk_(from_disk),
      resource_dir_(resource_dir),
      language_(language),
      expected_md5_(expected_md5) {
  Load();
}

bool ResourceProviderImpl::ChangeLanguage(const char* language) {
  KLOG(kTrace) << "Change resource language from" << language_
               << " to: " << (language ? language : "nullptr");
  if (!language) return false;
  if (language_ == language) return true;
  language_ = language;
  return Load();
}

int32_t ResourceProviderImpl::GetImpColor(int32_t id) const {
  if (const auto found = colors_.find(id); found != colors_.end()) return found->second;
  KLOG(kError) << "no such color resource: " << id;
  return 0;
}

const std::string& ResourceProviderImpl::GetImpString(int32_t id) const {
  if (const auto found = strings_.find(id); found != strings_.end()) return found->second;
  KLOG(kError) << "no such string resource: " << id;
  return util::stringhelp::GetEmptyString();
}

bool ResourceProviderImpl::Load() {
  KLOG(kTrace) << "loading resouce dir ==>" << resource_dir_ << "language ==>" << language_;
  strings_.clear();
  colors_.clear();

  const std::string bytes = ReadResourceFromFile();
  if (bytes.empty()) return false;
  const KelMarRes* pack = OpenPack(bytes);
  if (!pack) {
    KLOG(kError) << "malformed resource pack in " << resource_dir_;
    return false;
  }
  ParseString(*pack);
  ParseColor(*pack);
  return true;
}

std::string ResourceProviderImpl::ReadResourceFromFile() const {
  const std::string path = util::file::MakeFilePath(resource_dir_, kPackName);
  // A larger pack cannot be opened, so it is not read.
  constexpr int64_t kMaxSize = FLATBUFFERS_MAX_BUFFER_SIZE - 1;
  auto bytes = from_disk_ ? util::file::ReadFileContent(path, kMaxSize)
                          : util::file::ReadAppResFileContent(path, kMaxSize);
  if (!bytes) return {};
  if (expected_md5_.empty()) return std::move(*bytes);

  const std::string md5 = util::crypto::Md5(*bytes);
  if (md5 != expected_md5_) {
    KLOG(kError) << "md5 not matched, kelmar.res file md5:" << md5
                 << ", expect md5:" << expected_md5_;
    return {};
  }
  KLOG(kTrace) << "md5 matched, kelmar.res file md5:" << md5 << ", expect md5:" << expected_md5_;
  return std::move(*bytes);
}

void ResourceProviderImpl::ParseString(const KelMarRes& pack) {
  if (!pack.strings()) return;
  strings_.reserve(pack.strings()->size());
  for (const auto* item : *pack.strings()) {
    if (const auto index = ValueIndexOf(*item, pack, language_)) {
      AddString(static_cast<int32_t>(item->id()), pack.string_values()->Get(*index)->str());
    } else {
      KLOG(kError) << "no found string value for " << item->id();
    }
  }
}

void ResourceProviderImpl::ParseColor(const KelMarRes& pack) {
  if (!pack.colors()) return;
  for (const auto* item : *pack.colors()) {
    if (const auto index = ValueIndexOf(*item, pack, language_)) {
      AddColor(static_cast<int32_t>(item->id()),
               static_cast<int32_t>(pack.color_values()->Get(*index)));
    } else {
      KLOG(kError) << "no found color value for " << item->id();
    }
  }
}

void ResourceProviderImpl::AddString(int32_t id, std::string text) {
  if (!strings_.emplace(id, std::move(text)).second) {
    KLOG(kError) << "dulplicate string resource: " << id;
  }
}

void ResourceProviderImpl::AddColor(int32_t id, int32_t color) {
  if (!colors_.emplace(id, color).second) KLOG(kError) << "dulplicate color resource: " << id;
}

}  // namespace framework

#include "framework/zxui/foundation/resources/zx_assets.h"

#include <string_view>
#include <unordered_map>
#include <utility>

#include "base/crypto.h"
#include "base/log.h"
#include "zx_asset_index_generated.h"
#include "zxui/foundation/resources/zx_parsed_config.h"

namespace zxui {
namespace {

using namespace asset_index;

constexpr flatbuffers::uoffset_t kMaxDepth = 64;
constexpr flatbuffers::uoffset_t kMaxTables = 1'000'000;
constexpr size_t kLoggedBytes = 512;

bool IsValidIndex(std::string_view bytes) {
  if (bytes.size() >= FLATBUFFERS_MAX_BUFFER_SIZE) return false;
  flatbuffers::Verifier verifier(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(),
                                 kMaxDepth, kMaxTables);
  return VerifyResourceIndexBuffer(verifier);
}

// Every field of the index is optional, so each of these may be given null.
template <typename IdTable>
uint32_t IdOf(const IdTable* table) {
  return table ? table->id() : 0;
}

template <typename Table, typename Visit>
void ForEach(const flatbuffers::Vector<flatbuffers::Offset<Table>>* tables, Visit visit) {
  if (!tables) return;
  for (const Table* table : *tables) visit(*table);
}

ParsedConfig Parse(const ResConfig* config) {
  if (!config) return {std::nullopt, 0, 0};
  const auto tag = config->locale() ? std::optional(config->locale()->str()) : std::nullopt;
  return {tag, config->night_mode(), config->density()};
}

bool ReadItem(const ResItem& item, AssetValue& value) {
  if (item.file()) {
    value.kind = AssetValue::Kind::kReference;
    value.text = flatbuffers::GetString(item.file()->path());
  } else if (const ItemText* text = item.text() ? item.text() : item.raw_text()) {
    value.kind = AssetValue::Kind::kString;
    value.text = flatbuffers::GetString(text->value());
  } else if (item.ref()) {
    value.kind = AssetValue::Kind::kReference;
    value.number = item.ref()->id();
  } else {
    return false;
  }
  return true;
}

class AssetsImpl : public Assets {
 public:
  AssetsImpl(std::string root, std::unique_ptr<AssetsFile> file)
      : root_(std::move(root)), file_(std::move(file)) {
    if (!file_ || !file_->buffer()) {
      KLOG(kError) << "null buffer: " << (file_ ? file_->path() : "");
      return;
    }
    const std::string_view bytes(static_cast<const char*>(file_->buffer()), file_->size());
    if (!IsValidIndex(bytes)) {
      KLOG(kError) << "verify failed: path = " << file_->path()
                   << ", md5 = " << util::crypto::Md5(bytes);
      KLOG(kTrace) << util::crypto::Encode64(bytes.substr(0, kLoggedBytes));
      return;
    }
    const auto* packages = GetResourceIndex(bytes.data())->packages();
    if (packages && packages->size() > 0) AddEntries(*packages->Get(0));
  }

  bool GetValue(uint32_t id, const Configuration& configuration, AssetValue* value,
                bool) const override {
    const auto entry = entries_.find(id);
    if (entry == entries_.end() || !value) return false;
    const ResValue* best = BestValue(*entry->second, configuration);
    return best && best->item() && ReadItem(*best->item(), *value);
  }

  const std::string& root() const override { return root_; }

 private:
  void AddEntries(const ResPackage& package) {
    ForEach(package.types(), [&](const ResType& type) {
      const uint32_t first_id = (IdOf(package.package_id()) << 24) + (IdOf(type.type_id()) << 16);
      ForEach(type.entries(),
              [&](const ResEntry& entry) { entries_[first_id + IdOf(entry.entry_id())] = &entry; });
    });
  }

  const ResValue* BestValue(const ResEntry& entry, const Configuration& request) const {
    const ResValue* best = nullptr;
    const ParsedConfig* best_config = nullptr;
    ForEach(entry.config_values(), [&](const ConfigValue& candidate) {
      const ParsedConfig& config = ParsedConfigOf(candidate.config());
      if (!candidate.value() || !config.Matches(request)) return;
      if (best && !config.IsBetterThan(*best_config, request)) return;
      best = candidate.value();
      best_config = &config;
    });
    return best;
  }

  const ParsedConfig& ParsedConfigOf(const ResConfig* config) const {
    const auto known = configs_.find(config);
    if (known != configs_.end()) return known->second;
    return configs_.emplace(config, Parse(config)).first->second;
  }

  const std::string root_;
  const std::unique_ptr<AssetsFile> file_;  // The tables below point into its buffer.
  std::unordered_map<uint32_t, const ResEntry*> entries_;
  mutable std::unordered_map<const ResConfig*, ParsedConfig> configs_;
};

}  // namespace

std::unique_ptr<Assets> Assets::Open(std::string root, std::unique_ptr<AssetsFile> file) {
  return std::make_unique<AssetsImpl>(std::move(root), std::move(file));
}

}  // namespace zxui

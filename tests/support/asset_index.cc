/*
 * Serialises resources into a FlatBuffer, from the inside out: strings and items, then values with
 * their configuration, entries, types, and at last the package and the root. One builder is passed
 * through, since offsets mean something only within its buffer.
 */
#include "support/asset_index.h"

#include "zx_asset_index_generated.h"

namespace kelmar::test {
namespace {

using namespace zxui::asset_index;
using flatbuffers::FlatBufferBuilder;
using flatbuffers::Offset;

Offset<ConfigValue> AddValue(FlatBufferBuilder& out, const IndexValue& value) {
  const auto text = out.CreateString(value.text);
  const auto item = value.is_file ? CreateResItem(out, 0, 0, 0, 0, CreateItemFile(out, text))
                                  : CreateResItem(out, 0, CreateItemText(out, text));
  const auto res_value = CreateResValue(out, 0, 0, 0, item);

  // The string is made before the table builder opens, because FlatBuffers cannot create a string
  // inside an unfinished table.
  const auto locale = out.CreateString(value.locale);
  ResConfigBuilder config(out);
  if (!value.locale.empty()) config.add_locale(locale);
  config.add_night_mode(value.night_mode);
  config.add_density(value.density);
  return CreateConfigValue(out, config.Finish(), res_value);
}

}  // namespace

std::string MakeAssetIndex(const IndexEntries& entries) {
  FlatBufferBuilder out;
  std::vector<Offset<ResType>> types;
  uint32_t package_id = 0;
  for (const auto& [id, values] : entries) {
    // Id 0x7F010002 splits into package 0x7F, type 0x01 and entry 0x0002. The last id decides the
    // package.
    package_id = id >> 24;
    std::vector<Offset<ConfigValue>> config_values;
    for (const IndexValue& value : values) config_values.push_back(AddValue(out, value));
    const std::vector entry = {CreateResEntryDirect(out, CreateEntryId(out, id & 0xFFFF), nullptr,
                                                    0, 0, 0, &config_values)};
    // Ids that share a type still get a type table each, with one entry.
    types.push_back(CreateResTypeDirect(out, CreateTypeId(out, id >> 16 & 0xFF), nullptr, &entry));
  }
  const std::vector packages = {
      CreateResPackageDirect(out, CreatePackageId(out, package_id), nullptr, &types)};
  out.Finish(CreateResourceIndexDirect(out, 0, &packages));
  return {reinterpret_cast<const char*>(out.GetBufferPointer()), out.GetSize()};
}

}  // namespace kelmar::test

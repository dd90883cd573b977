// A module's asset index, "resources.fb", looked up under a few configurations.
#include <cstring>

#include "framework/zxui/foundation/resources/zx_assets.h"
#include "framework/zxui/foundation/resources/zx_configuration.h"
#include "framework/zxui/foundation/resources/zx_locale.h"
#include "fuzz_support.h"

namespace {

using namespace zxui;

// The input itself, in place of a file.
class InputFile final : public AssetsFile {
 public:
  // Copies the input, so the file does not depend on the fuzzer's buffer.
  InputFile(const uint8_t* data, size_t size) : bytes_(data, data + size) {}

  const std::string& path() const override { return path_; }
  int Read(int64_t offset, std::vector<uint8_t>& bytes) override {
    // The sign is checked before the cast, which would turn a negative offset into a huge one. For
    // 10 bytes, offset 4 gives the last 6, offset 10 succeeds with none, and 11 fails.
    if (offset < 0 || static_cast<uint64_t>(offset) > bytes_.size()) return -1;
    bytes.assign(bytes_.begin() + offset, bytes_.end());
    return 0;
  }

 protected:
  uint64_t GetSize() override { return bytes_.size(); }
  const void* Data() override { return bytes_.empty() ? nullptr : bytes_.data(); }

 private:
  const std::string path_ = "resources.fb";
  std::vector<uint8_t> bytes_;
};

Configuration Request(const char* tag, double scale, Brightness brightness) {
  Configuration configuration;
  configuration.SetLocales(LocaleList({Locale::ForLanguageTag(tag)}));
  configuration.SetDensity(scale);
  configuration.SetBrightness(brightness);
  return configuration;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto assets = Assets::Open("root", std::make_unique<InputFile>(data, size));
  // Built once per process; the first is the default configuration.
  static const Configuration requests[] = {
      {}, Request("en-GB", 2, Brightness::Dark), Request("zh-Hant-TW", 1.5, Brightness::Light)};
  // The ids that the input names itself are the likeliest to be found.
  std::vector<uint32_t> ids = {0, 0x7F010002, 0x7F020001};
  // With three fixed ids and a limit of 16, at most 13 come from the input. The odd step makes the
  // reads fall on every alignment: 0, 13, 26 and 39 leave remainders 0, 1, 2 and 3 by four.
  for (size_t at = 0; at + sizeof(uint32_t) <= size && ids.size() < 16; at += 13) {
    // Copied bytewise because `data + at` may be unaligned.
    std::memcpy(&ids.emplace_back(), data + at, sizeof(uint32_t));
  }
  for (const uint32_t id : ids) {
    for (const Configuration& request : requests) {
      AssetValue value;
      assets->GetValue(id, request, &value);
    }
  }
  return 0;
}

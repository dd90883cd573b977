#include "support/zip_pack.h"

#include <gtest/gtest.h>
#include <zip.h>

namespace kelmar::test {

void WriteZipPack(const std::string& path, const std::map<std::string, std::string>& entries) {
  zip_t* pack = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
  ASSERT_NE(pack, nullptr) << path;
  for (const auto& [name, content] : entries) {
    zip_source_t* source = zip_source_buffer(pack, content.data(), content.size(), 0);
    EXPECT_GE(zip_file_add(pack, name.c_str(), source, ZIP_FL_ENC_UTF_8), 0) << name;
  }
  EXPECT_EQ(zip_close(pack), 0);
}

}  // namespace kelmar::test

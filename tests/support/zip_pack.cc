#include "support/zip_pack.h"

#include <zlib.h>

#include <fstream>
#include <vector>

#include <gtest/gtest.h>
#include <zip.h>

namespace kelmar::test {
namespace {

constexpr int64_t kBlockSize = 1 << 20;

// One deflate block of zeros that needs nothing before it, so that copies of it may follow each
// other: a stream of many inflates to as many blocks of zeros.
std::string ZeroBlock() {
  z_stream stream{};
  EXPECT_EQ(
      deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY),
      Z_OK);
  std::vector<Bytef> zeros(kBlockSize), out(kBlockSize);
  stream.next_in = zeros.data();
  stream.avail_in = static_cast<uInt>(zeros.size());
  stream.next_out = out.data();
  stream.avail_out = static_cast<uInt>(out.size());
  EXPECT_EQ(deflate(&stream, Z_FULL_FLUSH), Z_OK);
  const std::string block(out.begin(), out.begin() + (out.size() - stream.avail_out));
  deflateEnd(&stream);
  return block;
}

template <typename Number>
void Put(std::string& bytes, Number number) {
  for (size_t i = 0; i < sizeof number; ++i) bytes += static_cast<char>(number >> (8 * i) & 0xFF);
}

}  // namespace

void WriteZipBomb(const std::string& path, const std::string& name, int64_t size,
                  std::optional<int64_t> stated_size) {
  ASSERT_EQ(size % kBlockSize, 0);
  const std::string block = ZeroBlock();
  std::string data;
  const std::vector<Bytef> zeros(kBlockSize);
  uLong crc = crc32(0, zeros.data(), static_cast<uInt>(kBlockSize)),
        total_crc = crc32(0, nullptr, 0);
  for (int64_t i = 0; i < size / kBlockSize; ++i) {
    data += block;
    total_crc = crc32_combine(total_crc, crc, kBlockSize);
  }
  data += std::string("\x03\x00", 2);  // The final block, empty.

  const auto header = [&](uint32_t signature, bool central) {
    std::string bytes;
    Put(bytes, signature);
    if (central) Put(bytes, uint16_t{20});  // Made by.
    Put(bytes, uint16_t{20});               // Needed to extract.
    Put(bytes, uint16_t{0});                // Flags.
    Put(bytes, uint16_t{Z_DEFLATED});
    Put(bytes, uint32_t{0});  // Time and date.
    Put(bytes, static_cast<uint32_t>(total_crc));
    Put(bytes, static_cast<uint32_t>(data.size()));
    Put(bytes, static_cast<uint32_t>(stated_size.value_or(size)));
    Put(bytes, static_cast<uint16_t>(name.size()));
    Put(bytes, uint16_t{0});  // Extra field.
    if (central) {
      Put(bytes, uint16_t{0});  // Comment.
      Put(bytes, uint16_t{0});  // Disk.
      Put(bytes, uint16_t{0});  // Internal attributes.
      Put(bytes, uint32_t{0});  // External attributes.
      Put(bytes, uint32_t{0});  // Offset of the local header.
    }
    return bytes + name;
  };
  const std::string local = header(0x04034b50, false) + data;
  const std::string directory = header(0x02014b50, true);
  std::string end;
  Put(end, uint32_t{0x06054b50});
  Put(end, uint32_t{0});  // Disks.
  Put(end, uint16_t{1});
  Put(end, uint16_t{1});
  Put(end, static_cast<uint32_t>(directory.size()));
  Put(end, static_cast<uint32_t>(local.size()));
  Put(end, uint16_t{0});  // Comment.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << local << directory << end;
}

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

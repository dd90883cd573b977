// A zip pack, as images, animations and asset indexes are read from one.
#include "base/fs_util.h"
#include "fuzz_support.h"

using util::file_system::FSUtil;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  kelmar::fuzz::WriteScratchFile("pack.kres", kelmar::fuzz::AsText(data, size));
  const std::string pack = FSUtil::GenerateFSDir(kelmar::fuzz::ScratchDir(), "pack.kres");
  for (const char* entry : {"resources.fb", "a", "image.png"}) {
    FSUtil::ReadFSFile(pack + entry);
    FSUtil::GetFSFileMd5(pack + entry);
  }
  return 0;
}

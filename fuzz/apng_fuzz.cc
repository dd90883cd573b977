// An animated PNG: its chunks, and each frame's pixels.
#include "fuzz_support.h"
#include "zxui/platform/Qt/src/widget/image/zx_apng_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArrayView bytes(data, static_cast<qsizetype>(size));
  if (!zxui::ApngFile::IsAnimated(bytes)) return 0;
  const auto file = zxui::ApngFile::Parse(bytes);
  if (!file) return 0;
  for (const auto& frame : file->frames()) file->Decode(frame);
  return 0;
}

// Colour strings, as resources and styles write them.
#include "framework/zxui/foundation/graphics/paint/zx_color.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(kelmar::fuzz::AsText(data, size));
  zxui::Color::Parse(text);
  zxui::Color::Parse(text, zxui::Color::White());
  return 0;
}

// Texts with placeholders, as translations bring them. The input is the format, with a few keys
// bound.
#include "framework/mvvm/resource/string_formatter.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  framework::StringFormatter(std::string(kelmar::fuzz::AsText(data, size)))
      .Arg("name", "Ann")
      .Arg("count", 3)
      .Arg("ratio", -0.5)
      .Arg("", "empty")
      .Arg("{", true)
      .Str();
  return 0;
}

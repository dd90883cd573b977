// URLs, as navigation and image sources take them.
#include "base/url.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = kelmar::fuzz::AsText(data, size);
  const auto url = base::net::URL::From(text);
  if (!url) return 0;
  // The parts are pieces of the text, so together they are never longer than it.
  if (url->scheme.size() + url->host.size() + url->path.size() + url->query.size() > text.size()) {
    std::abort();
  }
  return 0;
}

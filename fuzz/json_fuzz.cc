// JSON documents, as manifests, configurations and rich text arrive, and their printing.
#include "base/json.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  base::json::JsonValue json;
  if (json.ParseFromJson(kelmar::fuzz::AsText(data, size)) != base::json::JsonValue::kOk) return 0;
  base::json::JsonValue reread;
  if (reread.ParseFromJson(json.ToStyledString()) != base::json::JsonValue::kOk) std::abort();
  return 0;
}

#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace zxui {

struct LayerGlobalKey;

enum class CaptureResult : int32_t {
  kSuccess = 0,
  kUnknownKey = 1,  // No layer carries the key.
  kUnsupportedFormat = 2,
  kLayerGone = 3,
  kEmptyBounds = 4,
  kEncodingFailed = 5,
};

// The bytes are the encoded image, and empty after any failure.
using CaptureCallback = std::function<void(CaptureResult result, std::vector<uint8_t> bytes)>;

}  // namespace zxui

// Takes a picture of the layer that carries `key`, with everything below it. `format` is one of
// Qt's lower-case names, such as "png". The layer is drawn now and encoded on another thread; the
// callback runs on the GUI thread, at once if the request is refused.
void ZXGetCapture(const zxui::LayerGlobalKey& key, const char* format,
                  zxui::CaptureCallback callback);

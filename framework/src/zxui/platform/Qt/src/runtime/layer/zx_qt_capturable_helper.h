#pragma once

#include <cstdint>
#include <unordered_map>

#include "base/async.h"
#include "framework/zxui/platform/Qt/zx_qt_capture.h"

namespace zxui {
class ZXQtLayerRoot;
}

// Knows which layer of which layer tree carries each capture key, and takes its picture.
// GUI thread only.
class ZXQtCapturableHelper {
 public:
  static ZXQtCapturableHelper* SharedInstance();

  void GetCapture(int64_t key, const char* format, zxui::CaptureCallback callback);

 private:
  friend class zxui::ZXQtLayerRoot;

  struct Place {
    bool operator==(const Place&) const = default;

    zxui::ZXQtLayerRoot* root;
    int64_t layer_id;
  };

  // The later of two layers with one key wins.
  void RetainCapturableLayer(int64_t key, zxui::ZXQtLayerRoot* root, int64_t layer_id);
  // Leaves the key alone if another layer has taken it over.
  void ReleaseCapturableLayer(int64_t key, zxui::ZXQtLayerRoot* root, int64_t layer_id);
  static void ReleaseCapturableLayers(const zxui::ZXQtLayerRoot* root);

  std::unordered_map<int64_t, Place> places_;
  base::AsyncTaskScope task_scope_;
};

#pragma once

#include <cstdint>
#include <string>

#include "base/variant.h"

namespace zxui::ext {

enum class InspectorMode : int32_t { kOff = 0 };
// There is nothing to configure.
struct InspectorConfig {};
class InspectorServerDelegate;

// Where a host would hook up a view inspector. The library has none: it is always off, and these
// calls do nothing.
struct GlobalInspector {
  static InspectorMode GetInspectorMode() { return InspectorMode::kOff; }
  static bool GetInspectorSocketPort(unsigned short& /*port*/) { return false; }

  static void InitZXInspectorIfNeeded(InspectorMode, InspectorConfig) {}
  static void UpdateModuleAssetMap(const std::string& /*module*/, const std::string& /*path*/) {}
  static void SetupInspectorWithDelegate(InspectorServerDelegate*) {}
  static void OnInspectorSocketNewConnection(const Variant*) {}
  static void OnInspectorSocketDataReceive(const Variant*) {}
  static void OnInspectorSocketConnectionClose(const Variant*) {}
};

}  // namespace zxui::ext

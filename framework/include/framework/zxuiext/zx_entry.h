#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "base/variant.h"

namespace framework {
class Context;
}

namespace zxui::ext {

// These three mean something only to the host that shows the page.
enum class EntryOrientation : int32_t { kAny = 0, kPortrait = 1, kLandscape = 2 };
enum class EntryWindowType : int32_t { kNormal = 0, kDialog = 1 };
enum class SoftInputMode : int32_t { kDefault = 0, kResize = 1, kPan = 2 };

enum class EntryLaunchMode : int32_t {
  kStandard = 0,
  // While the page is open as a view root, a push of its URI hands it the new router parameters.
  kSingleInstance = 1,
};

// The key under which every push of an entry carries the variant form of its `EntryConfig`.
inline constexpr char kEntryConfigKey[] = "__zxui_entry_config__";

// How a page is found and shown: `EntryConfig("app://page/about").NGWindow()`.
struct EntryConfig {
  static constexpr int32_t kNewGenerationWindow = 1;

  EntryConfig(std::string uri);
  EntryConfig(const char* uri);
  EntryConfig(std::string uri, EntryLaunchMode launch_mode, bool transparent = false);
  EntryConfig(std::string uri, EntryOrientation orientation,
              EntryLaunchMode launch_mode = EntryLaunchMode::kStandard);

  EntryConfig& WithHost(const char* host_uri);
  EntryConfig& WithLaunchMode(EntryLaunchMode mode);
  EntryConfig& WithOrientation(EntryOrientation value);
  EntryConfig& WithSoftInputMode(SoftInputMode mode);
  EntryConfig& WithTransparent(bool value);
  EntryConfig& WithWindowType(EntryWindowType type);
  // The page is a new-generation window, which `QtNavigator` shows by itself.
  EntryConfig& NGWindow(EntryWindowType type = EntryWindowType::kNormal);
  // The page is its own host, whatever the module's default host is.
  EntryConfig SelfHosted();

  // A map of all fields but `host`.
  Variant ToVariant() const;

  std::string uri;
  EntryOrientation orientation = EntryOrientation::kPortrait;
  EntryLaunchMode launch_mode = EntryLaunchMode::kStandard;
  // The URI of the page that shows this one, unless a push names another.
  std::string host;
  bool transparent = false;
  EntryWindowType window_type = EntryWindowType::kNormal;
  SoftInputMode soft_input_mode = SoftInputMode::kDefault;
  int32_t feature = 0;
};

// How one page was opened. Its views also find it in their environment.
class EntryContext {
 public:
  // `native_view_context` is the `NativeViewRef` of the platform view that shows the page, or 0.
  EntryContext(Variant navigator_context, int64_t native_view_context);

  // For `Navigator::Of` and `Route::Of`.
  std::shared_ptr<const framework::Context> navigator_context() const { return navigator_context_; }
  const Variant& raw_navigator_context() const { return raw_navigator_context_; }
  const Variant& router_params() const;
  int64_t native_view_context() const { return native_view_context_; }

 private:
  std::shared_ptr<const framework::Context> navigator_context_;
  Variant raw_navigator_context_;
  int64_t native_view_context_;
};

// A page that a module registers. `content` builds its views.
struct EntryItem {
  EntryConfig config;
  std::function<void(const EntryContext&)> content;
};

}  // namespace zxui::ext

#pragma once

// The keys of the maps that points, extensions and the service exchange.
namespace framework::extension::keys {

inline constexpr char kContributesId[] = "contributes_id";
inline constexpr char kContributesMode[] = "contributes_mode";
inline constexpr char kExtensionId[] = "extension_id";
inline constexpr char kExtensionInstance[] = "extension_instance";
inline constexpr char kExtraData[] = "extra_data";
inline constexpr char kIndex[] = "Index";
inline constexpr char kLoadParams[] = "load_params";
inline constexpr char kParentView[] = "parent_view";
inline constexpr char kZxuiMode[] = "zxui_mode";

}  // namespace framework::extension::keys

#pragma once

#include <string>

// What the gallery's host and its modules agree on.
namespace gallery {

// The main window. Its navigation host shows the pages of all modules.
inline constexpr char kShellUri[] = "gallery://window/shell";
inline constexpr char kPageUriPrefix[] = "gallery://page/";
inline std::string PageUri(const std::string& name) { return kPageUriPrefix + name; }

// The contributes point at which a module puts its menu into the sidebar.
inline constexpr char kSidebarPoint[] = "gallery.sidebar";

// The answers to an alert.
enum AlertResult : int { kPositive = 1, kNegative = 2 };

}  // namespace gallery

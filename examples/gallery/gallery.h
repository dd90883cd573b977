#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/zxui/foundation/graphics/paint/zx_color.h"
#include "framework/zxui/foundation/reactive/zx_value.h"

// The gallery's shell, and what its pages share.
namespace gallery {

inline constexpr zxui::Color kInk = 0xFF1C2330;
inline constexpr zxui::Color kMutedInk = 0xFF667085;
inline constexpr zxui::Color kSurface = 0xFFF4F6FA;
inline constexpr zxui::Color kOutline = 0xFFDDE2EB;
inline constexpr zxui::Color kBlue = 0xFF3B6FE0;
inline constexpr zxui::Color kTeal = 0xFF14A89A;
inline constexpr zxui::Color kAmber = 0xFFF2A93B;
inline constexpr zxui::Color kRose = 0xFFE5567A;

struct Page {
  std::string name;  // For `--page`.
  std::string title;
  std::string summary;
  // Builds the page into a column, each time that it is opened.
  std::function<void()> content;
};

// A page's source file adds it as the program starts:
//
//   const bool kAdded = AddPage({"layout", "Layout", "Rows, columns and boxes.", LayoutPage});
bool AddPage(Page page);
// In the order of their titles.
const std::vector<Page>& Pages();

// The list of pages beside the open one.
void Gallery(const std::string& first_page);

// A titled group of a page, whose content lies in a row.
void Section(const std::string& title, const std::function<void()>& content);
// One exhibit of a section, with a caption below it.
void Sample(const std::string& caption, const std::function<void()>& content);

// Text in the gallery's style.
void Label(const ZXValue<std::string>& text, double size = 13, zxui::Color color = kInk,
           bool bold = false);

}  // namespace gallery

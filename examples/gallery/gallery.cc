/*
 * Keeps a sorted registry of pages and builds a window's content from it: a sidebar of links
 * beside the open page. Both sides share one value, the open page's name. A link writes it, the
 * links' backgrounds are mapped from it, and `ZXWhen` picks the page's body by it. Links and
 * bodies hold references into the registry, so every page must be added before `Gallery` is
 * called.
 */
#include "gallery/gallery.h"

#include <algorithm>

#include "framework/zxui/ui/animation/zx_conditional_view.h"
#include "framework/zxui/ui/layout/zx_box.h"
#include "framework/zxui/ui/layout/zx_column.h"
#include "framework/zxui/ui/layout/zx_row.h"
#include "framework/zxui/ui/text/zx_text.h"

namespace gallery {
namespace {

using namespace zxui;

constexpr double kSidebarWidth = 200;
constexpr Color kSelection = 0xFFDCE6FB;

// A local static is built at its first use, so pages can be added during static initialization,
// whichever source file comes first.
std::vector<Page>& MutablePages() {
  static std::vector<Page> pages;
  return pages;
}

void PageLink(const Page& page, const ZXMutableValue<std::string>& open_page) {
  const ZXValue<Color> background = open_page.Map([&page](const std::string& name) {
    return name == page.name ? kSelection : Color::Transparent();
  });
  // The value is captured by copy, since `Gallery`'s own local is gone by the time of a click. A
  // click on the page already open changes nothing.
  const auto open = [&page, open_page] { open_page.SetIfNotEqual(page.name); };
  ZXBox(BoxModifier()
            .FillMaxWidth()
            .Background(background, Shape::RoundedRectShape(6))
            .Clickable(open)
            .Padding(12, 8),
        [&] { Label(page.title, 14); });
}

void Sidebar(const ZXMutableValue<std::string>& open_page) {
  ZXColumn(Arrangement::SpacedBy(2),
           ColumnModifier().Width(kSidebarWidth).FillMaxHeight().Background(kSurface).Padding(12),
           [&] {
             // The 12 at the sides matches the links' own padding, so the heading and the page
             // titles start at the same distance from the edge.
             ZXBox(BoxModifier().Padding(12, 14, 12, 16),
                   [] { Label("Kelmar", 20, kBlue, /*bold=*/true); });
             for (const Page& page : Pages()) PageLink(page, open_page);
           });
}

void PageBody(const Page& page) {
  ColumnModifier body = ColumnModifier().FillMaxSize().VerticalScroll().Padding(32, 24);
  ZXColumn(Arrangement::SpacedBy(24), std::move(body), [&] {
    ZXColumn(Arrangement::SpacedBy(4), [&] {
      Label(page.title, 24, kInk, /*bold=*/true);
      Label(page.summary, 14, kMutedInk);
    });
    page.content();
  });
}

}  // namespace

bool AddPage(Page page) {
  std::vector<Page>& pages = MutablePages();
  // The upper bound keeps the list sorted after each insertion and puts a page after those with an
  // equal title, in the order they were added.
  const auto place = std::ranges::upper_bound(pages, page.title, {}, &Page::title);
  pages.insert(place, std::move(page));
  return true;
}

const std::vector<Page>& Pages() { return MutablePages(); }

void Gallery(const std::string& first_page) {
  // A name that belongs to no page matches no case below and highlights no link.
  const ZXMutableValue<std::string> open_page(first_page);
  std::vector<ZXConditionalContent> bodies;
  // Only the closure is stored here; the page's content is built when its case is chosen.
  for (const Page& page : Pages())
    bodies.push_back(ZXCase(page.name).Then([&page] { PageBody(page); }));

  ZXRow(RowModifier().FillMaxSize().Background(Color::White()), [&] {
    Sidebar(open_page);
    ZXBox(BoxModifier().Width(1).FillMaxHeight().Background(kOutline));
    // The weight gives the page the width left by the sidebar and the line, 799 of 1000, and
    // clipping keeps it from painting over them.
    ZXBox(BoxModifier().Then(ZXRowWeight(1.0)).FillMaxHeight().ClipToBounds(),
          [&] { ZXWhen(open_page, std::move(bodies)); });
  });
}

void Section(const std::string& title, const std::function<void()>& content) {
  ZXColumn(Arrangement::SpacedBy(12), [&] {
    Label(title, 15, kInk, /*bold=*/true);
    ZXRow(Arrangement::SpacedBy(24), content);
  });
}

// The content runs before the caption's label, which is what puts the caption below it.
void Sample(const std::string& caption, const std::function<void()>& content) {
  ZXColumn(Arrangement::SpacedBy(10), Alignment::CenterHorizontally(), [&] {
    content();
    Label(caption, 12, kMutedInk);
  });
}

void Label(const ZXValue<std::string>& text, double size, Color color, bool bold) {
  ZXText(text, TextModifier()
                   .FontSize(TextUnit(size))
                   .Color(color)
                   .FontWeight(bold ? FontWeight::Bold() : FontWeight::Normal()));
}

}  // namespace gallery

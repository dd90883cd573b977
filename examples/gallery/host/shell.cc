/*
 * Builds the main window: a sidebar, a thin dividing line and the navigation host in a row, with
 * the overlay layer above them. One back stack controller is created for the window and shared, so
 * that the menus, which get it through their environment, change what the navigation host shows.
 * The menus come from `SidebarPoint` as a live value. The switches below them write to `Settings`
 * and take their selected state from it.
 */
#include "gallery/host/shell.h"

#include "framework/extension/extension_contributes_impl.h"
#include "framework/zxui/ui/layout/zx_box.h"
#include "framework/zxui/ui/layout/zx_column.h"
#include "framework/zxui/ui/layout/zx_row.h"
#include "framework/zxui/ui/window/zx_window.h"
#include "framework/zxuiext/zx_contribute_container.h"
#include "framework/zxuiext/zx_nav_host.h"
#include "gallery/host/overlays.h"
#include "gallery/host/settings.h"
#include "gallery/kit/protocol.h"
#include "gallery/kit/style.h"

namespace gallery {
namespace {

using namespace zxui;

constexpr ZXDSize kWindowSize(1120, 780);
constexpr double kSidebarWidth = 208;

// Collects the menus that the modules contribute.
class SidebarPoint : public framework::extension::ExtensionContributesImpl {
 public:
  SidebarPoint() : ExtensionContributesImpl(kSidebarPoint) {
    set_zxui_mode(true);
    // Activation comes before the update, so that the extensions are there when their
    // contributions are gathered.
    ActivateExtensions();
    UpdateContributesDataSource();
  }
  ~SidebarPoint() override { ExtensionContributesImpl::UnActivateExtensions(); }

  ZXValue<Variant> items() const { return items_.AsValue(); }

 private:
  int64_t GetHostView() override { return 0; }
  void SortContributesDataSource() override {
    // Puts the toolkit's menu ahead of the workflow's, in whatever order they were gathered.
    SortByExtensionsId({"toolkit.menu", "workflow.menu"});
  }
  // Each call publishes the whole data source again, and the container that is given `items()`
  // follows it.
  void OnContributesChildrenView(bool) override { items_.Set(data_source()); }

  const ZXMutableValue<Variant> items_;
};

// The container's environment keeps the point alive, and gives the menus the shell's back stack.
void Menus(const std::shared_ptr<ext::NavHostController>& pages) {
  const auto point = std::make_shared<SidebarPoint>();
  ZXMake<ext::ContributeContainerView>(
      point->items(), Variant(), Variant(), Variant(), Variant(), Variant(),
      [](std::function<void()>&& menus) { ZXColumn(Arrangement::SpacedBy(12), menus); },
      ZXEnvironmentObject().With(ZXEnvironmentItem::Of(pages)).With(ZXEnvironmentItem::Of(point)));
}

// Both halves have weight 1, so they share equally what the gap leaves. In the sidebar that is 208
// less 12 of padding on each side, 184, less the gap of 4: 90 for each half.
void Either(const std::function<void()>& first, const std::function<void()>& second) {
  ZXRow(Arrangement::SpacedBy(4), [&] {
    for (const auto& half : {first, second}) ZXBox(BoxModifier().Then(ZXRowWeight(1.0)), half);
  });
}

// The click handlers keep a reference to `settings`, which therefore has to outlive the window,
// but copy the title and the value, since they run after this function has returned.
void Switches(Settings& settings) {
  const auto mode = [&](const char* title, bool dark) {
    return [=, &settings] {
      Choice(title, settings.dark() == dark, [=, &settings] { settings.SetDark(dark); });
    };
  };
  const auto language = [&](const char* title, const char* tag) {
    return [=, &settings] {
      Choice(title, settings.language() == tag, [=, &settings] { settings.SetLanguage(tag); });
    };
  };
  Either(mode("Light", false), mode("Dark", true));
  Either(language("English", Settings::kEnglish), language("Deutsch", Settings::kGerman));
}

void Sidebar(const std::shared_ptr<ext::NavHostController>& pages, Settings& settings) {
  ZXColumn(
      Arrangement::SpacedBy(4),
      ColumnModifier().Width(kSidebarWidth).FillMaxHeight().Background(Surface()).Padding(12), [&] {
        ZXBox(BoxModifier().Padding(12, 14), [] { Label("Kelmar", 20, kBlue, /*bold=*/true); });
        // The weight gives the menus the height that the title and the switches leave, so a long
        // list scrolls and the switches stay in sight.
        ZXBox(BoxModifier().Then(ZXColumnWeight(1.0)).VerticalScroll(), [&] { Menus(pages); });
        Switches(settings);
      });
}

}  // namespace

void Shell(Settings& settings, Overlays& overlays) {
  const auto pages = ext::NavHostController::Create(ext::NavHostController::CurrentHostRoute());
  const auto content = [&] {
    const auto page = FocusRequester::Create();
    ZXBox(BoxModifier().FillMaxSize().Background(Paper()), [&] {
      // The requester covers the sidebar and the page but not the overlays, so the focus that an
      // alert saves and restores is that of a control behind it.
      ZXRow(RowModifier().FillMaxSize().FocusRequester(page).FocusGroup(), [&] {
        Sidebar(pages, settings);
        ZXBox(BoxModifier().Width(1).FillMaxHeight().Background(kOutline));
        ZXBox(BoxModifier().Then(ZXRowWeight(1.0)).FillMaxHeight().ClipToBounds(),
              [&] { ZXNavHost(pages); });
      });
      // Built last in the box, so that it lies above the row.
      overlays.BuildLayer(page);
    });
  };
  ZXWindow(WindowModifier().Title("Kelmar Gallery").Resizable(true), content,
           CreateZXSharedWindowState(WindowSize::Of(kWindowSize), WindowPosition::Default()));
}

}  // namespace gallery

// The module "places": a window that shows two pages. The list opens a place with the place as a
// parameter; the place's page goes back, or gives the place back as its result.
#include <iterator>

#include "framework/module/manifest/module_manifest_provider.h"
#include "framework/module/module_runtime_base_impl.h"
#include "framework/module/module_service.h"
#include "framework/module/navigator/navigator.h"
#include "framework/zxui/foundation/theme/zx_theme.h"
#include "framework/zxui/foundation/view/zx_view_root.h"
#include "framework/zxui/platform/Qt/zx_qt.h"
#include "framework/zxui/ui/image/zx_image.h"
#include "framework/zxui/ui/layout/zx_box.h"
#include "framework/zxui/ui/layout/zx_column.h"
#include "framework/zxui/ui/layout/zx_row.h"
#include "framework/zxui/ui/text/zx_text.h"
#include "framework/zxuiext/zx_entry_manager.h"
#include "framework/zxuiext/zx_module_runtime.h"
#include "framework/zxuiext/zx_nav_host.h"
#include "framework/zxuiext/zx_view_model.h"
#include "places_resources.h"

namespace {

using namespace zxui;
using framework::module::Navigator;

constexpr char kWindowUri[] = "places://window";
constexpr char kListUri[] = "places://list";
constexpr char kPlaceUri[] = "places://place";
// The parameter of a place's page, and its result: an index into `kPlaces`.
constexpr char kPlaceKey[] = "place";
constexpr StringResId kPlaces[] = {res::kLake, res::kMountains};
constexpr int kNoPlace = -1;

ZXValue<std::string> Text(StringResId id) { return ZXGetResources()->GetString(id); }

void Label(const ZXValue<std::string>& text, double size = 15) {
  ZXText(text, TextModifier().FontSize(size).Color(Theme::Colors().GetTextPrimary()));
}

void Link(const ZXValue<std::string>& title, std::function<void()> action) {
  ZXText(title, TextModifier()
                    .FontSize(14)
                    .Color(Color::White())
                    .Clickable(std::move(action))
                    .Background(Theme::Colors().GetPrimary(), Shape::RoundedRectShape(8))
                    .Padding(14, 8));
}

// Every page that is open shows its texts in `language` from now on.
void SetLanguage(const std::string& language) {
  framework::module::GetModuleService()->ChangeLanguage(language.c_str());
  InitializeLocale(language);
  for (const auto* page : ext::ZXEntryManager::AllEntryInstances()) {
    page->view_root->OnDependenciesChanged(VariantMap{{"locales", VariantArray{language}}});
  }
}

// The page that the host shows as a window. It hosts the others.
void WindowPage(const ext::EntryContext&) {
  ZXColumn(ColumnModifier().FillMaxSize().Background(Theme::Colors().GetBackgroundPrimary()), [] {
    ZXRow(Arrangement::SpacedBy(8), RowModifier().Padding(12), [] {
      Link("English", [] { SetLanguage("en"); });
      Link("Deutsch", [] { SetLanguage("de"); });
      Link(Text(res::kLight), [] { Theme::SetDarkMode(false); });
      Link(Text(res::kDark), [] { Theme::SetDarkMode(true); });
    });
    // The pages pushed with this one as their host, the top one in front.
    ZXBox(BoxModifier().FillMaxWidth().Then(ZXColumnWeight(1.0)), [] { ZXNavHost(); });
  });
}

void ListPage(const ext::EntryContext&) {
  const ZXMutableValue<int> chosen(kNoPlace);
  const std::shared_ptr<Resources> resources = ZXGetResources();
  const auto chosen_name = chosen.FlatMap([resources](int place) {
    return place == kNoPlace ? ZXValue<std::string>("") : resources->GetString(kPlaces[place]);
  });
  const auto summary = Text(res::kChosen).Zip(chosen_name, [](const auto& chose, const auto& name) {
    return name.empty() ? std::string() : chose + name;
  });

  ZXColumn(Arrangement::SpacedBy(12), ColumnModifier().FillMaxSize().Padding(24), [&] {
    Label(Text(res::kPick), 20);
    for (int place = 0; place < static_cast<int>(std::size(kPlaces)); ++place) {
      Link(Text(kPlaces[place]), [chosen, place, navigator = ZXGetNavigator()]() mutable {
        navigator.Push(kPlaceUri, VariantMap{{kPlaceKey, place}})
            .Then([chosen](const Variant& result) {
              // Back, or closing the window, gives no result.
              if (!result.IsNull()) chosen.Set(result.AsInt32());
            });
      });
    }
    Label(summary);
  });
}

void PlacePage(const ext::EntryContext& page) {
  const int place = page.router_params().GetInt32(kPlaceKey);
  if (place < 0 || place >= static_cast<int>(std::size(kPlaces))) return;
  Navigator navigator = ZXGetNavigator();

  ZXColumn(Arrangement::SpacedBy(12), ColumnModifier().FillMaxSize().Padding(24), [&] {
    Label(Text(kPlaces[place]), 20);
    // The picture has a night variant, which dark mode shows.
    ZXImage(ZXGetResources()->GetDrawable(res::kLandscape), ImageModifier().Size(360, 220));
    ZXRow(Arrangement::SpacedBy(8), [&] {
      Link(Text(res::kBack), [navigator]() mutable { navigator.Pop(); });
      Link(Text(res::kGoThere), [navigator, place]() mutable { navigator.Pop(place); });
    });
  });
}

class PlacesModule : public framework::module::ModuleRuntimeBaseImpl, ext::ZXModuleRuntimeBase {
 public:
  PlacesModule() {
    RegisterEntry({ext::EntryConfig(kWindowUri).SelfHosted(), WindowPage});
    RegisterEntry({kListUri, ListPage});
    RegisterEntry({kPlaceUri, PlacePage});
    // The module's window hosts its other pages, and its resources lie in its folder.
    framework::module::ModuleManifest manifest;
    framework::module::GetModuleManifestProvider()->GetModuleManifest("places", manifest);
    Init(this, ext::ZXModuleConfig::Of(manifest), kWindowUri);
  }

 private:
  const char* GetModuleName() override { return "places"; }
  ext::ZXModuleRuntime* GetZXModuleRuntime() override { return this; }
  // It has no view models, models or services.
  framework::IViewModelProvider* BuildViewModelProvider() override { return nullptr; }
  framework::IModelProvider* BuildModelProvider() override { return nullptr; }
  framework::IServiceProvider* BuildServiceProvider() override { return nullptr; }
};

std::unique_ptr<PlacesModule> g_module;

}  // namespace

extern "C" void Activate() {
  framework::module::GetModuleService()->RegisterModule("places", [] {
    g_module = std::make_unique<PlacesModule>();
    return g_module.get();
  });
}

extern "C" void Deactivate() { g_module.reset(); }

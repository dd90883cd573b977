/*
 * Covers the way from a uri, a widget name or a navigator context to a view root, and the
 * resources that a module answers with. The tests register entries and widgets on a UiModule,
 * start it and let ZXModuleRuntime build the roots on one native root. WindowlessHost catches the
 * pushes, and OpenPushed() then turns a caught route into a page. The resource tests write their
 * asset index into a temporary directory before the module is initialized, since that is when the
 * assets are opened.
 */
#include "framework/module/manifest/module_manifest.h"
#include "framework/zxui/ui/window/zx_window_control.h"
#include "support/asset_index.h"
#include "support/temp_dir.h"
#include "support/zip_pack.h"
#include "zxuiext/ui_module.h"

namespace kelmar::test {
namespace {

using namespace zxui;
using namespace zxui::ext;
using framework::module::Navigator;

constexpr char kA[] = "kelmar://page/a";
constexpr char kB[] = "kelmar://page/b";

class EntryTest : public BridgeTest {
 protected:
  // Does by hand what a real window would do with the route: it builds the page from the route's
  // context. The caller ends the page with DestroyView().
  ViewRoot* OpenPushed(size_t index) {
    return ZXModuleRuntime::CreateViewRootFromNavigatorContext(
               host_.pushed.at(index)->navigator_context(), &native_root_)
        .view_root;
  }

  UiModule module_{{kA, kB}};
  WindowlessHost host_;
  const TempDir dir_;
};

TEST_F(EntryTest, PagesAndWidgetsAreBuiltInTheirWindowModes) {
  // note_mode captures nothing, so the list it fills must be static. A static outlives the test,
  // hence the clear() for a repeated run in the same process.
  static std::vector<WindowMode> modes;
  modes.clear();
  const auto note_mode = [](const auto&) { modes.push_back(GetZXWindowControl()->CurrentMode()); };
  module_.RegisterEntry({kA, note_mode});
  module_.RegisterEntry({EntryConfig(kB).NGWindow(), note_mode});
  module_.RegisterWidget({"ui:w", note_mode});
  module_.Start();

  for (const char* uri : {"kelmar://page/a?x=1", kB}) {
    const CreateViewRootResult page =
        ZXModuleRuntime::CreateViewRootFromUri(uri, {}, &native_root_);
    EXPECT_EQ(page.module_name, "ui");
    EXPECT_EQ(ZXEntryManager::AllEntryInstances().at(0)->uri, uri);
    ZXModuleRuntime::DestroyView(page.view_root);
  }
  ViewRoot* widget =
      ZXModuleRuntime::CreateViewRootFromWidgetName("ui:w", &native_root_, {}).view_root;
  EXPECT_EQ(ZXWidgetManager::AllViewRoots().at(0).view_root, widget);
  ZXModuleRuntime::DestroyView(widget);

  EXPECT_THAT(modes, ElementsAre(WindowMode::Legacy, WindowMode::NewGen, WindowMode::Widget));
  EXPECT_THAT(ZXEntryManager::AllEntryInstances(), IsEmpty());
  EXPECT_THAT(ZXWidgetManager::AllViewRoots(), IsEmpty());
}

TEST_F(EntryTest, WhatCannotBeBuiltIsLogged) {
  module_.RegisterEntry({kA});
  module_.RegisterWidget({"ui:w"});
  module_.Start();
  module_.RegisterWidget({"ui:w"});
  // The filter turns down the entries of "ui", so kA is reported as not found although it is
  // registered.
  ZXModuleRuntime::SetGlobalEntryFilter(
      [](const EntryItem*, const std::string& module) { return module != "ui"; });
  for (const char* uri : {kA, "other://page"}) {
    EXPECT_FALSE(ZXModuleRuntime::CreateViewRootFromUri(uri, {}, &native_root_).view_root);
  }
  // ":w" fails on its form, as the module name before the colon is empty. "ui:none" is well formed
  // but not registered.
  for (const char* name : {":w", "ui:none"}) {
    EXPECT_FALSE(ZXModuleRuntime::CreateViewRootFromWidgetName(name, &native_root_, {}).view_root);
  }
  EXPECT_THAT(TakeErrors(),
              testing::IsSupersetOf(
                  {"duplicate widget with the same name: ui:w, registered with module ui before",
                   "entry not found for name: kelmar://page/a", "illegal uri: other://page",
                   "illegal widget name, must be starts with '<module_name>:'",
                   "widget not found for name: ui:none"}));
}

TEST_F(EntryTest, ASingleInstancePageGetsTheParamsOfLaterPushes) {
  module_.RegisterEntry({EntryConfig(kA, EntryLaunchMode::kSingleInstance),
                         [&](const EntryContext&) { ZXStateful(module_.Descriptor(), [] {}); }});
  module_.Start();
  const Navigator::Result result = AppNavigator().Push(kA, VariantMap{{"n", 1}});
  // The entry's configuration travels inside the navigator context as a plain Variant, with the
  // launch mode as a number: kSingleInstance arrives as 1.
  const Variant& config = host_.pushed.at(0)->navigator_context()[kEntryConfigKey];
  EXPECT_EQ(config.Size(), 8u);
  EXPECT_EQ(config.GetInt32("launch_mode"), 1);

  ViewRoot* page = OpenPushed(0);
  const auto context = module_.view_models.at(0).lock()->context();
  EXPECT_EQ(context->router_params().GetInt32("n"), 1);
  AppNavigator().Push(kA, VariantMap{{"n", 2}});
  // The second push hands the host the same route again instead of a new one, and the open page
  // sees its "n" go from 1 to 2 in the context it already holds.
  EXPECT_EQ(host_.pushed.at(1), host_.pushed.at(0));
  EXPECT_EQ(context->router_params().GetInt32("n"), 2);

  // The first push is answered when its page is destroyed, not when the later push arrives.
  EXPECT_FALSE(result.IsReady());
  ZXModuleRuntime::DestroyView(page);
  EXPECT_TRUE(result.IsReady());
}

TEST_F(EntryTest, AnIdIsAnsweredByItsPackageAndFollowsTheConfiguration) {
  // The top byte of an id names its package: 0x20010001 belongs to package 0x20, under which the
  // shared assets are added below. 0x7F010001 is looked up in the module's own pack.
  constexpr uint32_t kOwn = 0x7F010001;
  constexpr uint32_t kShared = 0x20010001;
  // IsZipResModeEnable() answers with this flag, so it must be set before Start(). The index is
  // then read from resources.kres and not from a loose file.
  module_.zipped = true;
  WriteZipPack(dir_.PathOf("resources.kres"),
               {{"resources.fb", MakeAssetIndex({{kOwn, {{"own"}, {"propre", "fr"}}}})}});
  const auto shared = Assets::Open(
      "", AssetsFile::Of(dir_.Write("shared.fb",
                                    MakeAssetIndex({{kShared, {{"shared"}, {"commun", "fr"}}}}))));
  module_.Start(dir_.path());
  // Global assets reach just the resources created after they were added. This object is older, so
  // the lookup of kShared at the end fails.
  const auto earlier = module_.CreateResources();
  ZXModuleRuntime::AddGlobalAssets({shared.get(), 0x20});

  const ZXMutableValue<Configuration> configuration;
  const auto resources = module_.CreateResources();
  resources->SetConfiguration(configuration);
  const auto own = resources->GetString({kOwn});
  // The clone is taken after SetConfiguration() and follows the same configuration: one Set()
  // below switches both strings to French.
  const auto other = resources->Clone(true)->GetString({kShared});
  EXPECT_EQ(own.SnapshotValue() + other.SnapshotValue(), "ownshared");
  Configuration french;
  french.SetLocales(LocaleList({Locale("fr", "")}));
  configuration.Set(french);
  EXPECT_EQ(own.SnapshotValue() + other.SnapshotValue(), "proprecommun");
  AssetValue value;
  EXPECT_FALSE(earlier->GetAssetValue(kShared, &value));
}

TEST_F(EntryTest, AModuleWithoutAnIndexHasNoAssetsButStillAnswers) {
  module_.Start(dir_.path());
  // A missing index is no error. CreateResources() still gives a usable object, whose lookups
  // return false.
  EXPECT_EQ(module_.GetAssets(), nullptr);
  AssetValue value;
  EXPECT_FALSE(module_.CreateResources()->GetAssetValue(1, &value));
}

TEST_F(EntryTest, TheApplicationFindsItsAssetsInItsResourceDirectory) {
  // Unless the module is zipped, the index lies in "zxres" below the resource directory.
  dir_.Write("zxres/resources.fb", MakeAssetIndex({{1, {{"own"}}}}));
  // The application's own manifest names no module directory.
  module_.Init(&module_, ZXModuleConfig::Of({.name = "ui", .res_dir = dir_.path()}));
  EXPECT_EQ(module_.CreateResources()->GetString({1}).SnapshotValue(), "own");
}

TEST_F(EntryTest, InitOpensTheAssetsAndThenRunsWhatWaitedForIt) {
  // An asset marked as a file holds a path relative to the index: "a.png" resolves to
  // "zxres/a.png" in the module's directory.
  dir_.Write("zxres/resources.fb", MakeAssetIndex({{1, {{.text = "a.png", .is_file = true}}}}));
  Drawable icon = Drawable::Empty();
  // The inner callback is registered while the outer one runs, and it too must have run when
  // Start() returns. Both run after the assets are open, otherwise the icon would not resolve.
  module_.OnInitialized([&] {
    module_.OnInitialized(
        [&] { icon = module_.CreateResources()->GetDrawable({1}).SnapshotValue(); });
  });
  module_.Start(dir_.path());
  EXPECT_EQ(icon, Drawable::AssetImage(dir_.PathOf("zxres/a.png")));
}

}  // namespace
}  // namespace kelmar::test

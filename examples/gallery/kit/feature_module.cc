/*
 * Turns a list of `Page`s into a module. The constructor registers an entry for each page and one
 * widget for the menu. The extension provider packs the pages' URIs and titles into a
 * `MenuExtension`, whose item supplies the links that `Menu` draws. Choosing a link empties the
 * shell's back stack and sends the URI to the view model. Pages and menu get their view models
 * through `CreateViewModel`, which a derived module can extend.
 */
#include "gallery/kit/feature_module.h"

#include "framework/extension/extension_contributes.h"
#include "framework/extension/extension_impl.h"
#include "framework/extension/extension_provider.h"
#include "framework/module/manifest/module_manifest_provider.h"
#include "framework/mvvm/view_model/view_model_provider.h"
#include "framework/zxui/foundation/reactive/zx_scope.h"
#include "framework/zxui/ui/layout/zx_box.h"
#include "framework/zxui/ui/layout/zx_column.h"
#include "framework/zxuiext/zx_nav_host_controller.h"
#include "framework/zxuiext/zx_stateful.h"
#include "framework/zxuiext/zx_view_model.h"
#include "gallery/kit/protocol.h"
#include "gallery/kit/style.h"

namespace gallery {
namespace {

using namespace zxui;
using ext::ViewModelDescriptor;
using framework::module::ModuleManifest;

// Each module's resource file has one string, the heading of its menu, which so has the first id.
constexpr StringResId kMenuHeading{0x7F010000};

std::shared_ptr<ModuleManifest> ManifestOf(const std::string& module) {
  auto manifest = std::make_shared<ModuleManifest>();
  framework::module::GetModuleManifestProvider()->GetModuleManifest(module, *manifest);
  return manifest;
}

// Answers the sidebar's request for an item with `item`.
class MenuExtension : public framework::extension::ExtensionImpl {
 public:
  explicit MenuExtension(Variant item) : item_(std::move(item)) {}

 private:
  void OnActivate(int64_t, const Variant*) override {
    // The id is added on activation, before the handler that sends the item is registered, so an
    // answer includes it.
    item_.Set("extension_id", GetExtensionId());
    RegisterEventHandler(framework::extension::kGetItemInfoEvent, [this](const Variant*, Variant*) {
      // The answer goes out as a command of its own; the event's two arguments stay unused.
      ExecuteCommand(framework::extension::kOnGetItemInfoCommand, &item_);
    });
  }
  void OnUnActivate() override {}

  Variant item_;
};

// Opens the page in place of whatever the shell shows.
void MenuLink(const std::string& uri, int title) {
  // This is the controller that the sidebar's container puts into the environment, so a link works
  // only inside that container.
  const auto pages = Scope<View>::Current()->EnvironmentGet<ext::NavHostController>();
  const auto is_open = [uri](const ext::NavBackStackEntry& top) {
    // An empty stack has no route to read, hence the test of `valid()` first. The comparison is by
    // prefix, so an entry whose URI has something appended to the link's still counts as open.
    return top.valid() && top.route->settings().uri.starts_with(uri);
  };
  // Choosing the page that is shown keeps it, with its state, rather than building it twice.
  const auto open = [pages, uri, is_open, vm = ZXGetVM()] {
    if (is_open(pages->current_back_stack_entry().SnapshotValue())) return;
    while (pages->back_stack().destination()) pages->Pop();
    // The stack has been emptied by now, so pages do not pile up as the user goes from link to
    // link.
    vm.Handle(PageViewModel::kOpen, uri);
  };
  Choice(Localized(title), pages->current_back_stack_entry().Map(is_open), open);
}

// The widget that shows a `MenuExtension`'s item.
void Menu(const WidgetContext& widget) {
  // The links arrive inside the view model's parameters. The keys `links`, `uri` and `title` have
  // to match those that `CreateExtension` writes.
  const auto view_model =
      ViewModelDescriptor::From(widget.args[ViewModelDescriptor::kWidgetArgument]);
  ZXStatefulExtensionWidget(widget, [&] {
    const ZXValue<std::string> heading = ZXGetResources()->GetString(kMenuHeading);
    ZXColumn(Arrangement::SpacedBy(2), [&] {
      ZXBox(BoxModifier().Padding(12, 4), [&] { Label(heading, 11, MutedInk(), /*bold=*/true); });
      for (const Variant& link : view_model.init_param["links"].AsArray()) {
        MenuLink(link.GetString("uri"), link.GetInt32("title"));
      }
    });
  });
}

}  // namespace

class FeatureModule::Extensions : public framework::extension::ExtensionProviderBase {
 public:
  explicit Extensions(const FeatureModule& module) : module_(module) {}

 private:
  std::shared_ptr<framework::IExtensionInterface> CreateExtension(
      const framework::ExtensionBuilderParam&) override {
    VariantArray links;
    for (const Page& page : module_.pages_) {
      // A page left out of the menu is still a registered entry, and can be opened by its URI.
      if (!page.in_menu) continue;
      links.push_back(VariantMap{{"uri", PageUri(page.name)}, {"title", page.title}});
    }
    // `view_type` is the name under which the constructor registers `Menu`, and `vm_type` is a
    // type that `CreateViewModel` knows.
    return std::make_shared<MenuExtension>(VariantMap{{"view_type", module_.menu_widget_},
                                                      {"vm_type", PageViewModel::kType},
                                                      {"visible", true},
                                                      {"links", std::move(links)}});
  }

  // Only a reference, so the provider must not be used after its module is gone.
  const FeatureModule& module_;
};

class FeatureModule::ViewModels : public framework::ViewModelProviderBaseImpl {
 public:
  explicit ViewModels(FeatureModule& module)
      : ViewModelProviderBaseImpl(&module), module_(module) {}

 private:
  std::shared_ptr<framework::StatefulViewModel> CreateViewModel(int type) override {
    // The call is virtual, so the types that a derived module adds are reached from here too.
    return module_.CreateViewModel(type);
  }

  FeatureModule& module_;
};

// The base takes its manifest from the argument, before `name` is moved into `name_`.
// `menu_widget_` is then made from the member, which works because `name_` is declared ahead of
// it. A module called `toolkit` gets the widget `toolkit:menu`.
FeatureModule::FeatureModule(std::string name, int end_of_strings, std::vector<Page> pages)
    : ModuleRuntimeBaseImpl(ManifestOf(name)),
      name_(std::move(name)),
      menu_widget_(name_ + ":menu"),
      end_of_strings_(end_of_strings),
      pages_(std::move(pages)) {
  for (const Page& page : pages_) {
    // The handler keeps a reference to an element of `pages_`. The vector is const, so its
    // elements stay in place as long as the module lives.
    RegisterEntry(
        {PageUri(page.name), [this, &page](const ext::EntryContext&) { BuildPage(page); }});
  }
  // The pointer stays valid for the life of the module, since `menu_widget_` is const.
  RegisterWidget({menu_widget_.c_str(), Menu});
  // The shell hosts every entry that names no other host.
  Init(this, ext::ZXModuleConfig::Of(*ManifestOf(name_)), kShellUri);
}

// Any type but the common one gives null. An override can make its own types and pass the others
// on to this one.
std::shared_ptr<PageViewModel> FeatureModule::CreateViewModel(int type) {
  return type == PageViewModel::kType ? std::make_shared<PageViewModel>(end_of_strings_) : nullptr;
}

void FeatureModule::BuildPage(const Page& page) {
  // The heading and the content are built inside the page's own view model, of the type that the
  // `Page` names.
  ZXStateful({page.view_model_type, this}, [&] {
    ColumnModifier body = ColumnModifier().FillMaxSize().VerticalScroll().Padding(32, 24);
    ZXColumn(Arrangement::SpacedBy(24), std::move(body), [&] {
      ZXColumn(Arrangement::SpacedBy(4), [&] {
        Label(Localized(page.title), 24, Ink(), /*bold=*/true);
        Label(Localized(page.summary), 14, MutedInk());
      });
      // Called without a test although the field defaults to null, so each `Page` has to supply
      // it.
      page.content();
    });
  });
}

framework::IViewModelProvider* FeatureModule::BuildViewModelProvider() {
  return new ViewModels(*this);
}

framework::IExtensionProvider* FeatureModule::BuildExtensionProvider() {
  return new Extensions(*this);
}

}  // namespace gallery

// Builds a view root with its owner, its modifiers and its environment.

#include <memory>
#include <utility>

#include "base/log.h"
#include "framework/zxui/foundation/focus/focus_owner.h"
#include "framework/zxui/foundation/focus/zx_focus_target_modifier_element.h"
#include "framework/zxui/foundation/focus/zx_key_input_modifier_element.h"
#include "framework/zxui/foundation/modifier/zx_property_modifier_element.h"
#include "framework/zxui/foundation/modifier/zx_semantics_element.h"
#include "framework/zxui/foundation/modifier/zx_window_insets.h"
#include "framework/zxui/foundation/reactive/zx_scope.h"
#include "framework/zxui/foundation/resources/zx_configuration.h"
#include "framework/zxui/foundation/resources/zx_resources.h"
#include "framework/zxui/foundation/view/zx_lifecycle.h"
#include "framework/zxui/foundation/view/zx_semantics_owner.h"
#include "framework/zxui/foundation/view/zx_view_root.h"

namespace zxui {
namespace {

// Offers the tree's offset, configuration and insets to views through the environment. It takes
// the three values at construction and keeps no pointer to the owner.
class ViewTreeOwnerImpl : public ViewTreeOwner {
 public:
  explicit ViewTreeOwnerImpl(const Owner& owner)
      : screen_offset_(owner.GetScreenOffset()),
        configuration_(owner.GetConfiguration()),
        window_insets_(owner.GetWindowInsets()) {}

  ZXValue<Offset> GetScreenOffset() override { return screen_offset_; }
  ZXValue<Configuration> GetConfiguration() override { return configuration_; }
  ZXValue<WindowInsets> GetWindowInsets() override { return window_insets_; }

 private:
  const ZXValue<Offset> screen_offset_;
  const ZXValue<Configuration> configuration_;
  const ZXValue<WindowInsets> window_insets_;
};

// Ties the root's modifiers to the owner: the semantics node becomes the semantics owner's root,
// and the key input and focus elements are built on the focus owner's own root nodes.
ModifierObject MakeRootModifier(const Owner& owner, const std::string& tag_name) {
  auto semantics =
      std::make_unique<SemanticsModifierElement>("<root>", ZXObservableObject(Variant(true)));
  // Has to come before the element is moved into the modifier, which leaves the local pointer
  // null.
  owner.GetSemanticsOwner()->SetRootNode(semantics->GetNode());
  const FocusOwner& focus = *owner.GetFocusOwner();

  ModifierObject modifier;
  modifier.Then(
      std::make_unique<PropertyModifierElement>("tag_name", ZXObservableObject(Variant(tag_name))));
  modifier.Then(std::move(semantics));
  modifier.Then(std::make_unique<KeyInputEventModifierElement>(focus.GetRootKeyInputNode()));
  modifier.Then(std::make_unique<FocusTargetModifierElement>(focus.GetRootFocusNode()));
  return modifier;
}

// Adds the tree-wide items to the environment the caller passed in. Resources are optional, and
// the given object is configured in place, not copied.
void AddRootItems(ZXEnvironmentObject& environment, const Owner& owner,
                  std::shared_ptr<Resources> resources) {
  if (resources) {
    resources->SetConfiguration(owner.GetConfiguration());
    environment.Add(ZXEnvironmentItem::Of<Resources>(std::move(resources)));
  }
  // This is the item that ZXGetViewRootScreenOffset looks up from any view below the root.
  environment.Add(ZXEnvironmentItem::Of<ViewTreeOwner>(std::make_shared<ViewTreeOwnerImpl>(owner)));
  environment.Add(ZXEnvironmentItem::Of<Lifecycle>(owner.GetLifecycleOwner()->registry()));
}

}  // namespace
}  // namespace zxui

// Creates the owner, then the root that takes it over, and returns the root created and mounted.
// The caller gets a plain reference and no ownership.
zxui::ViewRoot& ZXViewRoot(zxui::ViewRootParams params, std::function<void()> content,
                           ZXEnvironmentObject environment) {
  using namespace zxui;
  auto owner = std::make_unique<Owner>(params.native_view_root);
  // Both scopes hold the raw pointer. Moving the unique_ptr into the root later leaves the Owner
  // at the same address, so they stay good through PerformCreate and Mount.
  const Scope<Owner> owner_scope(owner.get());
  const Scope<Density> density_scope(owner.get());
  // A root has no parent, even when it is built from inside the content of another tree.
  const Scope<View> no_parent(nullptr);

  // The modifier and the root items read from the owner, so both are made before it is moved into
  // the root.
  ModifierObject modifier = MakeRootModifier(*owner, params.tag_name);
  AddRootItems(environment, *owner, std::move(params.resources));
  auto* root = new ViewRoot(std::move(owner), params.native_view_root, std::move(modifier),
                            std::move(content), std::move(environment));
  // Creation comes first: OnCreate registers the root with the native root and as the owner's
  // layout delegate, and Mount then attaches the focus owner and the tree.
  root->PerformCreate();
  root->Mount();
  return *root;
}

// A null view stands for the one in the current scope. If there is none, or no ViewTreeOwner is
// found in its environment, the error is logged and a default Offset is returned.
ZXValue<zxui::Offset> ZXGetViewRootScreenOffset(zxui::View* view) {
  if (!view) view = zxui::Scope<zxui::View>::Current();
  if (const auto tree = view ? view->EnvironmentGet<zxui::ViewTreeOwner>() : nullptr) {
    return tree->GetScreenOffset();
  }
  KLOG(kError) << "!ZXGetViewRootScreenOffset() must be called in view scope";
  return zxui::Offset();
}

/*
 * Opens a second page to choose a colour and brings the choice back as a result. A button makes
 * NavigationViewModel push the picker's URI; the picker pops itself with the chosen colour, and
 * the view model stores that in the state behind the first page's swatch.
 */
#include "framework/module/navigator/navigator.h"
#include "framework/zxui/ui/layout/zx_box.h"
#include "framework/zxui/ui/layout/zx_row.h"
#include "framework/zxuiext/zx_view_model.h"
#include "gallery/kit/protocol.h"
#include "gallery/workflow/pages.h"

namespace gallery {
namespace {

using namespace zxui;
using framework::module::Navigator;

class NavigationViewModel : public PageViewModel {
 public:
  enum Prop { kColor = 1 };
  enum Action { kPickColor = kFirstOwnAction };

  NavigationViewModel() : PageViewModel(kEndOfStrings) {}

 private:
  void HandleAction(int action, const Variant*) override {
    if (action != kPickColor) return;
    const auto picked = Navigator::Of(context()).Push(PageUri(kPickerPage));
    // Captures the colour state itself, not `this`, so a late result does not need the view model
    // to be there.
    picked.Then([color = color_](const Variant& result) {
      // A picker that is closed in another way gives no result.
      if (!result.IsNull()) color.Set(ZXFromVariant<Color>(result));
    });
  }

  // The swatch shows kOutline until a first colour is chosen.
  const ZXMutableValue<Color> color_ = CreateState(kColor, kOutline);
};

BoxModifier Swatch(const ZXValue<Color>& color, const ZXValue<Color>& ring = Color::Transparent()) {
  const Shape shape = Shape::RoundedRectShape(12);
  return BoxModifier().Size(150, 100).Background(color, shape).Border(ring, kFocusRingWidth, shape);
}

}  // namespace

void NavigationPage() {
  const ZXViewModel vm = ZXGetVM();
  Section(Localized(kResult), [&] {
    ZXBox(Swatch(vm.Prop<Color>(NavigationViewModel::kColor)));
    Button(Localized(kChooseColor), [vm] { vm.Handle(NavigationViewModel::kPickColor); });
  });
}

void PickerPage() {
  const auto offer = [](StringId name, Color color) {
    // The navigator is fetched while the page is being built and kept for the click, which comes
    // later.
    const auto choose = [navigator = ZXGetNavigator(), color] {
      // The result travels as a Variant, and the view model turns it back with
      // ZXFromVariant<Color>. Both sides must agree on the type.
      Navigator(navigator).Pop(color.ToVariant());
    };
    const FocusMark focus;
    ZXBox(Alignment::Center(), Swatch(color, focus.ring).Clickable(choose, focus.source),
          [&] { Label(Localized(name), 15, Color::White(), /*bold=*/true); });
  };
  ZXRow(Arrangement::SpacedBy(16), [&] {
    offer(kBlueName, kBlue);
    offer(kTealName, kTeal);
    offer(kAmberName, kAmber);
    offer(kRoseName, kRose);
  });
}

std::shared_ptr<PageViewModel> MakeNavigationViewModel() {
  return std::make_shared<NavigationViewModel>();
}

}  // namespace gallery

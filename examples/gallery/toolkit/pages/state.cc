/*
 * Builds a page showing how views follow changing state: branches that switch, a list that is
 * reordered, and content that reads its surroundings. StatePage passes one builder function to
 * Section for each topic. The builders create their own values and pass copies to the click
 * handlers; a copy refers to the same value, so setting it in a handler updates the labels mapped
 * from it.
 */
#include <algorithm>
#include <cmath>
#include <random>

#include "framework/zxui/foundation/theme/zx_theme.h"
#include "framework/zxui/ui/animation/zx_animated_conditional_view.h"
#include "framework/zxui/ui/layout/zx_box.h"
#include "framework/zxui/ui/layout/zx_for.h"
#include "framework/zxui/ui/layout/zx_reusable_view.h"
#include "framework/zxui/ui/layout/zx_row.h"
#include "framework/zxui/ui/layout/zx_virtual_view.h"
#include "gallery/toolkit/pages.h"

namespace gallery {
namespace {

using namespace zxui;

void Card(const ZXValue<std::string>& text, const ZXValue<Color>& color, BoxModifier modifier = {},
          const ZXValue<Color>& ring = Color::Transparent()) {
  const Shape shape = Shape::RoundedRectShape(10);
  ZXBox(Alignment::Center(),
        std::move(modifier)
            .Size(150, 56)
            .Background(color, shape)
            .Border(ring, kFocusRingWidth, shape),
        [&] { Label(text, 14, Color::White(), /*bold=*/true); });
}

// The count is local to this builder, so a fresh run starts again at 0. Branches relies on this to
// contrast a rebuilt view with a reused one.
void Counter() {
  const ZXMutableValue<int> clicks(0);
  const FocusMark focus;
  Card(clicks.Map([](int count) { return "Clicks: " + std::to_string(count); }), kBlue,
       BoxModifier().Clickable([clicks] { clicks.Set(clicks.SnapshotValue() + 1); }, focus.source),
       focus.ring);
}

// The transition is fetched inside the returned function, because that runs as a branch of
// ZXAnimatedWhen, whereas FadingCard itself runs while the list of cases is put together.
std::function<void()> FadingCard(const char* text, Color color) {
  return [=] {
    const ZXValue<double> opacity =
        ZXAnimatedConditionalViewTransition()->AnimateDoubleAsObservable(
            [](const Variant& shown) { return shown.AsBoolean() ? 1.0 : 0.0; }, 200);
    ZXVirtualView(VirtualViewModifier().Opacity(opacity), [&] { Card(text, color); });
  };
}

void Branches() {
  const ZXMutableValue<int> step(0);
  // Even steps show the content and odd steps the "Away" card: 0 gives the content, 1 gives
  // "Away", 2 gives the content again.
  const auto every_other_step = [step](const std::function<void()>& content) {
    ZXWhen(step.Map([](int it) { return it % 2; }),
           {ZXCase(0).Then(content), ZXDefault().Then([] { Card("Away", kAmber); })});
  };
  ZXBox(BoxModifier().Padding(0, 12),
        [&] { Button("Next", [step] { step.Set(step.SnapshotValue() + 1); }); });
  Sample("Built afresh", [&] { every_other_step(Counter); });
  Sample("Reused, with its state", [&] {
    // The key is made once, when the inner lambda is created, so each return to the content uses
    // the same key. A key made inside the lambda's body would be a new one every time.
    ZXReusableViewRoot(
        [&] { every_other_step([key = ReusableViewKey()] { ZXReusableView(key, Counter); }); });
  });
  Sample("Animated", [&] {
    ZXAnimatedWhen(
        step.Map([](int it) { return it % 3; }),
        {ZXCase(0).Then(FadingCard("One", kTeal)), ZXCase(1).Then(FadingCard("Two", kRose)),
         ZXCase(2).Then(FadingCard("Three", kBlue))});
  });
}

void Arrays() {
  const ZXMutableValue<Variant> words(VariantArray{"each", "view", "follows", "its", "item"});
  Button("Shuffle", [words] {
    // The shuffle works on a local array that is then set as a whole, so observers get one change
    // with the finished order.
    VariantArray shuffled = words.SnapshotValue().AsArray();
    std::ranges::shuffle(shuffled, std::random_device());
    words.Set(std::move(shuffled));
  });
  ZXRow(Arrangement::SpacedBy(8), [&] {
    const auto text_of = [](const Variant& word) { return std::string(word.AsStr()); };
    // Items are identified by their text, so a view moves along with its word. The words must
    // therefore differ from each other.
    ZXFor(words, ZXForItemBuilder::ByItemIdOf(text_of), [=](const ZXValue<Variant>& word) {
      ZXBox(BoxModifier().Background(Surface(), Shape::RoundedRectShape(16)).Padding(16, 8),
            [&] { Label(word.Map(text_of)); });
    });
  });
}

std::shared_ptr<ThemeData> RoseTheme() {
  constexpr char kName[] = "gallery.rose";
  // The theme is looked up by name first, so a repeated call returns the existing one instead of
  // creating it again.
  if (auto theme = Theme::QueryThemeData(kName)) return theme;
  ColorScheme colors;
  colors.SetPrimary(kRose);
  return Theme::CreateThemeData(kName, colors, colors);
}

void Surroundings() {
  // The colour is read when the builder runs, so the same builder gives different cards under
  // different themes.
  const auto primary = [] { Card("Primary", Theme::Colors().GetPrimary()); };
  Sample("The application's theme", primary);
  Sample("A theme of its own", [&] { ZXContentableTheme(RoseTheme(), primary); });
  ZXBoxWithConstraints([](const ZXValue<Constraints>& constraints) {
    const auto room = [](const Constraints& it) {
      // Rounds to the nearest whole number: a width of 411.6 reads "412 px left".
      return std::to_string(std::lround(it.max_width)) + " px left";
    };
    Sample("Its own constraints", [&] { Card(constraints.Map(room), kTeal); });
  });
}

}  // namespace

void StatePage() {
  Section("Branches", Branches);
  Section("Arrays", Arrays);
  Section("Surroundings", Surroundings);
}

}  // namespace gallery

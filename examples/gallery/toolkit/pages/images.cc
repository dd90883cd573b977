/*
 * Shows images from the module's resources, the ways to scale them, and a picture taken of live
 * views. Assets reach the image views as observable values. The capture goes in a circle: a key
 * marks the views, the button asks for their PNG by that key, and the callback stores it in the
 * value that the last image shows.
 */
#include "base/crypto.h"
#include "framework/zxui/platform/Qt/zx_qt_capture.h"
#include "framework/zxui/ui/image/zx_animated_image.h"
#include "framework/zxui/ui/image/zx_image.h"
#include "framework/zxui/ui/layout/zx_box.h"
#include "framework/zxui/ui/layout/zx_capturable.h"
#include "gallery/kit/feature_module.h"
#include "gallery/toolkit/pages.h"
#include "gallery_toolkit_resources.h"

namespace gallery {
namespace {

using namespace zxui;

// Gives an observable and not a plain drawable, which lets an image change along with the mode.
ZXValue<Drawable> Asset(DrawableResId id) { return ZXGetResources()->GetDrawable(id); }

void Sources() {
  Sample("An asset that follows the mode", [] {
    ZXImage(Asset(res::kLandscape), ImageModifier()
                                        .Size(180, 110)
                                        .Clip(Shape::RoundedRectShape(10))
                                        .ContentDescription("A landscape"));
  });
  Sample("Tinted", [] {
    // 20 + 70 + 20 makes 110, the height of the landscape beside it; the spinner reaches the same
    // with 31 + 48 + 31.
    ZXImage(Asset(res::kStar),
            ImageModifier().ColorFilter(kRose).Padding(20).Size(70).ContentDescription("A star"));
  });
  Sample("An animated PNG", [] {
    ZXAnimatedImage(
        Asset(res::kSpinner),
        AnimatedImageModifier().AnimationRepeatCount(0).Padding(31).Size(48).ContentDescription(
            "A spinner"));
  });
}

void Scales() {
  const std::pair<const char*, ContentScale> scales[] = {{"None", ContentScale::None},
                                                         {"Fit", ContentScale::Fit},
                                                         {"Crop", ContentScale::Crop},
                                                         {"FillBounds", ContentScale::FillBounds}};
  for (const auto& scale : scales) {
    Sample(scale.first, [&] {
      // The same photo and area for all four, so the scale is the sole difference. The background
      // shows where the photo leaves the area uncovered.
      ZXImage(Asset(res::kPhoto), ImageModifier()
                                      .ContentScale(scale.second)
                                      .Size(120, 150)
                                      .Background(Surface())
                                      .ContentDescription("A photo"));
    });
  }
}

void Capture() {
  // Ties the button to the views: ZXCapturable and ZXGetCapture must be given the same key.
  const LayerGlobalKey key;
  // Starts empty, so the last sample shows its background until a capture arrives.
  const ZXMutableValue<Drawable> picture(Drawable::Empty());
  // Holds a copy of `picture`, since it is called after this function has returned.
  const auto show = [picture](CaptureResult, const std::vector<uint8_t>& png) {
    picture.Set(
        Drawable::Base64String(util::crypto::Encode64(std::string(png.begin(), png.end()))));
  };
  Sample("Views", [&] {
    ZXCapturable(key, [] {
      ZXBox(Alignment::Center(),
            BoxModifier().Size(150, 80).Background(kTeal, Shape::RoundedRectShape(10)),
            [] { Label("Smile!", 18, Color::White(), /*bold=*/true); });
    });
  });
  ZXBox(BoxModifier().Padding(0, 24),
        [&] { Button("Capture", [key, show] { ZXGetCapture(key, "png", show); }); });
  Sample("Their picture", [&] {
    // Has the size of the captured box, 150 by 80, so the picture can appear at the scale of the
    // original.
    ZXImage(picture, ImageModifier().Size(150, 80).Background(Surface()).ContentDescription(
                         "The captured views"));
  });
}

}  // namespace

void ImagesPage() {
  Section("Sources", Sources);
  Section("Content scale", Scales);
  Section("Capturing", Capture);
}

}  // namespace gallery

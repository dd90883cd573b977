/*
 * Renders progress indicators, custom-drawn views, shadows and images headlessly, then checks
 * either the display list operations they draw or the properties they hand to a native widget.
 * Most tests bind a ZXMutableValue, change it after Show and read the output again, so they cover
 * updates as well as the first build. Operations are compared in drawing order, which is why
 * expected lists put a track before the bar or ring on top of it.
 */
#include <vector>

#include "framework/zxui/foundation/graphics/paint/zx_shader.h"
#include "framework/zxui/ui/drawing/zx_custom_render.h"
#include "framework/zxui/ui/drawing/zx_progress_indicator.h"
#include "framework/zxui/ui/drawing/zx_shadow.h"
#include "framework/zxui/ui/image/zx_animated_image.h"
#include "framework/zxui/ui/image/zx_image.h"
#include "support/headless/input_test.h"

namespace kelmar::test {
namespace {

using namespace zxui;
using testing::ElementsAre;
using testing::IsEmpty;
using Op = DisplayListOp;
using DrawingViewsTest = InputTest;

TEST_F(DrawingViewsTest, ABarCoversItsShareOfTheTrack) {
  const ZXMutableValue<unsigned> progress(0), max(0);
  Show(
      [&] { ZXLinearProgressIndicator(progress, max, ProgressIndicatorModifier().Size(200, 10)); });
  // Widths are listed in drawing order, track first. 25 of 100 on a 200 wide track gives a bar of
  // 50. No progress, or a max of zero, leaves the track alone, and 9 of 3 is capped at the full
  // 200.
  const struct {
    unsigned progress, max;
    std::vector<double> widths;
  } cases[] = {{25, 100, {200, 50}}, {0, 100, {200}}, {5, 0, {200}}, {9, 3, {200, 200}}};
  for (const auto& c : cases) {
    progress.Set(c.progress);
    max.Set(c.max);
    std::vector<double> widths;
    for (const auto& op : Drawn<Op::DrawRoundedRect>()) {
      widths.push_back(op.rounded_rect.rect.Width());
      EXPECT_EQ(op.rounded_rect.top_end_radius, 5);
    }
    EXPECT_EQ(widths, c.widths) << c.progress << " of " << c.max;
  }
}

// The 200 high constraint limits the ring to a 200 square. Its stroke is 40, so the arc's
// rectangle is inset by half of that, 20 on each side, leaving a radius of 80 around (100, 100).
TEST_F(DrawingViewsTest, ARingFillsClockwiseFromTheTop) {
  const ZXMutableValue<unsigned> max(100);
  SetDensity(2);
  SetConstraints({0, 300, 0, 200});
  Show([&] { ZXCircleProgressIndicator(25, max); });

  EXPECT_EQ(Drawn<Op::Rotate>().at(0).degrees, -90);
  const auto circles = Drawn<Op::DrawCircle>();
  ASSERT_EQ(circles.size(), 3u);
  EXPECT_EQ(circles[0].paint.stroke_width(), 40);
  EXPECT_EQ(circles[0].paint.stroke_color(), Color(0xFFEBEEF2));
  // After the track come two circles at the ends of the arc, in coordinates that the -90 degree
  // rotation still has to turn. The 90 degree end lies at (100, 180) and the start at (180, 100),
  // which the rotation moves to the top. The end comes from trigonometry, hence the tolerance.
  EXPECT_NEAR(circles[1].x, 100, 1e-9);
  EXPECT_NEAR(circles[1].y, 180, 1e-9);
  EXPECT_EQ(circles[2].x, 180);
  const auto arc = Drawn<Op::DrawArc>().at(0);
  EXPECT_EQ(arc.rect, Rect(20, 20, 180, 180));
  EXPECT_EQ(arc.sweep_angle, 90);
  // The last colour stop sits at 0.25, the same share as 25 of 100, so the gradient ends where the
  // arc does.
  EXPECT_THAT(static_cast<const SweepGradientShader*>(arc.paint.shader())->color_stops(),
              ElementsAre(Shader::ColorStop{0, 0xFF17ACFF}, Shader::ColorStop{0.25, 0xFF006FFF}));

  // Unlike the bar, a ring with a max of zero doesn't even draw its track.
  max.Set(0);
  EXPECT_THAT(Drawn<Op::DrawCircle>(), IsEmpty());
}

TEST_F(DrawingViewsTest, ARingIsASquareAsFarAsItsConstraintsAllow) {
  // Constraints read as min width, max width, min height, max height. In the second case both
  // sides are fixed at 85 by 140, so the view can't be square; the ring then takes the shorter
  // side, 85 less a stroke of 20 gives 65, and is centred vertically from 37.5 to 102.5.
  const struct {
    Constraints constraints;
    Rect bounds, arc;
  } cases[] = {{{0, 100, 0, 40}, {0, 0, 40, 40}, {10, 10, 30, 30}},
               {{85, 85, 140, 140}, {0, 0, 85, 140}, {10, 37.5, 75, 102.5}},
               {{60, 100, 0, 40}, {0, 0, 60, 40}, {20, 10, 40, 30}}};
  for (const auto& c : cases) {
    SetConstraints(c.constraints);
    View* ring = nullptr;
    Show([&] { ring = &ZXCircleProgressIndicator(1, 2); });
    EXPECT_EQ(Bounds(*ring), c.bounds);
    EXPECT_EQ(Drawn<Op::DrawArc>().at(0).rect, c.arc);
  }
}

TEST_F(DrawingViewsTest, ACustomViewIsDrawnAgainWithItsNewData) {
  const ZXMutableValue<double> inset(1);
  Show([&] {
    ZXCustomRender(Modifier().Size(30, 20), inset,
                   [](Canvas& canvas, Rect rect, const Variant& data) {
                     canvas.DrawRect(Paint(), rect.Deflate(data.AsDouble()));
                   });
    ZXCustomRender(ZXDSize(8, 6),
                   [](Canvas& canvas, Rect rect) { canvas.DrawRect(Paint(), rect); });
  });
  inset.Set(5);
  // The first rectangle is 30 by 20 deflated by the new inset of 5. Both start from their own
  // view's origin, wherever the view was placed.
  EXPECT_THAT(DrawnRects(), ElementsAre(Rect(5, 5, 25, 15), Rect(0, 0, 8, 6)));
}

TEST_F(DrawingViewsTest, AShadowsOutlineFollowsItsShapeAndSize) {
  const ZXMutableValue<Shape> shape(Shape::Rectangle());
  BlockView* content = nullptr;
  SetDensity(2);
  Show([&] {
    ZXShadow(6, ShadowModifier().ShadowShape(shape), [&] { content = &Block("a", 40, 30); });
  });
  const Variant& properties = native_views_.Last("system.shadow")->properties;
  // Settles pending work first, because the outline depends on the size the content gets in
  // layout. The properties are held by reference, so each call sees the latest outline.
  const auto outline = [&] {
    Settle();
    return properties["shadow_outline"].AsShared<OutlineData>()->rounded_rect;
  };
  EXPECT_EQ(properties["shadow_elevation"].AsDouble(), 6);
  EXPECT_FALSE(properties.Has("shadow_shape"));
  EXPECT_EQ(outline().rect, Rect(0, 0, 40, 30));

  content->Resize({60, 50});
  EXPECT_EQ(outline().rect, Rect(0, 0, 60, 50));
  shape.Set(Shape::RoundedRectShape(4));
  // The corner radius is scaled by the density, 4 times 2 giving 8, while the elevation above was
  // passed on as the plain 6.
  EXPECT_EQ(outline(), RoundRect::FromRectAndRadius({0, 0, 60, 50}, 8));
}

TEST_F(DrawingViewsTest, AnImageKeepsItsWidgetSupplied) {
  const ZXMutableValue<Drawable> drawable(Drawable::FileImage("a.png"));
  const ZXMutableValue<Color> tint(Color::Red());
  Show([&] {
    ZXImage(drawable, ImageModifier().ColorFilter(tint).ContentScale(ContentScale::Crop));
  });
  const Variant& properties = native_views_.Last("system.image")->properties;
  EXPECT_EQ(Drawable::From(properties["drawable"]), Drawable::FileImage("a.png"));
  EXPECT_EQ(properties.GetInteger("content_scale"), 1);

  drawable.Set(Drawable::FileImage("b.png"));
  tint.Set(Color::Black());
  EXPECT_EQ(Drawable::From(properties["drawable"]), Drawable::FileImage("b.png"));
  EXPECT_EQ(properties["color_filter"], ColorFilter::Tint(Color::Black()).ToVariant());
}

TEST_F(DrawingViewsTest, AnAnimatedImageReportsItsStartAndStop) {
  Show([&] {
    ZXAnimatedImage(Drawable::FileImage("a.png"))
        .OnAnimationStart(Noting("replaced"))
        .OnAnimationStart(Noting("start"))
        .OnAnimationStop(Noting("stop"));
  });
  // Only type 0 counts, with state 1 as start and 2 as stop; the pairs {1, 1} and {0, 0} must
  // leave no note. The second start handler takes the place of the first, so "replaced" never
  // shows up.
  for (const auto& [type, state] : {std::pair(0, 1), {1, 1}, {0, 2}, {0, 0}}) {
    native_views_.Last("system.image")
        ->Raise(ViewEvent::kImageAnimation, VariantMap{{"event_type", type}, {"state", state}});
  }
  EXPECT_EQ(Journal(), "start stop");
}

}  // namespace
}  // namespace kelmar::test

/*
 * Turns a layer's properties into the state that painting reads, and works out how far the layer
 * and its sub layers reach in the parent. An update builds fresh effects, or none for a layer that
 * is merely placed, and then derives the clip flags from them. The extent queries map through the
 * transform that the instructions start from.
 */
#include "zxui/platform/Qt/src/runtime/layer/zx_qt_layer_info.h"

#include "framework/zxui/foundation/graphics/render/zx_render_layer_properties.h"
#include "zxui/platform/Qt/src/runtime/layer/zx_qt_path.h"
#include "zxui/platform/Qt/src/util/zx_qt_conversions.h"

namespace zxui {
namespace {

bool IsTransformed(const ScalarizedLayerProperties& p) {
  return p.scale_x != 1 || p.scale_y != 1 || p.translation_x != 0 || p.translation_y != 0 ||
         p.rotation_x != 0 || p.rotation_y != 0 || p.rotation_z != 0;
}

bool HasEffects(const ScalarizedLayerProperties& p) {
  return IsTransformed(p) || p.alpha < 1 || p.shadow_elevation > 0 || p.clip;
}

// What a layer transform carries `rect` onto, with room for the smoothing it brings.
QRectF Mapped(const QTransform& transform, const QRectF& rect) {
  const QRectF mapped = transform.mapRect(rect);
  return SoftensEdges(transform) ? Grown(mapped, kSoftEdgeReach) : mapped;
}

// Unlike `toPoint`, it does not overflow.
QPointF Rounded(QPointF point) { return {std::round(point.x()), std::round(point.y())}; }

// Each call acts on a point before those written above it: the translation comes first, then the
// turns about z, y and x, then the scale, around the pivot. The translation is thus scaled too:
// with a pivot at 50, scale 2 and translation 10, x = 50 moves to 60 and ends at 70.
QTransform TransformOf(const ScalarizedLayerProperties& p) {
  const double pivot_x = p.bounds.left + p.pivot_x;
  const double pivot_y = p.bounds.top + p.pivot_y;
  return QTransform()
      .translate(pivot_x, pivot_y)
      .scale(p.scale_x, p.scale_y)
      .rotate(p.rotation_x, Qt::XAxis)
      .rotate(p.rotation_y, Qt::YAxis)
      .rotate(p.rotation_z, Qt::ZAxis)
      .translate(-pivot_x, -pivot_y)
      .translate(p.translation_x, p.translation_y);
}

QRectF ClipRectOf(const ScalarizedLayerProperties& p) {
  const QRectF bounds({}, ToQRectF(p.bounds).size());
  if (p.clip && p.outline.type == OutlineType::kNone) return bounds;
  if (p.clip && p.outline.type == OutlineType::kRectangle) {
    return bounds & ToQRectF(p.outline.rect());
  }
  return {};
}

std::unique_ptr<const ZXQtLayerInfo::Effects> MakeEffects(const ScalarizedLayerProperties& p,
                                                          const ZXQtLayerInfo::Effects* previous) {
  if (!HasEffects(p)) return nullptr;
  auto effects = std::make_unique<ZXQtLayerInfo::Effects>();
  effects->clip_rect = ClipRectOf(p);
  auto& instructions = effects->instructions;
  // Whatever else a layer has, its instructions start from its transform, be it the identity.
  if (IsTransformed(p)) effects->transform = TransformOf(p);
  instructions.push_back(std::make_unique<LayerTransformInstruction>(effects->transform));
  if (p.alpha < 1) instructions.push_back(std::make_unique<LayerOpacityInstruction>(p.alpha));
  if (p.shadow_elevation <= 0 && !p.clip) return effects;

  const QPointF origin = ToQPointF(p.bounds.TopLeft());
  const QPainterPath outline = ZXQtPath::BuildPath(p.outline);
  effects->shadow = ZXQtShadowInfo::Make(outline, p.shadow_elevation, ToQColor(p.spot_shadow_color),
                                         previous ? previous->shadow : nullptr);
  if (effects->shadow && effects->shadow->IsValid()) {
    // The shadow's rectangle is relative to the layer until the origin is added. Rounding and the
    // pixmap's own size keep it unscaled on whole coordinates: a left of -7.6 with an origin of 20
    // gives 12.
    effects->shadow_rect =
        QRectF(Rounded(effects->shadow->rect.topLeft() + origin), effects->shadow->pixmap.size());
    instructions.push_back(
        std::make_unique<LayerShadowInstruction>(effects->shadow->pixmap, effects->shadow_rect));
  }
  // This has to follow the shadow, which the clip would otherwise cut off at the outline.
  if (p.clip) {
    instructions.push_back(
        std::make_unique<LayerClipInstruction>(outline.translated(origin), ClipOp::kIntersect));
  }
  return effects;
}

}  // namespace

void ZXQtLayerInfo::UpdateProperties(const ScalarizedLayerProperties& properties) {
  bounds = ToQRectF(properties.bounds);
  // The old effects live until the new ones are built, so their shadow can be handed on.
  effects = MakeEffects(properties, effects.get());
  global_key = properties.global_key;
  clip_children = properties.clip;
  const OutlineData& outline = properties.outline;
  const QRectF clip_rect = this->clip_rect();
  // Equal only if the bounds cut nothing off the outline: one of 120 by 50 in bounds of 100 by 50
  // leaves 100 by 50, so the flag is false.
  effects_clip_children = outline.type == OutlineType::kRectangle && clip_rect.isValid() &&
                          clip_rect == ToQRectF(outline.rect());
  offscreen_children = properties.alpha < 1 && properties.has_overlapping_rendering;
}

QRectF ZXQtLayerInfo::PaintedRect() const {
  const QRectF rect = Unite(bounds, content.drawn_rect.translated(bounds.topLeft()));
  // The shadow is painted under the transform, so it joins before the mapping.
  return effects ? Mapped(effects->transform, Unite(rect, effects->shadow_rect)) : rect;
}

QRectF ZXQtLayerInfo::MapFromChildrenOutOfLine(QRectF rect) const {
  // The painter rounds the clip to whole pixels, so a sliver of what lies beside it may show.
  if (clip_children) rect &= QRectF({}, bounds.size()).adjusted(-1, -1, 1, 1);
  // Without this, the room for smoothing could make an empty rectangle 2 wide.
  if (!rect.isValid()) return {};
  if (content.children_transform) rect = Mapped(*content.children_transform, rect);
  // The pivot of the effects' transform is in the parent's coordinates, so this move comes before
  // it.
  rect.translate(bounds.topLeft());
  return effects ? Mapped(effects->transform, rect) : rect;
}

}  // namespace zxui

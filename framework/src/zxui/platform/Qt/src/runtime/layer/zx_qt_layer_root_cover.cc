#include <algorithm>
#include <cmath>
#include <optional>
#include <span>

#include "base/small_vector.h"
#include "zxui/platform/Qt/src/runtime/layer/zx_qt_layer_root.h"

namespace zxui {

// Whether a layer's own drawing, before its sub layers, settles what covers an area: true where
// one of its fills hides it, false where something changes the painter, which changes every fill
// after it, and nothing where all of them let what lies under the area show through.
static std::optional<bool> SettledByOwnFills(const ZXQtLayerContent& content, const QRectF& local) {
  for (const ZXQtLayerInstruction& instruction :
       std::span(content.instructions).first(content.children_index)) {
    switch (instruction->type()) {
      case LayerInstructionType::kPaint:
        if (instruction->Hides(local)) return true;
        break;
      case LayerInstructionType::kNative:
      case LayerInstructionType::kShadow:
      case LayerInstructionType::kText:
        break;
      default:
        return false;
    }
  }
  return std::nullopt;
}

// Effects that start from the identity, as every layer's do, and then only clip to a rectangle
// leave what they clip alone inside it. The painter puts the clip on the device pixels nearest its
// edges, which never cuts into an area on whole device pixels.
static bool OnlyClipsAround(const ZXQtLayerInfo& info, const QRectF& local) {
  constexpr size_t kTransformAndClip = 2;
  const ZXQtLayerInfo::Effects& effects = *info.effects;
  return effects.instructions.size() == kTransformAndClip &&
         effects.instructions.back()->type() == LayerInstructionType::kClip &&
         effects.transform.isIdentity() && info.clip_rect().isValid() &&
         Encloses(info.clip_rect(), local);
}

// Every search for what paints over an area sees into a layer by this one rule, in two steps, as
// a search may settle its answer by the layer's own fills alone. In line, as it is asked at each
// layer that a search meets.
[[gnu::always_inline]] inline bool ZXQtLayerRoot::SeesInto(const ZXQtLayer& layer,
                                                           Follows follows) {
  const ZXQtLayerInfo& info = layer.info_;
  if (layer.hidden_ || info.offscreen_children) return false;
  if (info.effects && !(follows.within_clip && OnlyClipsAround(info, *follows.within_clip))) {
    return false;
  }
  // Content that awaits its conversion is converted, as the paint would.
  const ZXQtLayerContent& content = layer.content();
  return !content.compositor && (follows.painter_changes || !content.changes_painter) &&
         (follows.native_views || !content.has_native_view) &&
         (follows.children_transform || !content.children_transform);
}

[[gnu::always_inline]] inline bool ZXQtLayerRoot::SeesSubLayers(const ZXQtLayer& layer,
                                                                const QRectF& local) {
  const ZXQtLayerInfo& info = layer.info_;
  return !info.content.children_transform && !layer.sub_layers_.empty() &&
         (!info.clip_children || Encloses(QRectF(QPointF(), info.bounds.size()), local));
}

// The first sub layer paints before its siblings, so the search follows first sub layers down, as
// long as nothing on the way moves, clips or blends what they paint.
bool ZXQtLayerRoot::Hides(const QRectF& area) const {
  if (area.isEmpty()) return false;
  QPointF origin;
  for (const ZXQtLayer* layer = this;; layer = layer->sub_layers_.front()) {
    origin += layer->info_.bounds.topLeft();
    const QRectF local = area.translated(-origin);
    if (!SeesInto(*layer, {})) return false;
    if (const std::optional<bool> settled = SettledByOwnFills(layer->info_.content, local)) {
      return *settled;
    }
    if (!SeesSubLayers(*layer, local)) return false;
  }
}

namespace {

// A search for what covers an area gives up, and lets what lies beneath be painted, after this
// many layers.
constexpr int kMaxCoverVisits = 4096;
// Up to this many device pixels, painting what lies beneath costs less than a search for pieces
// that might cover it together: two buttons' or boxes' worth, where no one fill has covered it.
constexpr double kMaxAreaPaintedRatherThanJoined = 128 * 128;
// An edge this close to a device pixel's edge counts as lying on it.
constexpr double kPixelSlack = 1e-6;
// A row of boxes, or a column of rows.
constexpr size_t kTypicalSpanCount = 32;

// Pieces that cover an area together, each a span along one axis of it that it covers across the
// whole of the other, in device pixels.
class JoinedSpans {
 public:
  // Whole device pixels along the axis, from `start` up to `end`.
  struct Span {
    double start;
    double end;
  };

  // `offset` takes the coordinates of the pieces to the root's, and `scale` those to device pixels.
  JoinedSpans(bool across, double offset, double scale)
      : across_(across), offset_(offset), scale_(scale) {}

  // The whole device pixels along the axis that `rect` covers, if it reaches over all of `area`
  // across the axis; empty otherwise.
  Span Inside(const QRectF& rect, const QRectF& area) const {
    const bool spans = across_ ? rect.top() <= area.top() && area.bottom() <= rect.bottom()
                               : rect.left() <= area.left() && area.right() <= rect.right();
    if (!spans) return {};
    return {std::ceil(ToDevice(Start(rect)) - kPixelSlack),
            std::floor(ToDevice(End(rect)) + kPixelSlack)};
  }
  void Add(Span pixels) {
    if (pixels.start < pixels.end) spans_.push_back(pixels);
  }
  // `pixels` back in the coordinates of the pieces, as a band of `area`.
  QRectF Band(Span pixels, const QRectF& area) const {
    const double start = pixels.start / scale_ - offset_;
    const double end = pixels.end / scale_ - offset_;
    return across_ ? QRectF(start, area.top(), end - start, area.height())
                   : QRectF(area.left(), start, area.width(), end - start);
  }

  // Whether the spans leave no device pixel of `area` uncovered. Two pieces that meet off the pixel
  // grid would each cover the pixel that they share only in part, so each counts only for the
  // whole pixels that it covers.
  bool Cover(const QRectF& area) {
    if (!std::ranges::is_sorted(spans_, {}, &Span::start))
      std::ranges::sort(spans_, {}, &Span::start);
    double reached = std::floor(ToDevice(Start(area)) + kPixelSlack);
    const double goal = std::ceil(ToDevice(End(area)) - kPixelSlack);
    for (const auto& [start, end] : spans_) {
      if (start > reached) return false;
      reached = std::max(reached, end);
      if (reached >= goal) return true;
    }
    return false;
  }

 private:
  double Start(const QRectF& rect) const { return across_ ? rect.left() : rect.top(); }
  double End(const QRectF& rect) const { return across_ ? rect.right() : rect.bottom(); }
  double ToDevice(double at) const { return (at + offset_) * scale_; }

  bool across_;
  double offset_;
  double scale_;
  base::SmallVector<Span, kTypicalSpanCount> spans_;
};

}  // namespace

bool ZXQtLayerRoot::Covers(const QRectF& area, QPointF device_scale) {
  if (area.isEmpty() || !Encloses(Extent(), area)) return false;
  if (Covers(*this, area)) return true;
  CoverSearch search{device_scale, kMaxCoverVisits};
  const double device_pixels = area.width() * device_scale.x() * area.height() * device_scale.y();
  return search.JoinsPieces() && device_pixels > kMaxAreaPaintedRatherThanJoined &&
         CoversTogether(*this, area, QPointF(), search);
}

// An opaque fill overwrites whatever was painted under it, whichever layer painted that, so the
// search goes down every sub layer that could hold such a fill, not only the first.
bool ZXQtLayerRoot::Covers(ZXQtLayer& layer, const QRectF& area) {
  const QRectF local = area.translated(-layer.info_.bounds.topLeft());
  if (!SeesInto(layer, {})) return false;
  const ZXQtLayerContent& content = layer.info_.content;
  // Plain fills leave the painter alone, and none of them hides an area that all of them do not
  // reach over.
  if (content.changes_painter || Encloses(content.drawn_rect, local)) {
    if (const std::optional<bool> settled = SettledByOwnFills(content, local)) return *settled;
  }
  if (!SeesSubLayers(layer, local)) return false;
  const auto [first, last] = layer.SubLayersNear(local);
  for (size_t i = std::min(last, layer.sub_layers_.size()); i-- > first;) {
    ZXQtLayer& sub_layer = *layer.sub_layers_[i];
    if (Encloses(sub_layer.Extent(), local) && Covers(sub_layer, local)) return true;
  }
  return false;
}

// Where no one fill or sub layer covers the area, those that lie side by side may cover it
// together, as the boxes of a row cover the row and the rows cover their column. This search
// follows the one above, which has found no such fill or sub layer, and changes nothing of the
// painter on its way.
bool ZXQtLayerRoot::CoversTogether(ZXQtLayer& layer, const QRectF& area, QPointF origin,
                                   CoverSearch& search) {
  if (--search.visits_left < 0) return false;
  const ZXQtLayerInfo& info = layer.info_;
  const QRectF local = area.translated(-info.bounds.topLeft());
  // Pieces gathered from anywhere in the layer hold only where nothing changes the painter.
  if (!SeesInto(layer, {.painter_changes = false})) return false;
  const ZXQtLayerContent& content = info.content;
  const QPointF layer_origin = origin + info.bounds.topLeft();
  size_t first = 0;
  size_t end = 0;
  if (SeesSubLayers(layer, local)) {
    const auto near = layer.SubLayersNear(local);
    first = near.first;
    end = std::min(near.second, layer.sub_layers_.size());
  }
  // One that reaches over all of the area may hold pieces that cover it.
  for (size_t i = end; i-- > first;) {
    ZXQtLayer& sub_layer = *layer.sub_layers_[i];
    if (Encloses(sub_layer.Extent(), local) &&
        CoversTogether(sub_layer, local, layer_origin, search)) {
      return true;
    }
  }
  const QPointF scale = search.device_scale;
  for (const bool across : {true, false}) {
    JoinedSpans spans(across, across ? layer_origin.x() : layer_origin.y(),
                      across ? scale.x() : scale.y());
    // Each fill overwrites what was painted beneath it, before the sub layers or after them.
    for (const ZXQtLayerInstruction& instruction : content.instructions) {
      if (const std::optional<QRectF> opaque = instruction->OpaqueRect()) {
        spans.Add(spans.Inside(*opaque, local));
      }
    }
    for (size_t i = first; i < end && search.visits_left > 0; ++i) {
      ZXQtLayer& sub_layer = *layer.sub_layers_[i];
      if (Encloses(sub_layer.Extent(), local)) continue;
      const JoinedSpans::Span pixels = spans.Inside(sub_layer.Extent(), local);
      if (pixels.start >= pixels.end) continue;
      const QRectF band = spans.Band(pixels, local).intersected(local);
      if (band.isEmpty()) continue;
      if (Covers(sub_layer, band) || CoversTogether(sub_layer, band, layer_origin, search)) {
        spans.Add(pixels);
      }
    }
    if (spans.Cover(local)) return true;
  }
  return false;
}

bool ZXQtLayerRoot::SolidFillsOf(const QRectF& area, double device_scale, SolidFills& fills) {
  if (scrolled_since_paint_ || layers_moved_ || area.isEmpty()) return false;
  fills.count = 0;
  SolidSearch search{QTransform::fromScale(device_scale, device_scale), fills};
  if (SolidFillsOver(*this, area, {}, search) != SolidCover::kCovered) return false;
  std::reverse(fills.fills.begin(), fills.fills.begin() + fills.count);
  return true;
}

// The paint's own order, backwards: the fills after the sub layers, the sub layers from the last,
// then the fills before them. Whatever else the paint would meet on the way, a fill that paints
// only part of a device pixel, or more fills than are worth it, leaves the area to a paint.
ZXQtLayerRoot::SolidCover ZXQtLayerRoot::SolidFillsOver(ZXQtLayer& layer, const QRectF& area,
                                                        QPointF origin, SolidSearch& search) {
  // As the paint, which passes over a layer whose extent misses the area; a hidden one has none.
  const QRectF extent = layer.Extent().normalized().translated(origin);
  if (extent.isEmpty() || extent.left() >= area.right() || area.left() >= extent.right() ||
      extent.top() >= area.bottom() || area.top() >= extent.bottom()) {
    return SolidCover::kNothing;
  }
  const QPointF layer_origin = origin + layer.info_.bounds.topLeft();
  const QRectF local = area.translated(-layer_origin);
  // A native view shows over the fills.
  if (!SeesInto(layer,
                {.native_views = false, .children_transform = false, .within_clip = &local})) {
    return SolidCover::kOther;
  }
  const ZXQtLayerContent& content = layer.info_.content;
  const std::span<const ZXQtLayerInstruction> instructions = content.instructions;
  // A clip or a transform changes every fill after it, which the search meets before it.
  if (content.changes_painter &&
      !std::ranges::all_of(instructions, [](const auto& step) { return step->FillsOnly(); })) {
    return SolidCover::kOther;
  }
  const size_t children_index = std::min<size_t>(content.children_index, instructions.size());
  if (const SolidCover after =
          SolidFillsIn(instructions.subspan(children_index), area, layer_origin, search);
      after != SolidCover::kNothing) {
    return after;
  }
  if (!layer.sub_layers_.empty()) {
    if (!SeesSubLayers(layer, local)) return SolidCover::kOther;
    const auto [first, last] = layer.SubLayersNear(local);
    for (size_t i = std::min(last, layer.sub_layers_.size()); i-- > first;) {
      if (const SolidCover sub = SolidFillsOver(*layer.sub_layers_[i], area, layer_origin, search);
          sub != SolidCover::kNothing) {
        return sub;
      }
    }
  }
  return SolidFillsIn(instructions.first(children_index), area, layer_origin, search);
}

ZXQtLayerRoot::SolidCover ZXQtLayerRoot::SolidFillsIn(
    std::span<const ZXQtLayerInstruction> instructions, const QRectF& area, QPointF origin,
    SolidSearch& search) {
  SolidFills& fills = search.fills;
  for (size_t i = instructions.size(); i-- > 0;) {
    const size_t first = fills.count;
    if (!instructions[i]->AddSolidFills(search.to_device, origin, area, fills)) {
      return SolidCover::kOther;
    }
    // The search meets the last painted first.
    const auto met = std::span(fills.fills).subspan(first, fills.count - first);
    std::ranges::reverse(met);
    for (size_t j = 0; j < met.size(); ++j) {
      if (!Encloses(met[j].rect, area)) continue;
      // What it covers no longer shows.
      fills.count = first + j + 1;
      return SolidCover::kCovered;
    }
  }
  return SolidCover::kNothing;
}

}  // namespace zxui

#include "zxui/platform/Qt/src/runtime/layer/zx_qt_layer.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <ranges>
#include <span>
#include <utility>

#include <QPainter>

#include "base/slab_pool.h"
#include "framework/zxui/foundation/graphics/render/zx_render_layer.h"
#include "zxui/platform/Qt/src/runtime/layer/zx_qt_layer_root.h"
#include "zxui/platform/Qt/src/util/zx_qt_coverage.h"
#include "zxui/platform/Qt/src/util/zx_qt_render_hints.h"

namespace zxui {
namespace {

// Fewer are quicker to test one by one.
constexpr size_t kMinIndexedSubLayers = 8;
constexpr double kNowhere = std::numeric_limits<double>::infinity();
// The sub layers of a long list that are read again together after a change of one of them.
constexpr size_t kSubLayerBlock = 64;
constexpr QRect kEverywhere(-QWIDGETSIZE_MAX, -QWIDGETSIZE_MAX, 2 * QWIDGETSIZE_MAX,
                            2 * QWIDGETSIZE_MAX);
constexpr double kMaxOffscreenPixels = 1 << 25;

// `QRectF::normalized` without the call, for the rectangles that already are.
QRectF Normalized(const QRectF& rect) {
  return rect.width() >= 0 && rect.height() >= 0 ? rect : rect.normalized();
}

// Every layer that a paint passes asks, so the common case is written out in line.
bool Touches(const ZXQtLayer::PaintArea& area, const QRectF& rect) {
  const QRectF& bounds = area.bounds;
  const QRectF extent = Normalized(rect);
  if (bounds.isEmpty() || extent.isEmpty() || extent.left() >= bounds.right() ||
      bounds.left() >= extent.right() || extent.top() >= bounds.bottom() ||
      bounds.top() >= extent.bottom()) {
    return false;
  }
  return area.one_rect || area.region.intersects((extent & bounds).toAlignedRect());
}

// Whether `rect`, normalized and placed at `origin`, has any pixel in the bounds of `area`.
bool Meets(const ZXQtLayer::PaintArea& area, const QRectF& rect, QPointF origin) {
  const QRectF& bounds = area.bounds;
  const QRectF placed = rect.translated(origin);
  return placed.left() < bounds.right() && bounds.left() < placed.right() &&
         placed.top() < bounds.bottom() && bounds.top() < placed.bottom();
}

// The area that `transform`, applied with its origin at `origin`, carries onto `region`.
QRegion Unmap(const QRegion& region, const QTransform& transform, QPointF origin) {
  if (transform.isIdentity()) return region;
  if (!transform.isAffine()) return kEverywhere;
  if (!transform.isInvertible()) return {};
  // Smoothing lets what lies just outside bleed in.
  const QRectF target = Grown(region.boundingRect(), 1).translated(-origin);
  const QRectF source = transform.inverted().mapRect(target).translated(origin);
  return (source & QRectF(kEverywhere)).toAlignedRect();
}

// Where the run of plain fills on whole device pixels that starts at `begin` ends, if it is worth
// filling with smoothing off: under clips that also lie on whole device pixels, smoothing turned
// off and on again changes no pixel, but has Qt replay every clip each way, which only more than
// one fill repays.
size_t SharpRunEnd(std::span<const ZXQtLayerInstruction> instructions, size_t begin,
                   const QPainter& painter, QPointF offset) {
  const QTransform to_device = painter.deviceTransform();
  if (to_device.type() > QTransform::TxScale || !to_device.isInvertible()) return begin;
  int fills = 0;
  size_t end = begin;
  for (; end < instructions.size(); ++end) {
    const int sharp = instructions[end]->SharpFills(to_device, offset);
    if (sharp == 0) break;
    fills += sharp;
  }
  return fills > 1 ? end : begin;
}

// Leaves the render hints as the fills would have, unless `restored` says that the painter's
// state is restored before anything else is drawn.
void FillSharply(std::span<const ZXQtLayerInstruction> run, QPainter* painter,
                 const QRegion& region, QPointF offset, bool restored) {
  const QPainter::RenderHints hints = painter->renderHints();
  if (hints.testFlag(QPainter::Antialiasing)) painter->setRenderHint(QPainter::Antialiasing, false);
  QPainter::RenderHints switched_on;
  for (const ZXQtLayerInstruction& instruction : run) {
    switched_on |= instruction->FillSharply(painter, region, offset);
  }
  if (!restored) painter->setRenderHints(hints | switched_on);
}

// Plays `instructions`, each as `invoke` has it, and keeps `clips_on_device_pixels` up to date.
template <typename Invoke>
void ReplayWith(std::span<const ZXQtLayerInstruction> instructions, QPainter* painter,
                const QRegion& region, QPointF offset, bool& clips_on_device_pixels, bool restored,
                Invoke invoke) {
  for (size_t i = 0; i < instructions.size(); ++i) {
    const ILayerInstruction& instruction = *instructions[i];
    switch (instruction.type()) {
      case LayerInstructionType::kPaint:
        if (clips_on_device_pixels && painter->hasClipping()) {
          if (const size_t end = SharpRunEnd(instructions, i, *painter, offset); end > i) {
            FillSharply(instructions.subspan(i, end - i), painter, region, offset,
                        restored && end == instructions.size());
            i = end - 1;
            continue;
          }
        }
        break;
      case LayerInstructionType::kClip:
        if (!instruction.ClipsOnDevicePixels(painter->deviceTransform())) {
          clips_on_device_pixels = false;
        }
        break;
      default:
        break;
    }
    invoke(instruction);
  }
}

void Replay(std::span<const ZXQtLayerInstruction> instructions, QPainter* painter,
            const QRegion& region, QPointF offset, bool& clips_on_device_pixels,
            bool restored = false) {
  ReplayWith(
      instructions, painter, region, offset, clips_on_device_pixels, restored,
      [&](const ILayerInstruction& instruction) { instruction.Invoke(painter, region, offset); });
}

// As Replay, with native views placed as `placement` has them.
void ReplayPlacing(const NativePlacement& placement,
                   std::span<const ZXQtLayerInstruction> instructions, QPainter* painter,
                   const QRegion& region, QPointF offset, bool& clips_on_device_pixels) {
  ReplayWith(instructions, painter, region, offset, clips_on_device_pixels, /*restored=*/false,
             [&](const ILayerInstruction& instruction) {
               if (instruction.type() == LayerInstructionType::kNative) {
                 static_cast<const LayerNativeInstruction&>(instruction)
                     .Invoke(painter, region, offset, &placement);
               } else {
                 instruction.Invoke(painter, region, offset);
               }
             });
}

// The step between pixels that are also whole device pixels, for ratios of small fractions such as
// 1.25 or 1.75; 1 where there is none.
int WholeDeviceStep(double ratio) {
  constexpr int kMaxStep = 16;
  for (int step = 1; step <= kMaxStep; ++step) {
    if (IsWhole(step * ratio)) return step;
  }
  return 1;
}

// `rect` grown to start on a pixel that is also a whole device pixel.
QRect OnWholeDevicePixels(const QRect& rect, double ratio) {
  const int step = WholeDeviceStep(ratio);
  if (step == 1) return rect;
  const auto down = [step](int at) { return at - (at % step + step) % step; };
  return QRect(QPoint(down(rect.left()), down(rect.top())), rect.bottomRight());
}

// How far the painter's device lies from its coordinates, in logical pixels, where it only moves
// them: a layer's translation on the way down may move it by part of a device pixel, so that a
// whole device pixel of its coordinates is none of the device's. None where it scales or turns
// them.
QPointF DeviceShift(const QPainter& painter, double ratio) {
  const QTransform& to_device = painter.deviceTransform();
  if (to_device.type() > QTransform::TxScale || to_device.m11() != ratio ||
      to_device.m22() != ratio) {
    return {};
  }
  return QPointF(to_device.dx(), to_device.dy()) / ratio;
}

}  // namespace

namespace {

// Blocks of whole cache lines, which the pool's slabs hand out on line boundaries.
base::SlabPool& LayerPool() {
  constexpr size_t kCacheLine = 64;
  // Every layer's block is paid for by every text: a field more takes each to a fifth line.
  static_assert(sizeof(ZXQtLayer) <= 4 * kCacheLine);
  constinit static base::SlabPool pool(
      (sizeof(ZXQtLayer) + kCacheLine - 1) / kCacheLine * kCacheLine, alignof(ZXQtLayer));
  return pool;
}

}  // namespace

void* ZXQtLayer::operator new(size_t size) {
  if (base::kSlabPoolsInUse && size == sizeof(ZXQtLayer)) return LayerPool().Allocate();
  return ::operator new(size);
}

void ZXQtLayer::operator delete(void* block, size_t size) {
  if (!block) return;
  if (base::kSlabPoolsInUse && size == sizeof(ZXQtLayer)) return base::SlabPool::Free(block);
  ::operator delete(block);
}

void ZXQtLayer::InsertSubLayer(ZXQtLayer& layer, int index) {
  const bool appends = index < 0 || index >= std::ssize(sub_layers_);
  sub_layers_.insert(appends ? sub_layers_.end() : sub_layers_.begin() + index, &layer);
  layer.parent_ = this;
  InvalidateChildrenExtent();
}

bool ZXQtLayer::MoveSubLayer(int64_t id, int from, int to) {
  const auto is_index = [this](int index) { return index >= 0 && index < std::ssize(sub_layers_); };
  if (!is_index(from) || !is_index(to) || from == to || sub_layers_[from]->id_ != id) return false;
  ZXQtLayer& layer = *sub_layers_[from];
  sub_layers_.erase(sub_layers_.begin() + from);
  InsertSubLayer(layer, to);
  return true;
}

void ZXQtLayer::RemoveFromParent() {
  if (!parent_) return;
  auto& siblings = parent_->sub_layers_;
  siblings.erase(siblings.back() == this ? siblings.end() - 1 : std::ranges::find(siblings, this));
  std::exchange(parent_, nullptr)->InvalidateChildrenExtent();
}

void ZXQtLayer::SetHidden(bool hidden) {
  hidden_ = hidden;
  if (parent_) parent_->InvalidateChildrenExtent();
}

bool ZXQtLayer::IsAttached() const {
  const ZXQtLayer* top = this;
  while (top->parent_) top = top->parent_;
  return top == root_;
}

bool ZXQtLayer::HasChangedAncestor() const {
  for (const ZXQtLayer* layer = parent_; layer; layer = layer->parent_) {
    if (layer->changed_) return true;
  }
  return false;
}

bool ZXQtLayer::IsFirstAllTheWayDown() const {
  const ZXQtLayer* layer = this;
  for (; layer->parent_; layer = layer->parent_) {
    if (layer->parent_->sub_layers_.front() != layer) return false;
  }
  return layer == root_;
}

QPointF ZXQtLayer::Offset() const {
  QPointF offset;
  for (const ZXQtLayer* layer = parent_; layer; layer = layer->parent_) {
    offset += layer->info_.bounds.topLeft();
  }
  return offset;
}

QRectF ZXQtLayer::ScreenRect() {
  QRectF rect = Extent();
  for (const ZXQtLayer* layer = parent_; layer != root_; layer = layer->parent_) {
    if (!layer || layer->hidden_ || !rect.isValid()) return {};
    rect = layer->info_.MapFromChildren(rect);
  }
  return rect;
}

bool ZXQtLayer::IsTransformed() const {
  if (info_.effects && !info_.effects->transform.isIdentity()) return true;
  return info_.content.children_transform || (parent_ && parent_->IsTransformed());
}

// From the layer up, as painting applies them from the root down: a layer's bounds move it within
// its parent and its transform applies there, and the parent's clip and then its canvas transform
// apply to its sub layers, as ZXQtLayerInfo::MapFromChildren has them.
NativePlacement ZXQtLayer::PlacementOfNativeViews() const {
  // Every widget that a list's scroll moves comes here, so the common case stays on plain values.
  QPointF origin;
  QTransform to_root;
  bool transformed = false;
  QRectF clip;  // In the coordinates of the layer that the walk has reached.
  bool clipped = false;
  const auto apply = [&](const QTransform& transform) {
    if (transform.isIdentity()) return;
    if (!std::exchange(transformed, true))
      to_root = QTransform::fromTranslate(origin.x(), origin.y());
    to_root *= transform;
    if (clipped) clip = transform.mapRect(clip);
  };
  for (const ZXQtLayer* layer = this; layer; layer = layer->parent_) {
    const ZXQtLayerInfo& info = layer->info_;
    if (layer != this) {
      if (info.clip_children) {
        const QRectF kept =
            info.clip_rect().isValid() ? info.clip_rect() : QRectF(QPointF(), info.bounds.size());
        clip = std::exchange(clipped, true) ? Intersect(clip, kept) : kept;
      }
      if (info.content.children_transform) apply(*info.content.children_transform);
    }
    const QPointF corner = info.bounds.topLeft();
    origin += corner;
    if (transformed) to_root *= QTransform::fromTranslate(corner.x(), corner.y());
    if (clipped) clip.translate(corner);
    if (info.effects) apply(info.effects->transform);
  }
  NativePlacement placement{.origin = origin};
  if (transformed) placement.to_root = to_root;
  if (clipped) placement.clip = clip;
  return placement;
}

QRectF ZXQtLayer::Extent() {
  if (hidden_) return {};
  if (extents_stale_) {
    RefreshChildrenExtent();
    extent_ = ComputeExtent();
  }
  return extent_;
}

bool ZXQtLayer::UpdateExtent() {
  if (extents_stale_) return true;
  const QRectF extent = ComputeExtent();
  if (IsSameRect(std::exchange(extent_, extent), extent)) return false;
  if (parent_) parent_->NoteSubLayerExtentChanged(*this);
  return true;
}

QRectF ZXQtLayer::ComputeExtent() const {
  return Unite(info_.PaintedRect(), info_.MapFromChildren(children_extent()));
}

void ZXQtLayer::RefreshChildrenExtent() {
  extents_stale_ = false;
  if (sub_layers_.empty()) {
    children_.reset();
    return;
  }
  if (!children_) children_ = std::make_unique<Children>();
  QRectF& children_extent = children_->extent;
  children_extent = {};
  if (sub_layers_.size() < kMinIndexedSubLayers) {
    children_->index.reset();
    for (ZXQtLayer* layer : sub_layers_) children_extent = Unite(children_extent, layer->Extent());
    return;
  }
  // The list keeps its room for the next time.
  if (!children_->index) children_->index = std::make_unique<SubLayerIndex>();
  SubLayerIndex& index = *children_->index;
  if (index.whole || index.reaches.size() != sub_layers_.size()) {
    IndexSubLayers();
  } else {
    for (const uint32_t block : index.changed_blocks) ReindexBlock(block);
  }
  index.whole = false;
  index.changed_blocks.clear();
  index.last_start = index.last_end = std::numeric_limits<double>::quiet_NaN();
  IndexBlocks();
}

// The sub layers of a long list lie far apart, and each is read once. The extents are not kept:
// every sub layer of a long list would carry them.
void ZXQtLayer::IndexSubLayers() {
  SubLayerIndex& index = *this->index();
  const size_t count = sub_layers_.size();
  std::vector<QRectF> extents;
  extents.reserve(count);
  // The axis on which more sub layers begin past the end of all those before them.
  int steps_down = 0;
  int steps_across = 0;
  QRectF before;
  for (size_t position = 0; position < count; ++position) {
    ZXQtLayer& layer = *sub_layers_[position];
    layer.position_ = static_cast<uint32_t>(position);
    const QRectF& extent = extents.emplace_back(layer.Extent());
    if (!extent.isValid()) continue;
    if (before.isValid()) {
      steps_down += extent.top() >= before.bottom();
      steps_across += extent.left() >= before.right();
    }
    before = Unite(before, extent);
  }
  index.across = steps_across > steps_down;
  index.reaches.resize(count);
  index.blocks.assign((count + kSubLayerBlock - 1) / kSubLayerBlock, {});
  for (size_t block = 0; block < index.blocks.size(); ++block) {
    const size_t first = block * kSubLayerBlock;
    IndexBlock(block, std::span(extents).subspan(first, std::min(kSubLayerBlock, count - first)));
  }
}

void ZXQtLayer::ReindexBlock(size_t block) {
  const size_t first = block * kSubLayerBlock;
  const size_t count = std::min(kSubLayerBlock, sub_layers_.size() - first);
  std::array<QRectF, kSubLayerBlock> extents;
  for (size_t i = 0; i < count; ++i) {
    ZXQtLayer& layer = *sub_layers_[first + i];
    // Most stand where they stood, and are only read.
    const auto position = static_cast<uint32_t>(first + i);
    if (layer.position_ != position) layer.position_ = position;
    extents[i] = layer.Extent();
  }
  IndexBlock(block, std::span(extents).first(count));
}

// A sub layer without an extent paints nothing, and neither narrows nor widens a reach.
void ZXQtLayer::IndexBlock(size_t block, std::span<const QRectF> extents) {
  SubLayerIndex& index = *this->index();
  const bool across = index.across;
  Reach* reaches = index.reaches.data() + block * kSubLayerBlock;
  QRectF covered;
  double greatest_end = -kNowhere;
  for (size_t i = 0; i < extents.size(); ++i) {
    const QRectF& extent = extents[i];
    if (extent.isValid()) {
      greatest_end = std::max(greatest_end, across ? extent.right() : extent.bottom());
      covered = Unite(covered, extent);
    }
    reaches[i].greatest_end_to = greatest_end;
  }
  double least_start = kNowhere;
  for (size_t i = extents.size(); i-- > 0;) {
    const QRectF& extent = extents[i];
    if (extent.isValid()) {
      least_start = std::min(least_start, across ? extent.left() : extent.top());
    }
    reaches[i].least_start_from = least_start;
  }
  index.blocks[block].extent = covered;
  index.blocks[block].changed = false;
}

void ZXQtLayer::IndexBlocks() {
  SubLayerIndex& index = *this->index();
  const bool across = index.across;
  double greatest_end = -kNowhere;
  for (Block& block : index.blocks) {
    block.greatest_end_before = greatest_end;
    if (!block.extent.isValid()) continue;
    greatest_end = std::max(greatest_end, across ? block.extent.right() : block.extent.bottom());
    children_->extent = Unite(children_->extent, block.extent);
  }
  double least_start = kNowhere;
  for (Block& block : std::views::reverse(index.blocks)) {
    block.least_start_after = least_start;
    if (block.extent.isValid()) {
      least_start = std::min(least_start, across ? block.extent.left() : block.extent.top());
    }
  }
}

std::pair<size_t, size_t> ZXQtLayer::IndexedSubLayersNear(const QRectF& rect) const {
  SubLayerIndex& index = *this->index();
  const double start = index.across ? rect.left() : rect.top();
  const double end = index.across ? rect.right() : rect.bottom();
  if (start == index.last_start && end == index.last_end) return index.last_near;
  // Those before `first` end before the area, and those from `last` on start after it.
  const std::vector<Reach>& reaches = index.reaches;
  const std::vector<Block>& blocks = index.blocks;
  const auto ends_before = [&](size_t i) {
    const double greatest_end =
        std::max(blocks[i / kSubLayerBlock].greatest_end_before, reaches[i].greatest_end_to);
    return greatest_end <= start;
  };
  const auto starts_before = [&](size_t i) {
    const double least_start =
        std::min(reaches[i].least_start_from, blocks[i / kSubLayerBlock].least_start_after);
    return least_start < end;
  };
  const auto positions = std::views::iota(size_t{0}, reaches.size());
  const size_t from = std::ranges::partition_point(positions, ends_before) - positions.begin();
  const size_t last = std::ranges::partition_point(positions, starts_before) - positions.begin();
  index.last_start = start;
  index.last_end = end;
  index.last_near = {from, std::max(from, last)};
  return index.last_near;
}

void ZXQtLayer::InvalidateChildrenExtent() {
  if (SubLayerIndex* index = this->index()) index->whole = true;
  MarkExtentsStale();
}

// A long list learns which of its sub layers changed, so that it reads only their blocks again.
void ZXQtLayer::NoteInIndex(const ZXQtLayer& layer) {
  SubLayerIndex* index = this->index();
  if (!index || index->whole) return;
  const size_t position = layer.position_;
  if (position >= index->reaches.size() || position >= sub_layers_.size() ||
      sub_layers_[position] != &layer) {
    index->whole = true;
    return;
  }
  const size_t block = position / kSubLayerBlock;
  if (!std::exchange(index->blocks[block].changed, true)) {
    index->changed_blocks.push_back(static_cast<uint32_t>(block));
  }
}

void ZXQtLayer::MarkExtentsStale() {
  for (ZXQtLayer* layer = this; !layer->extents_stale_;) {
    layer->extents_stale_ = true;
    ZXQtLayer* parent = layer->parent_;
    if (!parent) return;
    parent->NoteInIndex(*layer);
    layer = parent;
  }
}

// Only clips take a layer out of sight, so a transform on the way is taken to keep all below it in
// sight, and the clips above it do not count. The bounds stand for all that a layer draws.
std::optional<QRectF> ZXQtLayer::SightOfSubLayers() const {
  std::optional<QRectF> sight;
  QPointF origin;  // Of this layer's coordinates, in those of the layer that the walk has reached.
  for (const ZXQtLayer* layer = this; layer && layer != root_; layer = layer->parent_) {
    const ZXQtLayerInfo& info = layer->info_;
    if (info.content.children_transform || (info.effects && !info.effects->transform.isIdentity()))
      return sight;
    if (info.clip_children) {
      const QRectF kept = QRectF(-origin, info.bounds.size());
      sight = sight ? *sight & kept : kept;
    }
    origin += info.bounds.topLeft();
  }
  return sight;
}

// The content of a layer that awaits it is not known yet.
bool ZXQtLayer::PaintsSubLayersOnlyThroughAncestors() const {
  for (const ZXQtLayer* layer = this; layer && layer != root_; layer = layer->parent_) {
    if (layer->info_.global_key || layer->awaits_content_ || layer->info_.content.compositor) {
      return false;
    }
  }
  return true;
}

// Neither the fills that the render layer records nor the sub layers depend on a transform, and the
// fills lie within the bounds, so the extent is what it will be with them.
void ZXQtLayer::AwaitContent(const std::shared_ptr<RenderLayer>& source) {
  // Another source that this layer awaited would think that it still is. The same one, which
  // waited while it lay out of sight from its first frame on, is told that it is awaited now.
  const bool same = awaits_content_ && !awaited_content_.owner_before(source) &&
                    !source.owner_before(awaited_content_);
  if (!same) StopAwaitingContent();
  source->NoteAwaitedByPlatform(true);
  if (!same) awaited_content_ = source;
  awaits_content_ = true;
  awaits_in_own_extent_ = false;
  info_.content.children_transform.reset();
  info_.content.drawn_rect = QRectF(QPointF(), info_.bounds.size());
}

void ZXQtLayer::LetContentWait(const std::shared_ptr<RenderLayer>& source) {
  StopAwaitingContent();
  ZXQtLayerContent drawn_area;
  drawn_area.drawn_rect = info_.content.drawn_rect;
  info_.content = std::move(drawn_area);
  awaited_content_ = source;
  awaits_content_ = true;
  awaits_in_own_extent_ = true;
}

void ZXQtLayer::StopAwaitingContentNow() {
  awaits_content_ = false;
  awaits_in_own_extent_ = false;
  if (const std::shared_ptr<RenderLayer> source = awaited_content_.lock()) {
    source->NoteAwaitedByPlatform(false);
  }
  awaited_content_.reset();
}

// The content that waits is in no paint's use, so it may take new fills in place even while one
// runs.
void ZXQtLayer::TakeAwaitedContent() {
  const std::shared_ptr<RenderLayer> source = awaited_content_.lock();
  StopAwaitingContent();
  static const DisplayList kNothing;
  root_->Fill(*this, source ? source->display_list() : kNothing);
}

void ZXQtLayer::Draw(QPainter* painter, const PaintArea& area, QPointF offset, bool force) {
  if (!Touches(area, Extent().translated(offset))) return;
  if (content().compositor && !force) return;

  const QPointF origin = offset + info_.bounds.topLeft();
  // While the root defers the clip of its paint, nothing but plain fills has painted, and the
  // painter is in source-over mode as the paint opened it.
  const bool leaves_painter_alone =
      !info_.effects && !info_.content.changes_painter && !info_.offscreen_children &&
      (root_->DefersClipOf(painter) ||
       painter->compositionMode() == QPainter::CompositionMode_SourceOver);
  if (leaves_painter_alone) {
    SettleSiblingHints(painter);
    return DrawContent(painter, area, origin);
  }
  DrawWithOwnPainterState(painter, area, offset, origin);
}

void ZXQtLayer::SettleSiblingHints(QPainter* painter) const {
  ZXQtLayerRoot::SiblingHints* run = root_->sibling_hints_;
  if (!run || !run->pending || run->painter != painter) [[likely]]
    return;
  run->pending = false;
  ResetRenderHints(*painter, QPainter::RenderHints::fromInt(run->before));
}

// Out of line, as the other cases below, so that the common case keeps a small stack frame: a
// paint runs deep in Qt's stack, where every line of a frame that is written misses the cache.
// Every layer that draws anything but plain fills, clips, or draws into a group comes here first,
// and so does every one that the painter reaches in another state than the root's: here the
// root's deferred clip is set.
void ZXQtLayer::DrawWithOwnPainterState(QPainter* painter, const PaintArea& area, QPointF offset,
                                        QPointF origin) {
  const bool leaves_painter_to_views = LeavesPainterToItsViews();
  // What lies beneath a deferred clip is painted as the clip is set.
  if (!leaves_painter_to_views || root_->DefersClipOf(painter)) SettleSiblingHints(painter);
  root_->ApplyDeferredClip(painter);
  // The clips of the layer go with the painter's state.
  const bool clips_on_device_pixels = root_->clips_on_device_pixels_;
  if (leaves_painter_to_views) {
    // Every view puts back what it changes, and a plain fill all but the composition mode, so only
    // that and the layer's own hints are left to undo: far cheaper than a copy of the painter's
    // whole state, which a save makes. Among siblings the hints are left on for the next layer,
    // which finds them as it would set them.
    ZXQtLayerRoot::SiblingHints* run = root_->sibling_hints_;
    if (run && run->painter != painter) run = nullptr;
    const QPainter::RenderHints before =
        run && run->pending ? QPainter::RenderHints::fromInt(run->before) : painter->renderHints();
    if (run) run->pending = false;
    const QPainter::RenderHints hints = before | LayerRenderHints(*painter, /*anti_alias=*/false);
    if (painter->renderHints() != hints) ResetRenderHints(*painter, hints);
    const QPainter::CompositionMode mode = painter->compositionMode();
    DrawContent(painter, area, origin);
    if (painter->compositionMode() != mode) painter->setCompositionMode(mode);
    root_->clips_on_device_pixels_ = clips_on_device_pixels;
    if (run) {
      run->before = before.toInt();
      run->pending = true;
    } else {
      ResetRenderHints(*painter, before);
    }
    return;
  }
  painter->save();
  EnableLayerRenderHints(painter);
  if (const ZXQtLayerInfo::Effects* effects = info_.effects.get()) {
    Replay(effects->instructions, painter, area.region, offset, root_->clips_on_device_pixels_);
    if (effects->transform.isIdentity()) {
      DrawContent(painter, area, origin);
    } else {
      const QRegion unmapped = Unmap(area.region, effects->transform, offset);
      DrawContent(painter, PaintArea(unmapped), origin);
    }
  } else {
    DrawContent(painter, area, origin);
  }
  painter->restore();
  root_->clips_on_device_pixels_ = clips_on_device_pixels;
}

// Whether the layer changes the painter only by native views that put it back, plain fills and its
// hints: its sub layers each restore the painter, and it neither clips nor transforms them.
bool ZXQtLayer::LeavesPainterToItsViews() const {
  const ZXQtLayerContent& content = this->content();
  return content.views_restore_painter && !content.children_transform && !info_.effects &&
         !info_.clip_children && !info_.offscreen_children;
}

void ZXQtLayer::DrawContent(QPainter* painter, const PaintArea& area, QPointF origin) {
  const ZXQtLayerContent& content = this->content();
  if (content.children_transform) return DrawTransformedContent(painter, area, origin);
  // A layer that draws nothing of its own, as most that hold others, goes straight on to them.
  if (content.instructions.empty() && !info_.offscreen_children) {
    return DrawChildren(painter, area, origin);
  }
  DrawContentWithin(painter, area, origin);
}

void ZXQtLayer::DrawTransformedContent(QPainter* painter, const PaintArea& area, QPointF origin) {
  const QRegion unmapped = Unmap(area.region, *content().children_transform, origin);
  DrawContentWithin(painter, PaintArea(unmapped), origin);
}

// A native view may have this layer changed or removed while it is drawn. The root keeps the old
// layer and the old instructions alive until the paint is over.
void ZXQtLayer::DrawContentWithin(QPainter* painter, const PaintArea& inner, QPointF origin) {
  const ZXQtLayerContent& content = this->content();
  const std::span<const ZXQtLayerInstruction> instructions = content.instructions;
  const size_t children_index = content.children_index;
  if (content.has_native_view) {
    root_->WatchNativeViews(*this);
    ++root_->native_views_drawn_;
  }

  // Plain fills leave the painter as it was and draw nothing outside their rectangles, so a row of
  // boxes that record into it costs one test when the area lies beside all of them.
  const bool replays = !instructions.empty() &&
                       (content.changes_painter || Meets(inner, content.drawn_rect, origin));
  // Widgets go where the layer is drawn, which a transform on the way moves from `origin`.
  const std::optional<NativePlacement> placement =
      content.has_native_view && replays ? std::optional(PlacementOfNativeViews()) : std::nullopt;
  // Without anything that changes the painter, every instruction is a plain fill.
  const auto replay = [&](std::span<const ZXQtLayerInstruction> part) {
    if (placement) {
      ReplayPlacing(*placement, part, painter, inner.region, origin,
                    root_->clips_on_device_pixels_);
    } else if (content.changes_painter) {
      Replay(part, painter, inner.region, origin, root_->clips_on_device_pixels_);
    } else {
      if (root_->AwaitsBeneath(painter)) [[unlikely]]
        root_->SettleBeneathBefore(part, inner.bounds, origin);
      LayerFillInstruction::InvokeAll(part, painter, inner.bounds, origin,
                                      root_->DefersClipOf(painter));
    }
  };
  // Without sub layers, what is drawn before and after them is one run of instructions.
  if (replays && sub_layers_.empty() && !info_.offscreen_children) {
    // A layer that changes the painter has it restored as soon as it is drawn.
    if (!placement && content.changes_painter) {
      return Replay(instructions, painter, inner.region, origin, root_->clips_on_device_pixels_,
                    /*restored=*/true);
    }
    return replay(instructions);
  }
  if (replays && children_index > 0) replay(instructions.first(children_index));
  if (info_.offscreen_children) {
    DrawChildrenOffscreen(painter, inner, origin);
  } else {
    DrawChildren(painter, inner, origin);
  }
  if (replays && children_index < instructions.size()) replay(instructions.subspan(children_index));
}

void ZXQtLayer::DrawChildrenOffscreen(QPainter* painter, const PaintArea& area, QPointF origin) {
  const QRectF children_extent = this->children_extent();
  if (!children_extent.isValid()) return;
  // The margins give smooth scaling the same neighbours whichever part is being repainted.
  QRectF drawn = Grown(children_extent.translated(origin), 1) & Grown(area.bounds, 1);
  const double ratio = painter->device()->devicePixelRatio();
  if (drawn.width() * drawn.height() * ratio * ratio > kMaxOffscreenPixels) {
    drawn &= QRectF(painter->window());
  }
  // Widgets are drawn on whole pixels of the pixmap's painter, so those must be the window's. And
  // the painter maps them exactly only from a corner that is a whole device pixel too: from any
  // other, an edge halfway between two device pixels could fall on either, as it would not in a
  // paint of another area. A whole device pixel of the device, that is: a pixmap put between two
  // would spread the group into the device pixel beyond its extent, which no repaint of it takes
  // in.
  const QPointF shift = DeviceShift(*painter, ratio);
  drawn = QRectF(OnWholeDevicePixels(drawn.translated(shift).toAlignedRect(), ratio));
  const QRect pixels = QRectF(drawn.topLeft() * ratio, drawn.size() * ratio).toAlignedRect();
  if (pixels.isEmpty()) return;
  drawn.translate(-shift);

  const QPointF corner = QPointF(pixels.topLeft()) / ratio - shift;
  QPixmap pixmap = root_->SaveLayer(pixels.size(), ratio);
  const uint64_t native_views_before = root_->native_views_drawn_;
  {
    QPainter group_painter(&pixmap);
    group_painter.translate(-corner);
    const QRegion group_region(Grown(drawn, 1).toAlignedRect());
    // A painter of its own, without a clip.
    const bool clips_on_device_pixels = std::exchange(root_->clips_on_device_pixels_, true);
    DrawChildren(&group_painter, PaintArea(group_region), origin);
    root_->clips_on_device_pixels_ = clips_on_device_pixels;
  }
  // A widget's caret may have left colour on nothing.
  if (root_->native_views_drawn_ != native_views_before) ClampColorToCoverage(pixmap);
  root_->RestoreLayer(painter, std::move(pixmap), corner);
}

void ZXQtLayer::DrawChildren(QPainter* painter, const PaintArea& area, QPointF origin) {
  if (sub_layers_.empty()) return;
  if (info_.clip_children) return DrawClippedChildren(painter, area, origin);
  DrawSubLayers(painter, area, origin);
}

void ZXQtLayer::DrawClippedChildren(QPainter* painter, const PaintArea& area, QPointF origin) {
  const QRectF clip(origin, info_.bounds.size());
  if (!EffectsClipChildren(*painter) && !ClipToRectOnDevicePixels(painter, clip)) {
    root_->clips_on_device_pixels_ = false;
    if (!ClipToQuarterTurnedRect(painter, clip)) painter->setClipRect(clip, Qt::IntersectClip);
  }
  const QRegion clipped = area.region & (clip & area.bounds).toAlignedRect();
  DrawSubLayers(painter, PaintArea(clipped), origin);
}

// The painter holds the clip of the effects just as they left it, and both clips fall on the
// device pixels nearest their edges, so the bounds, which hold that clip, would cut nothing more.
// Setting and dropping a clip costs as much as a fill.
bool ZXQtLayer::EffectsClipChildren(const QPainter& painter) const {
  const ZXQtLayerContent& content = this->content();
  if (!info_.effects_clip_children || content.children_index > 0 || content.children_transform ||
      info_.offscreen_children) {
    return false;
  }
  const QTransform to_device = painter.deviceTransform();
  return to_device.type() <= QTransform::TxScale && to_device.isInvertible();
}

void ZXQtLayer::DrawSubLayers(QPainter* painter, const PaintArea& visible, QPointF origin) {
  if (visible.bounds.isEmpty()) return;
  const auto [first, last] = SubLayersNear(visible.bounds.translated(-origin));
  ZXQtLayerRoot& root = *root_;
  ZXQtLayerRoot::SiblingHints run{painter};
  ZXQtLayerRoot::SiblingHints* const outer = std::exchange(root.sibling_hints_, &run);
  for (size_t i = first; i < last && i < sub_layers_.size(); ++i) {
    sub_layers_[i]->Draw(painter, visible, origin, /*force=*/false);
  }
  root.sibling_hints_ = outer;
  if (run.pending) ResetRenderHints(*painter, QPainter::RenderHints::fromInt(run.before));
}

void ZXQtLayer::PlaceNativeViews() {
  const NativePlacement placement = PlacementOfNativeViews();
  for (const auto& instruction : std::span(content().instructions)) {
    if (instruction->type() != LayerInstructionType::kNative) continue;
    static_cast<const LayerNativeInstruction&>(*instruction).Follow(placement);
  }
}

void ZXQtLayer::MoveNativeViewsOutOfSight() {
  for (const auto& instruction : std::span(content().instructions)) {
    if (instruction->type() != LayerInstructionType::kNative) continue;
    static_cast<const LayerNativeInstruction&>(*instruction).MoveOutOfSight();
  }
}

}  // namespace zxui

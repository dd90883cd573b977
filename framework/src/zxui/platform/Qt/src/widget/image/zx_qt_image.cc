/*
 * Shows a picture from a bitmap, a path or inline data in a Qt view. Setting a drawable cancels
 * earlier loads, then loads at once or leaves a load for the next measure, when the space for the
 * view is known and the picture can be decoded no larger than needed. Sources that load end in
 * `OnSourceLoaded`, and `OnImageReady` then installs the image with the current tint, slices and
 * animation settings and asks for a new layout. A later layout that needs more pixels than were
 * decoded repeats the load.
 */
#include "zxui/platform/Qt/src/widget/image/zx_qt_image.h"

#include <QScreen>

#include "base/http_client.h"
#include "base/log.h"
#include "base/scoped.h"
#include "framework/zxui/foundation/graphics/image/zx_drawable.h"
#include "framework/zxui/foundation/view/zx_view_event.h"
#include "framework/zxui/platform/Qt/zx_qt_content_view.h"
#include "framework/zxui/platform/Qt/zx_qt_view_factory.h"
#include "zxui/platform/Qt/src/widget/image/svg_image.h"
#include "zxui/platform/Qt/src/widget/image/zx_qt_bitmap.h"
#include "zxui/platform/Qt/src/widget/image/zx_qt_image_load_manager.h"
#include "zxui/ui/image/zx_image_protocol.h"

namespace zxui {
namespace {

ImageNinePatch ParseNinePatch(const Variant& variant) {
  const NinePatch patch = NinePatch::From(variant);
  // The insets come as left, top, right, bottom, while ImageNinePatch takes left, right, top,
  // bottom.
  const auto [left, top, right, bottom] = patch.insets;
  return {left, right, top, bottom, std::max(1.0, patch.density)};
}

// Two zeros compare equal, but zero differs from any other value however small.
bool FuzzyEquals(const ImageNinePatch& a, const ImageNinePatch& b) {
  return qFuzzyCompare(a.left, b.left) && qFuzzyCompare(a.right, b.right) &&
         qFuzzyCompare(a.top, b.top) && qFuzzyCompare(a.bottom, b.bottom) &&
         qFuzzyCompare(a.density, b.density);
}

// The natural size, scaled evenly to cover `min` and then to fit into `max`.
QSizeF FittedSize(const QSizeF& natural, const QSizeF& min, const QSizeF& max) {
  if (natural.isEmpty()) return min;
  // A picture of 100 x 50 with a `min` of 200 x 0 grows to 200 x 100; a `max` of 150 x 150 then
  // brings it to 150 x 75.
  const QSizeF covering = natural.scaled(min.expandedTo(natural), Qt::KeepAspectRatioByExpanding);
  const QSizeF bounded = covering.boundedTo(max);
  // When `max` has a zero side, the other side is kept: 100 x 50 within 0 x 100 gives 0 x 50,
  // where even scaling would give 0 x 0.
  return bounded.isEmpty() ? bounded : covering.scaled(bounded, Qt::KeepAspectRatio);
}

const bool kRegistered = RegisterQtViewKind<ZXQtImage>(kImageViewKind);

// A side that the view does not bound, for a picture decoded at its own size.
constexpr int kUnbounded = std::numeric_limits<int>::max();
constexpr QSize kNaturalBox(kUnbounded, kUnbounded);
// From this length on, a constraint does not bound the view.
constexpr double kUnboundedLength = QWIDGETSIZE_MAX;

bool Encloses(const QSize& box, const QSize& other) {
  return box.width() >= other.width() && box.height() >= other.height();
}

// A view that grows bit by bit, as in an animation, has its picture decoded again only a few times.
QSize Doubled(const QSize& box) {
  // The test comes before the doubling so that it cannot overflow. A box of 300 x unbounded
  // becomes 600 x unbounded.
  const auto side = [](int length) { return length > kUnbounded / 2 ? kUnbounded : 2 * length; };
  return {side(box.width()), side(box.height())};
}

}  // namespace

ZXQtImage::ZXQtImage() : ZXQtView(kImageViewKind) {
  NameByAddress(this, "ZXQtImage");
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setUpdatesEnabled(false);
  setFixedSize(0, 0);

  RegisterSetter(kDrawableProperty, [this](const Variant* value) { SetDrawable(value); });
  RegisterSetter("color_filter", [this](const Variant* value) { SetColorFilter(value); });
  RegisterSetter("content_scale", [this](const Variant* value) {
    content_scale_ = value->AsEnum<ContentScale>();
    // The new scale may show more of the picture than was decoded.
    if (load_) MarkNeedsMeasureAndLayout();
    Invalidate();
  });
  RegisterSetter("animation_repeat_count", [this](const Variant* value) {
    animation_repeat_count_ = value->AsInt32();
    if (image_) image_->StartAnimation(animation_repeat_count_);
  });
  RegisterSetter(kAntiAliasProperty,
                 [this](const Variant* value) { anti_alias_ = value->AsBoolean(); });
  RegisterSetter("sampling_strategy", [this](const Variant* value) {
    sampling_strategy_ = SamplingStrategy::From(*value);
  });
  // Read when a drawable is set, so a change affects later drawables and not the one already
  // loading.
  RegisterSetter("load_without_clear_previous", [this](const Variant* value) {
    load_without_clear_previous_ = value->AsBoolean();
  });
}

// The load callbacks hold a plain `this`, so they must be cancelled before the view goes.
ZXQtImage::~ZXQtImage() { CancelLoads(); }

void ZXQtImage::Invalidate() { InvalidateWidget(); }

void ZXQtImage::SetDrawable(const Variant* drawable) {
  using enum Drawable::Type;
  const auto type = drawable->Get("type").AsEnum<Drawable::Type>();
  const Variant& data = drawable->Get("data");
  if (type == kBitmap) {
    // Loads left for a measure read `*source_`, so they are dropped before it is reset. The reset
    // also lets the previous path be set again later without being taken for unchanged.
    CancelLoads();
    source_.reset();
    nine_patch_ = {};
    return OnImageReady(BaseImage::MakeFromBitmap(ZXQtBitmap::HeldBy(data), this));
  }

  const bool is_sliced = type == kNinePatchImage;
  const std::string source = is_sliced ? data.GetCStr("path") : data.AsCStr();
  const ImageNinePatch nine_patch =
      is_sliced ? ParseNinePatch(data.Get("nine_patch")) : ImageNinePatch();
  // Setting the same source again keeps the shown image and any load in progress.
  if (source == source_ && FuzzyEquals(nine_patch, nine_patch_)) return;
  source_ = source;
  nine_patch_ = nine_patch;

  CancelLoads();
  const bool is_empty = type == kEmpty || source.empty();
  // With `load_without_clear_previous_` the old image stays up until the new one arrives; an empty
  // drawable clears it regardless.
  if (is_empty || !load_without_clear_previous_) OnImageReady(nullptr);
  if (is_empty) return;

  switch (type) {
    case kNinePatchImage:
      // Slices are cut in the picture's own pixels.
      decoding_box_ = kNaturalBox;
      // Starts at once, as no box is needed, and leaves `load_` null, so a growing view does not
      // load it again.
      return LoadImageFromUri(source);
    case kBase64String:
      return DecodeBase64Async(QByteArray::fromStdString(source));
    case kRawSVGString:
      return OnSourceLoaded(std::make_shared<SVGImage>(QByteArray::fromStdString(source), this));
    case kAssetImage:
      return LoadAtNextMeasure([this] { LoadImageFromUriSynchronously(*source_); });
    default:
      return LoadAtNextMeasure([this] { LoadImageFromUri(*source_); });
  }
}

// An unsupported type leaves the present filter in place, and "none" is passed on as a transparent
// tint. The values are kept in the view as well, for images that arrive later.
void ZXQtImage::SetColorFilter(const Variant* filter) {
  const std::string type = filter->GetString("type");
  if (type == "tint") {
    tint_color_ = QColor::fromRgba(filter->Get("color").AsUint32());
    blend_mode_ = filter->Get("blend_mode").AsEnum<BlendMode>();
  } else if (type == "none") {
    tint_color_ = Qt::transparent;
  } else {
    KLOG(kError) << "color filter: " << type << " is unsupported.";
    return;
  }
  if (image_) image_->SetColorFilter(tint_color_, blend_mode_);
  Invalidate();
}

// Covers loads through the manager, base64 decoding and a load waiting for a measure. Clearing
// `load_` also stops a later layout from repeating the old source's load.
void ZXQtImage::CancelLoads() {
  QImageLoadManager::CancelLoad(this);
  task_scope_.Cancel();
  pending_load_ = nullptr;
  load_ = nullptr;
}

// Of several drawables that are set within one frame, only the last is loaded.
void ZXQtImage::LoadAtNextMeasure(std::function<void()> load) {
  // `pending_load_` runs once, at the next measure; `load_` stays so that the picture can be
  // decoded again for a larger box.
  load_ = load;
  pending_load_ = std::move(load);
  MarkNeedsMeasureAndLayout();
}

void ZXQtImage::LoadImageFromUri(const std::string& uri) {
  QImageLoadManager::GetInstance()->Load(
      this, uri, DecodingOptions(), [this](const QImageLoader::Content& content) {
        OnSourceLoaded(BaseImage::MakeFromContent(content, this));
      });
}

// The image is in place on return, so the measure that runs this can already use its size.
void ZXQtImage::LoadImageFromUriSynchronously(const std::string& uri) {
  QImageLoader& loader = QImageLoadManager::GetInstance()->loader();
  OnSourceLoaded(
      BaseImage::MakeFromContent(loader.LoadImageSynchronously(uri, DecodingOptions()), this));
}

// The box in device pixels that decoding has to fill. At ratio 2, a width of 200.5 gives 401, and
// a length of QWIDGETSIZE_MAX or more gives kUnbounded. Sides are rounded up, and are at least 1,
// so the box is not smaller than the space shown.
QSize ZXQtImage::DecodingBox(const QSizeF& max) const {
  const QScreen* shown_on = screen();
  const double ratio = shown_on ? shown_on->devicePixelRatio() : 1;
  const auto side = [ratio](double length) {
    return length < kUnboundedLength ? std::max(1, static_cast<int>(std::ceil(length * ratio)))
                                     : kUnbounded;
  };
  const QSize bounds(side(max.width()), side(max.height()));
  switch (content_scale_) {
    case ContentScale::Fit:
    case ContentScale::Inside:
      return bounds;
    case ContentScale::FillWidth:
      // The height follows from the width and may exceed the view, so it must not limit the
      // decoding.
      return {bounds.width(), kUnbounded};
    case ContentScale::FillHeight:
      return {kUnbounded, bounds.height()};
    default:
      // Cropped, stretched or at its own size, a picture may show more pixels than fit.
      return kNaturalBox;
  }
}

ImageOptions ZXQtImage::DecodingOptions() const {
  if (decoding_box_ == kNaturalBox || decoding_box_.isEmpty()) return {};
  return {.width = decoding_box_.width(), .height = decoding_box_.height()};
}

// The decoding step owns the text and does not touch the view. The step that does is bound to
// `task_scope_`, which `CancelLoads` cancels.
void ZXQtImage::DecodeBase64Async(QByteArray text) {
  base::async::Async::PostTaskWithScope(
      task_scope_, [text = std::move(text)] { return QByteArray::fromBase64(text); },
      [this](const QByteArray& bytes) { OnSourceLoaded(BaseImage::MakeFromBytes(bytes, this)); });
}

void ZXQtImage::OnSourceLoaded(BaseImage::Ptr image) {
  if (!image || !image->IsValid()) {
    // Inline data can be long, and says little beyond its start.
    constexpr size_t kLongestSourceLogged = 120;
    const std::string printable = base::net::PrintableUrl(source_.value_or(""));
    const std::string_view source = printable;
    KLOG(kWarning) << "image failed to load: " << source.substr(0, kLongestSourceLogged)
                   << (source.size() > kLongestSourceLogged ? "..." : "");
  }
  // A failed image is passed on too, so it replaces the previous one; `OnMeasure` then falls back
  // to the minimum size.
  OnImageReady(std::move(image));
}

void ZXQtImage::OnImageReady(BaseImage::Ptr image) {
  if (!image && !image_) return;
  image_ = std::move(image);
  if (image_) {
    image_->SetColorFilter(tint_color_, blend_mode_);
    image_->SetNinePatch(nine_patch_);
    // Set before the animation starts, so that a state reported by the start itself is dispatched.
    image_->SetAnimationStateListener([this](AnimatedImageState state) {
      DispatchEvent(ViewEvent::kImageAnimation,
                    VariantMap{{"state", state}, {"event_type", kImageAnimationStateChanged}});
    });
    image_->StartAnimation(animation_repeat_count_);
  }
  // During a synchronous load inside `OnMeasure`, the running measure goes on to use the new
  // image, so another layout is not requested.
  if (!measuring_) MarkNeedsMeasureAndLayout();
  Invalidate();
}

void ZXQtImage::OnMeasure(ZXQtMeasureMode mode, const QSizeF& min, const QSizeF& max,
                          QSizeF& result) {
  // Only the layout's own measure knows how large the view may become.
  const bool is_layout = mode == ZXQtMeasureMode::kMeasure;
  QSize box = is_layout ? DecodingBox(max) : kNaturalBox;
  // Taking the load out first makes it run once. It runs in whichever mode measures first; outside
  // a layout the box is the natural one, which encloses every later box.
  std::function<void()> load = std::exchange(pending_load_, nullptr);
  // A picture decoded for 300 x 200 is too small for a box of 320 x 200, so it is loaded again for
  // 600 x 400. Growth up to that size then needs no further load.
  if (!load && load_ && is_layout && !Encloses(decoding_box_, box)) {
    load = load_;
    box = box.expandedTo(Doubled(decoding_box_));
  }
  if (load) {
    const base::ScopedValue measuring(measuring_, true);
    // Must be set before the load runs, because `DecodingOptions` reads it.
    decoding_box_ = box;
    load();
  }
  // These two modes are answered with `min` even when an image is ready.
  const bool answers_min =
      mode == ZXQtMeasureMode::kMinWidth || mode == ZXQtMeasureMode::kMaxHeight;
  if (answers_min || !image_ || !image_->IsValid()) {
    result = min;
  } else {
    result = FittedSize(image_->LogicalSize(), min, max);
  }
}

void ZXQtImage::OnRender(QPainter* painter, const QRect&, const QPointF& offset) {
  if (!image_) return;
  painter->save();
  if (anti_alias_) painter->setRenderHint(QPainter::Antialiasing);
  // The offset is rounded to whole units, so that the picture is not blurred by a fractional
  // shift.
  painter->translate(offset.toPoint());
  image_->DrawImage(painter, rect(), content_scale_);
  painter->restore();
}

}  // namespace zxui

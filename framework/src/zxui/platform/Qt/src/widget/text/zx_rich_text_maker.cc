/*
 * Markup grows span by span: each pushed span is rendered recursively, children before the tag
 * that encloses them, and appended to one HTML string. An image that lies in a pack has no file
 * yet, so its tag gets placeholders keyed by a hash of its path, and the path joins a list.
 * Applying the text sets it at once if that list is empty. Otherwise a background task extracts
 * the files, puts their addresses and sizes in place of the placeholders, and hands the result to
 * the label. Markup and list build up until they are reset, so a new string needs a reset before
 * its first span.
 */
#include "zxui/platform/Qt/src/widget/text/zx_rich_text_maker.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include <QImageReader>
#include <QLabel>
#include <QStandardPaths>
#include <QUrl>

#include "base/crypto.h"
#include "base/file.h"
#include "base/fs_util.h"
#include "base/log.h"
#include "framework/zxui/platform/Qt/zx_qt.h"
#include "framework/zxui/ui/text/zx_annotated_string.h"
#include "zxui/platform/Qt/src/util/zx_qt_conversions.h"

// Every template is filled by a single `arg`, so that a "%1" in a text or an address stays one.
namespace zxui {
namespace {

using util::file_system::FSUtil;

constexpr TextUnit kDefaultFontSize(14, TextUnitType::Sp);
constexpr TextUnit kOneEm(1, TextUnitType::Em);
constexpr char kLinkStyle[] = "<style type='text/css'>a{text-decoration:none;}</style>\n";

// Lengths in the markup stay within what a screen can show, and within an integer: a style or a
// size may carry any number.
constexpr double kMaxPixels = 1 << 14;
constexpr double kMaxPercent = 100'000;

// What is not a finite number counts as 0.
double Clamped(double value, double limit) {
  return std::isfinite(value) ? std::clamp(value, -limit, limit) : 0;
}

// They stand for a packed image until it is extracted, each followed by the image's key.
constexpr char kSourcePlaceholder[] = "image_src_placeholder_";
constexpr char kWidthPlaceholder[] = "image_width_placeholder_";
constexpr char kHeightPlaceholder[] = "image_height_placeholder_";

struct ExtractedImage {
  QString path;
  QSize size;
};
using ImagesByKey = std::map<QString, ExtractedImage>;

// `toHtmlEscaped` leaves a single quote alone, yet the templates below put their attributes
// between single quotes, where a raw one would end the value early.
QString Escaped(const QString& text) { return text.toHtmlEscaped().replace('\'', "&#39;"); }

// Qt resolves no character references between single quotes, so a URL needs its own escapes.
QString EscapedAddress(QString url) {
  // This must come before `Escaped`, which would make "&amp;" of the character. A file address
  // ending in "a&b.png" thus ends in "a%26b.png".
  if (url.startsWith("file:")) url.replace('&', "%26");
  return Escaped(url.replace('\'', "%27").replace('\\', "%5C"));
}

// The same path gives the same key, which is how the entry made after extraction finds the
// placeholders written earlier.
QString KeyOf(const QString& path) {
  return QString::fromStdString(util::crypto::Md5(path.toStdString()));
}

// The cast drops the fraction: 14 sp at a scale of 1.25 is 17.5 and becomes "17px". Em turns into
// a percentage, so 1 em at a scale of 1 is "100%". Any other unit is logged and written as a bare
// number.
QString ZXTextUnitToQString(const TextUnit& unit, double scale) {
  if (unit.isSp()) {
    return QStringLiteral("%1px").arg(static_cast<int>(Clamped(unit.value * scale, kMaxPixels)));
  }
  if (unit.isEm()) {
    return QStringLiteral("%1%").arg(
        static_cast<int>(Clamped(unit.value * 100 * scale, kMaxPercent)));
  }
  KLOG(kError) << "unknown text unit(" << unit.type
               << "), the result will be unexpected, please check!";
  return QString::number(unit.value);
}

QString SpanStyleToCss(const SpanStyle& style, double scale) {
  return QStringLiteral("color:%1;font-size:%2;font-weight:%3;font-style:%4;letter-spacing:%5;")
      .arg(ToQColor(style.color().value_or(Color::Black())).name(),
           ZXTextUnitToQString(style.font_size().value_or(kDefaultFontSize), scale),
           QString::number(style.font_weight().value_or(FontWeight::Normal()).weight()),
           style.font_style() == FontStyle::Italic ? "italic" : "normal",
           ZXTextUnitToQString(style.letter_spacing().value_or(kOneEm), scale));
}

// `content` is finished markup. Its text was escaped in `MakeSpan`; escaping it again here would
// turn the tags of child spans into visible text.
QString MakeStaticText(const QString& content, const QString& css) {
  return QStringLiteral("<span style='%1'>%2</span>").arg(css, content);
}

QString MakeLinkText(int64_t id, const QString& content, const QString& css) {
  return QStringLiteral("<span style='%1'><a href='%2'>%3</a></span>")
      .arg(css, QString::number(id), content);
}

QString MakeParagraph(const QString& content, const Variant& style, double scale) {
  const auto align = style.Get("text_align").AsEnum<TextAlign>();
  const TextUnit height = style.Has("line_height") ? TextUnit::From(style["line_height"]) : kOneEm;
  const char* side = align == TextAlign::Center  ? "center"
                     : align == TextAlign::Right ? "right"
                                                 : "left";
  const QString css =
      QStringLiteral("text-align:%1;line-height:%2;").arg(side, ZXTextUnitToQString(height, scale));
  return QStringLiteral("<p style=\"%1\">%2</p>").arg(css, content);
}

// The path of a packed image, or else an address that a label can load.
QString ZXDrawableToUri(const Variant& drawable, bool& is_packed) {
  // `is_packed` is set only for asset and file images, so the caller has to start it at false.
  if (!drawable.IsMap()) return {};
  const std::string data = drawable.GetString("data");
  const QString address = QString::fromStdString(data);
  const auto type = drawable.Get("type").AsEnum<Drawable::Type>();
  if (type == Drawable::Type::kAssetImage || type == Drawable::Type::kFileImage) {
    is_packed = FSUtil::IsFSFilePath(data);
    // A packed path stays as it is, since the extraction and its key need it in that form. A loose
    // file becomes a file URL, by which `GetImageSize` knows that it can read the file.
    return is_packed ? address : QUrl::fromLocalFile(address).toString();
  }
  if (const QUrl url(address); url.isValid()) return url.toString();
  KLOG(kInfo) << "skip the invalid path [" << drawable.GetCStr("data", "nullptr") << "]";
  return address;
}

QSize ReadSize(const Variant& size) {
  const auto side = [&](const char* key) {
    return qRound(Clamped(size.GetDouble(key), kMaxPixels));
  };
  return {side("width"), side("height")};
}

QSize NaturalSize(const QString& path, double pixel_ratio) {
  // An unreadable image has the size -1 x -1, which is raised to 0 x 0. Otherwise pixels become
  // the label's units: 200 x 100 at a ratio of 2 gives 100 x 50.
  return QImageReader(path).size().expandedTo({0, 0}) / pixel_ratio;
}

QSize GetImageSize(QSize given, const QUrl& url, double pixel_ratio) {
  // One missing side makes a size empty, so 40 x 0 is replaced by the file's whole natural size.
  // An address that is not local keeps what was given.
  return given.isEmpty() && url.isLocalFile() ? NaturalSize(url.toLocalFile(), pixel_ratio) : given;
}

QString MakeSizeAttributes(QSize size) {
  QString attributes;
  if (size.width() > 0) attributes += QStringLiteral("width='%1' ").arg(size.width());
  if (size.height() > 0) attributes += QStringLiteral("height='%1' ").arg(size.height());
  return attributes;
}

// `size` goes in unescaped, so it may hold nothing but ready attributes. `source` may be a
// placeholder, which the escapes must leave unchanged for `FillImagePlaceholders` to find it.
QString MakeImageTag(const QString& source, const QString& size, ImageSpanAlign align) {
  const char* position = align == ImageSpanAlign::Baseline ? "baseline"
                         : align == ImageSpanAlign::Middle ? "middle"
                                                           : "bottom";
  return QStringLiteral("<span style='%1'><img src='%2' %3></img></span>")
      .arg(QStringLiteral("vertical-align:%1").arg(position), EscapedAddress(source), size);
}

QString MakePlaceHolderImage(const QString& path, QSize size, ImageSpanAlign align) {
  const QString key = KeyOf(path);
  const QString attributes = size.isEmpty()
                                 ? QStringLiteral("width='%1' height='%2' ")
                                       .arg(kWidthPlaceholder + key, kHeightPlaceholder + key + ' ')
                                 : MakeSizeAttributes(size);
  return MakeImageTag(kSourcePlaceholder + key, attributes, align);
}

std::string ExtractionDir() {
  const std::string dir = GetZXResourceTempDirPath();
  if (!dir.empty()) return dir;
  return QStandardPaths::writableLocation(QStandardPaths::CacheLocation).toStdString();
}

// Files are named after their content, so each image is extracted once.
ImagesByKey GenerateImageFinalData(const QStringList& images, const std::string& dir,
                                   double pixel_ratio) {
  util::file::EnsureDirExist(dir);
  ImagesByKey extracted;
  for (const QString& image : images) {
    const std::string source = image.toStdString();
    const std::optional<std::string> md5 = FSUtil::GetFSFileMd5(source);
    if (!md5) {
      KLOG(kError) << "GetFSFileMd5 fail, file path:" << source;
      // A failed image gets no entry: its placeholders stay in the markup while the other images
      // are still filled in.
      continue;
    }
    const std::string destination = util::file::MakeFilePath(dir, *md5);
    if (!util::file::IsFileExist(destination) && !FSUtil::ExtractFSFile(source, destination)) {
      KLOG(kError) << "ExtractFSFile fail, src path:" << source << ", dst path:" << destination;
      continue;
    }
    const QString path = QString::fromStdString(destination);
    // A path pushed twice finds its file already there and keeps its first entry. Two paths with
    // equal content share one file but have an entry each.
    extracted.try_emplace(KeyOf(image), ExtractedImage{path, NaturalSize(path, pixel_ratio)});
  }
  return extracted;
}

QString FillImagePlaceholders(QString html, const ImagesByKey& images) {
  for (const auto& [key, image] : images) {
    html.replace(kSourcePlaceholder + key,
                 EscapedAddress(QUrl::fromLocalFile(image.path).toString()));
    html.replace(kWidthPlaceholder + key, QString::number(image.size.width()));
    html.replace(kHeightPlaceholder + key + ' ', QString::number(image.size.height()));
  }
  return html;
}

}  // namespace

// A text that `Apply` has already sent to the background is not cancelled by this.
void ZXRichTextMaker::ResetData() {
  html_.clear();
  packed_images_.clear();
}

ZXRichTextMaker& ZXRichTextMaker::PushSpan(const Variant& span) {
  // The scale is used up here, so `SetDpi` affects only spans pushed after it, while the link
  // underline is not read until `Apply`.
  html_ += MakeSpan(span);
  return *this;
}

QString ZXRichTextMaker::MakeSpan(const Variant& span) {
  QString content;
  for (const Variant& child : span.Get("children").AsArray()) content += MakeSpan(child);
  if (!span.Has("children")) {
    // Escaping comes first, or the line breaks would be escaped as well: "a<b", a newline and "c"
    // become "a&lt;b<br/>c".
    content = Escaped(QString::fromStdString(span.GetString("text"))).replace('\n', "<br/>");
  }

  const Variant& style = span.Get("style");
  // Without a style map the default lengths stay unscaled.
  const double scale = style.IsMap() ? dpi_ : 1;
  switch (const auto kind = span.Get("type").AsEnum<SpanKind>()) {
    case SpanKind::TextSpan:
      return content;
    case SpanKind::StyleSpan:
      return MakeStaticText(content, SpanStyleToCss(SpanStyle::From(style), scale));
    case SpanKind::ParagraphSpan:
      return MakeParagraph(content, style, scale);
    case SpanKind::ClickableSpan:
      return MakeLinkText(span.GetInteger("id"), content,
                          SpanStyleToCss(SpanStyle::From(style), scale));
    case SpanKind::ImageSpan:
      return MakeImage(span);
    default:
      KLOG(kError) << "unknown span(" << kind << "), the result will be unexpected, please check!";
      return content;
  }
}

QString ZXRichTextMaker::MakeImage(const Variant& span) {
  bool is_packed = false;
  const QString uri = ZXDrawableToUri(span.Get("drawable"), is_packed);
  const QSize size = ReadSize(span.Get("size"));
  const auto align = span.Get("align").AsEnum<ImageSpanAlign>();
  if (is_packed) {
    packed_images_.append(uri);
    return MakePlaceHolderImage(uri, size, align);
  }
  // Spans may be pushed with a null label, which only `Apply` turns down.
  const double pixel_ratio = label_ ? label_->devicePixelRatio() : 1;
  return MakeImageTag(uri, MakeSizeAttributes(GetImageSize(size, QUrl(uri), pixel_ratio)), align);
}

void ZXRichTextMaker::Apply(std::function<void()> on_applied) {
  if (!label_) {
    KLOG(kError) << "target label is null, please check!";
    return;
  }
  const QString html = link_underline_ ? html_ : kLinkStyle + html_;
  // Cancelled on both paths: an older text still waiting for its images would otherwise replace
  // the one set directly below.
  scope_.Cancel();
  // Here `on_applied` runs before `Apply` returns.
  if (packed_images_.isEmpty()) return UpdateText(html, on_applied);

  base::async::Async::PostTaskWithScope(
      scope_,
      [html, images = packed_images_, dir = ExtractionDir(), ratio = label_->devicePixelRatio()] {
        return FillImagePlaceholders(html, GenerateImageFinalData(images, dir, ratio));
      },
      [this, on_applied = std::move(on_applied)](const QString& filled) {
        UpdateText(filled, on_applied);
      });
}

void ZXRichTextMaker::UpdateText(const QString& html, const std::function<void()>& on_applied) {
  label_->setText(html);
  if (on_applied) on_applied();
}

}  // namespace zxui

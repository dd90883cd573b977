#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "base/variant.h"
#include "framework/zxui/foundation/graphics/geometry/zx_size.h"
#include "framework/zxui/foundation/graphics/image/zx_drawable.h"
#include "framework/zxui/foundation/graphics/text/zx_span_style.h"
#include "framework/zxui/foundation/graphics/text/zx_text_options.h"

namespace zxui {

// The look of a paragraph. What is not set is inherited from the paragraph around it.
class ParagraphStyle {
 public:
  ParagraphStyle& LineHeight(TextUnit height);
  ParagraphStyle& TextAlign(zxui::TextAlign align);
  // Takes from `defaults` whatever is not set here.
  void SetDefaults(const ParagraphStyle& defaults);

  // A map of what is set: "line_height", "text_align".
  Variant ToVariant() const;

 private:
  std::optional<TextUnit> line_height_;
  std::optional<zxui::TextAlign> text_align_;
};

// Where an inline image sits in its line.
enum class ImageSpanAlign : int32_t { Bottom, Baseline, Middle };

// The "type" of a span's map, and the other entries that it has.
enum class SpanKind : int32_t {
  TextSpan,       // "text"
  StyleSpan,      // "style", "children"
  ParagraphSpan,  // "style", "children"
  ClickableSpan,  // "on_click" or, on the way to the platform, "id"; "children"
  ImageSpan,      // "drawable", "size", "align"
};

// Text made of nested spans, for `ZXRichText`. It is a plain value:
//
//   AnnotatedString::Build([] {
//     ZXTextSpan("Read the ");
//     ZXClickableSpan("terms", SpanStyle().Color(Color::Blue()), OpenTerms);
//   });
class AnnotatedString {
 public:
  AnnotatedString() = default;

  // The string of the span functions that `content` calls.
  static AnnotatedString Build(const std::function<void()>& content);

  // The variant form is {"spans"}, an array of the spans' maps.
  static AnnotatedString From(const Variant& variant);
  Variant ToVariant() const;

 private:
  explicit AnnotatedString(Variant spans) : spans_(std::move(spans)) {}

  Variant spans_{VariantType::kArray};
};

}  // namespace zxui

// The span functions add to the innermost `AnnotatedString::Build`, and outside one do nothing. A
// `content` that adds no text is logged as an error. GUI thread only.

void ZXTextSpan(const std::string& text);
void ZXTextSpan(const std::string& text, zxui::SpanStyle style);

// Gives the spans of `content` a style, or makes a paragraph of them.
void ZXWithStyle(zxui::SpanStyle style, const std::function<void()>& content);
void ZXWithStyle(zxui::ParagraphStyle style, const std::function<void()>& content);

// A link.
void ZXClickableSpan(const std::function<void()>& content, std::function<void()> on_click);
void ZXClickableSpan(const std::string& text, std::function<void()> on_click);
void ZXClickableSpan(const std::string& text, zxui::SpanStyle style,
                     std::function<void()> on_click);

// An image from a file or an asset; without a size it has its own.
void ZXImageSpan(const zxui::Drawable& drawable, ZXDSize size,
                 zxui::ImageSpanAlign align = zxui::ImageSpanAlign::Bottom);
void ZXImageSpan(const zxui::Drawable& drawable,
                 zxui::ImageSpanAlign align = zxui::ImageSpanAlign::Bottom);

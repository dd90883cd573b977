#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/zxui/foundation/graphics/text/zx_text_style.h"
#include "framework/zxui/ui/text/zx_annotated_string.h"

namespace zxui {
class AnnotatedStringBuilder;
}

// An annotated string that follows bound values. Derive from it and call the span methods in
// `Build`, which runs once; the string is made anew whenever one of their arguments changes.
//
//   class Greeting : public ZXAnnotatedStringBuilder {
//     void Build() override {
//       ZXTextSpan("Hello, ");
//       ZXTextSpan(name_, ZXSpanStyle().FontWeight(FontWeight::Bold()));
//     }
//     ...
//   };
//
// GUI thread only.
class ZXAnnotatedStringBuilder {
 public:
  // A `SpanStyle` of bound values.
  class ZXSpanStyle {
   public:
    ZXSpanStyle& Color(const ZXValue<zxui::Color>& color);
    ZXSpanStyle& FontSize(const ZXValue<zxui::TextUnit>& size);
    ZXSpanStyle& FontWeight(const ZXValue<zxui::FontWeight>& weight);
    ZXSpanStyle& FontStyle(const ZXValue<zxui::FontStyle>& slant);
    ZXSpanStyle& LetterSpacing(const ZXValue<zxui::TextUnit>& spacing);

   private:
    friend class ZXAnnotatedStringBuilder;
    zxui::TextStyle style_;
  };

  // A `ParagraphStyle` of bound values.
  class ZXParagraphStyle {
   public:
    ZXParagraphStyle& LineHeight(const ZXValue<zxui::TextUnit>& height);
    ZXParagraphStyle& TextAlign(const ZXValue<zxui::TextAlign>& align);

   private:
    friend class ZXAnnotatedStringBuilder;
    zxui::TextStyle style_;
  };

  ZXAnnotatedStringBuilder(const ZXAnnotatedStringBuilder&) = delete;
  ZXAnnotatedStringBuilder& operator=(const ZXAnnotatedStringBuilder&) = delete;
  virtual ~ZXAnnotatedStringBuilder();

  // The value follows its sources for as long as the builder lives.
  ZXValue<zxui::AnnotatedString> Get();

 protected:
  ZXAnnotatedStringBuilder();

  virtual void Build() = 0;

  // As the global functions of these names, except that a style given to `ZXWithStyle` inherits
  // nothing from an outer one.
  void ZXTextSpan(const ZXValue<std::string>& text, const ZXSpanStyle& style = {});
  void ZXWithStyle(const ZXSpanStyle& style, const std::function<void()>& content);
  void ZXWithStyle(const ZXParagraphStyle& style, const std::function<void()>& content);
  void ZXClickableSpan(const std::function<void()>& content, std::function<void()> on_click);
  void ZXClickableSpan(const ZXValue<std::string>& text, std::function<void()> on_click);
  void ZXClickableSpan(const ZXValue<std::string>& text, const ZXSpanStyle& style,
                       std::function<void()> on_click);
  void ZXImageSpan(const ZXValue<zxui::Drawable>& drawable, const ZXValue<ZXDSize>& size,
                   const ZXValue<zxui::ImageSpanAlign>& align);
  void ZXImageSpan(const ZXValue<zxui::Drawable>& drawable,
                   const ZXValue<zxui::ImageSpanAlign>& align);

 private:
  using Step = std::function<void(zxui::AnnotatedStringBuilder&)>;

  // Has the string made anew when a source changes.
  void Follow(const ZXValueBase& source);
  void Follow(const zxui::TextStyle& style);
  void PushBuilder(Step step);
  void Enclose(Step open, const std::function<void()>& content);
  zxui::AnnotatedString Replay() const;

  std::vector<ZXObservableObject> sources_;
  std::vector<Step> steps_;
  std::optional<ZXMutableValue<zxui::AnnotatedString>> value_;
};

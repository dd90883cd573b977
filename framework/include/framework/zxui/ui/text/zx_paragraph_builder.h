#pragma once

#include <memory>
#include <string>

#include "framework/zxui/foundation/graphics/text/zx_paragraph.h"
#include "framework/zxui/foundation/graphics/text/zx_span_style.h"

namespace zxui {

// Collects styled text for a paragraph.
class ParagraphBuilder {
 public:
  virtual ~ParagraphBuilder() = default;

  // The style of the text that is added until the matching `Pop`.
  virtual void PushStyle(const SpanStyle& style) = 0;
  virtual void Pop() = 0;
  virtual void AddText(const std::string& text) = 0;
  virtual std::unique_ptr<Paragraph> Build() = 0;
};

// Builds paragraphs of one line in one style. It takes no further text or styles.
class SingleLineParagraphBuilderImpl final : public ParagraphBuilder {
 public:
  SingleLineParagraphBuilderImpl(std::string text, const SpanStyle& style);

  void PushStyle(const SpanStyle& style) override;
  void Pop() override;
  void AddText(const std::string& text) override;
  std::unique_ptr<Paragraph> Build() override;

 private:
  std::string text_;
  SpanStyle style_;
};

}  // namespace zxui

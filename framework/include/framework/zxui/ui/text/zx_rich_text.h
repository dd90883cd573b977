#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "framework/zxui/foundation/view/zx_concrete_view.h"
#include "framework/zxui/ui/builder/zx_modifier.h"
#include "framework/zxui/ui/text/zx_annotated_string_builder.h"

namespace zxui {

// The modifier of `ZXRichText`. Its look comes from the spans, not from here.
class RichTextModifier : public ModifierT<RichTextModifier> {
 public:
  KELMAR_MODIFIER_HOST(RichTextModifier);

  using ModifierT::Clickable;
  // With false, the links are dead and the mouse passes through.
  RichTextModifier Clickable(const ZXValue<bool>& clickable) &&;
  // The Qt platform ignores these two.
  RichTextModifier MaxLines(const ZXValue<unsigned>& lines) &&;
  RichTextModifier Overflow(const ZXValue<TextOverflow>& overflow) &&;
};

// The view of `ZXRichText`. The widget knows its links by number; their functions stay here.
class RichText : public LeafConcreteView {
 public:
  // Keeps `builder`, which may be null, alive.
  RichText(const ZXValue<AnnotatedString>& value, std::unique_ptr<ZXAnnotatedStringBuilder> builder,
           RichTextModifier&& modifier, ZXEnvironmentObject environment);

 protected:
  void OnCreate() override;
  bool PerformUpdateProperty(const std::string& name, const Variant& value) override;

 private:
  // A copy of `spans` with a new id in place of each click function.
  VariantArray FillSpans(VariantArray spans);
  void OnClickableSpanClick(const Variant& event);

  ZXValue<AnnotatedString> value_;
  const std::unique_ptr<ZXAnnotatedStringBuilder> builder_;
  std::map<uint32_t, std::function<void()>> click_functions_;
  uint32_t next_span_id_ = 1;
};

}  // namespace zxui

// Shows styled text with links and inline images, wrapped to the width that it is given. It does
// not inherit the environment's `TextStyle`.
zxui::View& ZXRichText(const ZXValue<zxui::AnnotatedString>& value,
                       zxui::RichTextModifier&& modifier = {},
                       ZXEnvironmentObject environment = {});
zxui::View& ZXRichText(std::unique_ptr<ZXAnnotatedStringBuilder> builder,
                       zxui::RichTextModifier&& modifier = {},
                       ZXEnvironmentObject environment = {});

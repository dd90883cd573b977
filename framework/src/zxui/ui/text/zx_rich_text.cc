/*
 * Shows annotated text in a concrete view and keeps its click functions on this side. Each update
 * of the text goes through PerformUpdateProperty(), which swaps the functions in the spans for
 * numeric ids before the base class gets them. A click event brings an id back, and
 * OnClickableSpanClick() looks up the function to run.
 */
#include "framework/zxui/ui/text/zx_rich_text.h"

#include <utility>

#include "base/log.h"

namespace zxui {
namespace {

constexpr char kRichText[] = "rich_text";

}  // namespace

KELMAR_DEFINE_MODIFIER_HOST(RichTextModifier);

RichTextModifier RichTextModifier::Clickable(const ZXValue<bool>& clickable) && {
  return ThenProperty("clickable", clickable);
}

RichTextModifier RichTextModifier::MaxLines(const ZXValue<unsigned>& lines) && {
  // Marked as affecting measure, since the number of lines changes the height.
  return ThenProperty("max_lines", lines, ModifierElement::kPropertyAffectsMeasure);
}

RichTextModifier RichTextModifier::Overflow(const ZXValue<TextOverflow>& overflow) && {
  return ThenProperty("overflow", overflow, ModifierElement::kPropertyAffectsMeasure);
}

// Owns the builder, if there is one, because the observers that refresh `value` belong to it.
RichText::RichText(const ZXValue<AnnotatedString>& value,
                   std::unique_ptr<ZXAnnotatedStringBuilder> builder, RichTextModifier&& modifier,
                   ZXEnvironmentObject environment)
    : LeafConcreteView("system.rich_text", std::move(modifier), std::move(environment),
                       ConcreteViewFlags::kPointerInput),
      value_(value),
      builder_(std::move(builder)) {}

void RichText::OnCreate() {
  // Whatever is bound by then would reach the widget as it is, click functions and all.
  LeafConcreteView::OnCreate();
  SetProperty(kRichText, std::move(value_));
  // Sends the text present at creation through the same conversion as later updates; a null value
  // is left out.
  if (const Variant& spans = GetProperty(kRichText).Value(); !spans.IsNull()) {
    PerformUpdateProperty(kRichText, spans);
  }
  OnEvent(ViewEvent::kSpanClicked, [this](View*, const Variant* params, Variant*) {
    if (params) OnClickableSpanClick(*params);
  });
}

bool RichText::PerformUpdateProperty(const std::string& name, const Variant& value) {
  if (name != kRichText) return LeafConcreteView::PerformUpdateProperty(name, value);
  // Functions of the former text go, but ids keep counting up. If the old spans had 4 and 5, the
  // new ones start at 6, and a late click on 5 finds nothing instead of a wrong function.
  click_functions_.clear();
  return LeafConcreteView::PerformUpdateProperty(
      name, VariantMap{{"spans", FillSpans(value.Get("spans").AsArray())}});
}

// Works on its own copy of the array and descends into children, so nested clickable spans get ids
// too. A clickable span without a function gets no id.
VariantArray RichText::FillSpans(VariantArray spans) {
  for (Variant& span : spans) {
    if (span.Get("type").AsEnum<SpanKind>() == SpanKind::ClickableSpan && span.Has("on_click")) {
      const uint32_t id = next_span_id_++;
      click_functions_[id] = ZXFromVariant<std::function<void()>>(span.Get("on_click"));
      span.Remove("on_click");
      span.Set("id", id);
    }
    if (span.Has("children")) span.Set("children", FillSpans(span.Get("children").AsArray()));
  }
  return spans;
}

void RichText::OnClickableSpanClick(const Variant& event) {
  const auto entry = click_functions_.find(event.GetUint32("span_id"));
  // An unknown id is logged, whereas a known one with an empty function is passed over silently.
  if (entry == click_functions_.end()) {
    KLOG(kError) << "unknown span: " << event.ToString();
  } else if (const std::function<void()> on_click = entry->second) {
    // A copy, since a function that changes the text replaces itself.
    on_click();
  }
}

}  // namespace zxui

using namespace zxui;

View& ZXRichText(const ZXValue<AnnotatedString>& value, RichTextModifier&& modifier,
                 ZXEnvironmentObject environment) {
  return ZXMake<RichText>(value, nullptr, std::move(modifier), std::move(environment));
}

View& ZXRichText(std::unique_ptr<ZXAnnotatedStringBuilder> builder, RichTextModifier&& modifier,
                 ZXEnvironmentObject environment) {
  // The value has to be taken before the builder is moved into the view. Without a builder the
  // text is an empty constant.
  const ZXValue<AnnotatedString> value = builder ? builder->Get() : AnnotatedString();
  return ZXMake<RichText>(value, std::move(builder), std::move(modifier), std::move(environment));
}

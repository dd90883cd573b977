/*
 * Pairs a test on a value with the content to build when the test passes. ZXCase and ZXDefault put
 * a matcher into a builder's context, and Then combines it with a content function into a
 * ZXConditionalContent. Then copies the matcher, so one builder can serve several contents.
 */
#include "framework/zxui/foundation/reactive/zx_conditional_content.h"

#include <algorithm>
#include <utility>

namespace {

struct ZXConditionalContentBuilderContext final : ZXContext {
  ZXConditionalContent::Matcher matcher;
  bool is_default = false;
};

using Context = ZXConditionalContentBuilderContext;

}  // namespace

ZXConditionalContent::ZXConditionalContent(Matcher matcher, Content content, bool is_default)
    : matcher_(std::move(matcher)), content_(std::move(content)), is_default_(is_default) {}

bool ZXConditionalContent::Matches(const Variant& value) const {
  return matcher_ && matcher_(value);
}

void ZXConditionalContent::Construct(const Variant& value) const {
  // The local copy keeps the function alive while it runs, even if the call replaces or destroys
  // this object.
  if (const Content content = content_) content(value);
}

ZXConditionalContentBuilder::ZXConditionalContentBuilder(ZXConditionalContent::Matcher matcher)
    : ZXContextObject(new Context) {
  GetContext<Context>()->matcher = std::move(matcher);
}

ZXConditionalContentBuilder& ZXConditionalContentBuilder::MarkAsDefault() {
  if (Context* context = GetContext<Context>()) context->is_default = true;
  return *this;
}

ZXConditionalContent ZXConditionalContentBuilder::Then(
    ZXConditionalContent::Content content) const {
  const Context* context = GetContext<Context>();
  // A builder without a context yields content that has no matcher and so matches nothing.
  if (!context) return {nullptr, std::move(content), false};
  return {context->matcher, std::move(content), context->is_default};
}

ZXConditionalContent ZXConditionalContentBuilder::Then(std::function<void()> content) const {
  return Then([content = std::move(content)](const Variant& /*value*/) {
    // The wrapping lambda is itself never empty, so an empty function has to be caught here, when
    // the content is built.
    if (content) content();
  });
}

ZXConditionalContentBuilder ZXCase(Variant value) {
  return ZXConditionalContentBuilder(
      [value = std::move(value)](const Variant& candidate) { return candidate == value; });
}

ZXConditionalContentBuilder ZXCase(std::vector<Variant>&& values) {
  return ZXConditionalContentBuilder([values = std::move(values)](const Variant& candidate) {
    return std::ranges::find(values, candidate) != values.end();
  });
}

ZXConditionalContentBuilder ZXCase(std::initializer_list<Variant> values) {
  return ZXCase(std::vector<Variant>(values));
}

ZXConditionalContentBuilder ZXDefault() {
  // The matcher accepts any value, so only the flag tells a default from a case.
  ZXConditionalContentBuilder builder([](const Variant& /*candidate*/) { return true; });
  builder.MarkAsDefault();
  return builder;
}

#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "base/variant.h"
#include "framework/zxui/foundation/reactive/zx_context_object.h"

// One branch of a `ZXWhen`: `ZXCase(1).Then([] { ... })` or `ZXDefault().Then([] { ... })`. The
// first branch that matches the value is shown; for a null value, the first default branch.
class ZXConditionalContent {
 public:
  using Matcher = std::function<bool(const Variant&)>;
  using Content = std::function<void(const Variant&)>;

  ZXConditionalContent(Matcher matcher, Content content, bool is_default);

  bool Matches(const Variant& value) const;
  bool IsDefault() const { return is_default_; }
  // Builds the views of the branch. The content may destroy this object.
  void Construct(const Variant& value) const;

 private:
  Matcher matcher_;
  Content content_;
  bool is_default_;
};

// A branch that still lacks its content.
class ZXConditionalContentBuilder : private ZXContextObject {
 public:
  explicit ZXConditionalContentBuilder(ZXConditionalContent::Matcher matcher);

  // Makes the branch the one for a null value too.
  ZXConditionalContentBuilder& MarkAsDefault();

  // The content may take the value that selected it.
  ZXConditionalContent Then(ZXConditionalContent::Content content) const;
  ZXConditionalContent Then(std::function<void()> content) const;
};

// A branch for one value.
ZXConditionalContentBuilder ZXCase(Variant value);
// A branch for any of several values.
ZXConditionalContentBuilder ZXCase(std::vector<Variant>&& values);
ZXConditionalContentBuilder ZXCase(std::initializer_list<Variant> values);
// A branch for every value, so put it last.
ZXConditionalContentBuilder ZXDefault();

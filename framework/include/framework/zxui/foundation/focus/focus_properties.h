#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "base/variant.h"
#include "framework/zxui/foundation/focus/focus_requester.h"
#include "framework/zxui/foundation/focus/focus_state.h"

namespace zxui {

// Chooses where focus goes when it enters or leaves a target in a direction.
using FocusRequesterBlock = std::function<std::shared_ptr<FocusRequester>(FocusDirection)>;

// Lets all copies of a record share one callback.
struct FocusRequesterBlockHolder {
  FocusRequesterBlock block;
};

// How one focus target takes part in focus handling. A destination that is not set, or whose
// requester is gone, reads as FocusRequester::Default(): the record keeps no requester alive.
class FocusProperties {
 public:
  // A record with nothing set.
  static const FocusProperties DefaultFocusProperties;

  FocusProperties();
  FocusProperties(const FocusProperties&) = default;
  FocusProperties& operator=(const FocusProperties&) = default;
  virtual ~FocusProperties();

  static FocusProperties From(const Variant& map);
  Variant ToVariant() const { return map_; }
  FocusProperties Clone() const { return *this; }

  // `other`, with every entry that this record sets written over it.
  FocusProperties Override(const FocusProperties& other) const;

  // True by default. A target that cannot focus hands requests on to the targets inside it.
  bool CanFocus() const;
  FocusProperties& SetCanFocus(bool can_focus);

  // False by default. Moves pass over such a target, but not over its children.
  bool SkipTraversal() const;
  FocusProperties& SetSkipTraversal(bool skip);

  // Where focus goes when it moves from this target in a direction.
  std::shared_ptr<FocusRequester> Next() const;
  std::shared_ptr<FocusRequester> Previous() const;
  std::shared_ptr<FocusRequester> Left() const;
  std::shared_ptr<FocusRequester> Right() const;
  std::shared_ptr<FocusRequester> UP() const;
  std::shared_ptr<FocusRequester> Down() const;
  FocusProperties& SetNext(const std::shared_ptr<FocusRequester>& requester);
  FocusProperties& SetPrevious(const std::shared_ptr<FocusRequester>& requester);
  FocusProperties& SetLeft(const std::shared_ptr<FocusRequester>& requester);
  FocusProperties& SetRight(const std::shared_ptr<FocusRequester>& requester);
  FocusProperties& SetUp(const std::shared_ptr<FocusRequester>& requester);
  FocusProperties& SetDown(const std::shared_ptr<FocusRequester>& requester);

  // Where focus goes when it enters or leaves the targets inside this one. Never null.
  std::shared_ptr<FocusRequester> Enter(FocusDirection direction) const;
  std::shared_ptr<FocusRequester> Exit(FocusDirection direction) const;
  FocusProperties& SetEnter(const FocusRequesterBlock& block);
  FocusProperties& SetExit(const FocusRequesterBlock& block);

 private:
  explicit FocusProperties(Variant map);

  std::shared_ptr<FocusRequester> GetRequester(std::string_view key) const;
  FocusProperties& SaveRequester(std::string_view key,
                                 const std::shared_ptr<FocusRequester>& requester);
  std::shared_ptr<FocusRequester> RunBlock(std::string_view key, FocusDirection direction) const;
  FocusProperties& SaveBlock(std::string_view key, const FocusRequesterBlock& block);

  Variant map_;
};

}  // namespace zxui

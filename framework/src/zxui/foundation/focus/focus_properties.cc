#include "framework/zxui/foundation/focus/focus_properties.h"

#include <utility>

namespace zxui {
namespace {

using Requester = std::shared_ptr<FocusRequester>;

constexpr std::string_view kCanFocus = "canFocus";
constexpr std::string_view kSkipTraversal = "skipTraversal";
constexpr std::string_view kNext = "next";
constexpr std::string_view kPrevious = "previous";
constexpr std::string_view kLeft = "left";
constexpr std::string_view kRight = "right";
constexpr std::string_view kUp = "up";
constexpr std::string_view kDown = "down";
constexpr std::string_view kEnter = "enter";
constexpr std::string_view kExit = "exit";

}  // namespace

const FocusProperties FocusProperties::DefaultFocusProperties;

FocusProperties::FocusProperties() : map_(VariantType::kMap) {}

FocusProperties::FocusProperties(Variant map) : map_(std::move(map)) {}

FocusProperties::~FocusProperties() = default;

FocusProperties FocusProperties::From(const Variant& map) {
  return map.IsMap() ? FocusProperties(map) : FocusProperties();
}

FocusProperties FocusProperties::Override(const FocusProperties& other) const {
  FocusProperties result = other;
  for (const auto& [key, value] : map_.AsMap()) result.map_.Set(key, value);
  return result;
}

bool FocusProperties::CanFocus() const { return map_.GetBoolean(kCanFocus, true); }

FocusProperties& FocusProperties::SetCanFocus(bool can_focus) {
  map_.Set(kCanFocus, can_focus);
  return *this;
}

bool FocusProperties::SkipTraversal() const { return map_.GetBoolean(kSkipTraversal, false); }

FocusProperties& FocusProperties::SetSkipTraversal(bool skip) {
  map_.Set(kSkipTraversal, skip);
  return *this;
}

Requester FocusProperties::Next() const { return GetRequester(kNext); }
Requester FocusProperties::Previous() const { return GetRequester(kPrevious); }
Requester FocusProperties::Left() const { return GetRequester(kLeft); }
Requester FocusProperties::Right() const { return GetRequester(kRight); }
Requester FocusProperties::UP() const { return GetRequester(kUp); }
Requester FocusProperties::Down() const { return GetRequester(kDown); }

FocusProperties& FocusProperties::SetNext(const Requester& requester) {
  return SaveRequester(kNext, requester);
}

FocusProperties& FocusProperties::SetPrevious(const Requester& requester) {
  return SaveRequester(kPrevious, requester);
}

FocusProperties& FocusProperties::SetLeft(const Requester& requester) {
  return SaveRequester(kLeft, requester);
}

FocusProperties& FocusProperties::SetRight(const Requester& requester) {
  return SaveRequester(kRight, requester);
}

FocusProperties& FocusProperties::SetUp(const Requester& requester) {
  return SaveRequester(kUp, requester);
}

FocusProperties& FocusProperties::SetDown(const Requester& requester) {
  return SaveRequester(kDown, requester);
}

Requester FocusProperties::Enter(FocusDirection direction) const {
  return RunBlock(kEnter, direction);
}

FocusProperties& FocusProperties::SetEnter(const FocusRequesterBlock& block) {
  return SaveBlock(kEnter, block);
}

Requester FocusProperties::Exit(FocusDirection direction) const {
  return RunBlock(kExit, direction);
}

FocusProperties& FocusProperties::SetExit(const FocusRequesterBlock& block) {
  return SaveBlock(kExit, block);
}

Requester FocusProperties::GetRequester(std::string_view key) const {
  const auto requester = std::static_pointer_cast<FocusRequester>(map_.Get(key).AsAnyWeak().lock());
  return requester ? requester : FocusRequester::Default();
}

FocusProperties& FocusProperties::SaveRequester(std::string_view key, const Requester& requester) {
  map_.Set(key, std::weak_ptr<FocusRequester>(requester));
  return *this;
}

Requester FocusProperties::RunBlock(std::string_view key, FocusDirection direction) const {
  const auto holder = map_.Get(key).AsShared<FocusRequesterBlockHolder>();
  const Requester requester = holder && holder->block ? holder->block(direction) : nullptr;
  return requester ? requester : FocusRequester::Default();
}

FocusProperties& FocusProperties::SaveBlock(std::string_view key,
                                            const FocusRequesterBlock& block) {
  map_.Set(key, std::make_shared<FocusRequesterBlockHolder>(FocusRequesterBlockHolder{block}));
  return *this;
}

}  // namespace zxui

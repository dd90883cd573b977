/*
 * Tracks which window insets have been consumed on the way down the tree. A provider takes the
 * insets consumed above it from a modifier local, joins them with its own and publishes the union
 * to what lies below. Changes from either side meet in UpdateInsets. The padding element lays out
 * whatever part of its insets is still unconsumed, and two further elements merely report consumed
 * or root insets to a callback.
 */
#include "framework/zxui/foundation/modifier/sizing/zx_window_insets_elements.h"

#include <utility>

#include "framework/zxui/foundation/view/zx_view_tree_owner.h"
#include "zxui/foundation/modifier/sizing/zx_measure_steps.h"

namespace zxui {
namespace {

constexpr uint64_t kConsumesInsets =
    ModifierElement::kModifierLocalProvider | ModifierElement::kModifierLocalConsumer;

}  // namespace

const ModifierLocal<ZXValue<Insets>> kConsumedWindowInsetsLocal;

WindowInsetsModifier::WindowInsetsModifier(ZXValue<Insets> own)
    : SimpleModifierLocalProvider(&kConsumedWindowInsetsLocal), own_(std::move(own)) {
  own_.AsObserver([this](const Insets&) { UpdateInsets(); });
}

void WindowInsetsModifier::OnModifierLocalsUpdated(ModifierLocalScope& scope) {
  if (const auto consumed = scope.Get(kConsumedWindowInsetsLocal)) {
    incoming_source_ = *consumed;
    incoming_source_.AsObserver([this](const Insets& insets) { SetIncoming(insets); }, true);
    return;
  }
  incoming_source_ = {};
  // Mounted with no provider above: nothing has been consumed yet, so only this element's own
  // insets are published.
  if (scope.GetLayoutNode()) return SetIncoming(Insets::None());
  // The tree may be on its way out, and what follows must not hear of it: the next mount
  // publishes afresh.
  incoming_ = Insets::None();
  OnUpdateInsets(own_.SnapshotValue(), incoming_);
}

std::shared_ptr<ZXValue<Insets>> WindowInsetsModifier::Provide() {
  return std::make_shared<ZXValue<Insets>>(published_.AsValue());
}

void WindowInsetsModifier::SetIncoming(const Insets& incoming) {
  incoming_ = incoming;
  UpdateInsets();
}

void WindowInsetsModifier::UpdateInsets() {
  const Insets own = own_.SnapshotValue();
  OnUpdateInsets(own, incoming_);
  // Last, because it reaches client callbacks, which may free this element.
  published_.SetIfNotEqual(incoming_.Union(own));
}

ConsumeWindowInsetsModifierElement::ConsumeWindowInsetsModifierElement(ZXValue<Insets> insets)
    : ModifierElement(kPlainElement, kConsumesInsets, "consume_insets",
                      insets.observable().Clone()),
      WindowInsetsModifier(std::move(insets)) {
  UpdateInsets();
}

WindowInsetsPaddingModifierElement::WindowInsetsPaddingModifierElement(ZXValue<Insets> target)
    : LayoutModifierElement(kConsumesInsets, "unconsumed_insets", ZXObservableObject()),
      WindowInsetsModifier(std::move(target)) {
  // The property is attached here because padding_ does not exist yet while the base classes are
  // being constructed.
  property() = padding_.observable().Clone();
  // The first update must wait for this constructor: called from the WindowInsetsModifier
  // constructor, it would not reach the OnUpdateInsets override, which writes padding_.
  UpdateInsets();
}

void WindowInsetsPaddingModifierElement::OnUpdateInsets(const Insets& own, const Insets& incoming) {
  padding_.SetIfNotEqual(own.Exclude(incoming));
}

MeasureResult WindowInsetsPaddingModifierElement::Measure(Measurable* measurable,
                                                          const Constraints& incoming) {
  return MeasurePadded(measurable, incoming, padding_.SnapshotValue().ToPadding());
}

OnConsumedInsetsModifierElement::OnConsumedInsetsModifierElement(
    std::function<void(const Insets&)> callback)
    : ModifierElement(kPlainElement, kModifierLocalConsumer), callback_(std::move(callback)) {}

void OnConsumedInsetsModifierElement::OnModifierLocalsUpdated(ModifierLocalScope& scope) {
  if (const auto consumed = scope.Get(kConsumedWindowInsetsLocal)) {
    observed_ = *consumed;
    observed_.AsObserver([this](const Insets& insets) { Report(insets); }, true);
  } else {
    // Dropping the old source keeps a provider that is no longer above from being held here.
    observed_ = {};
  }
}

void OnConsumedInsetsModifierElement::Report(const Insets& insets) {
  // Stores the new insets before comparing, so a repeated value is swallowed and a callback that
  // leads back here already meets the updated state.
  if (std::exchange(last_insets_, insets) == insets) return;
  // Calls a copy, since the callback may free this element and with it callback_.
  if (const auto callback = callback_) callback(insets);
}

RootWindowInsetsModifierElement::RootWindowInsetsModifierElement(
    const std::shared_ptr<ViewTreeOwner>& owner, std::function<void(const WindowInsets&)> callback)
    : ModifierElement(kPlainElement, kNoFlags) {
  // Lacking an owner or a callback, the element stays inert and observes nothing.
  if (!owner || !callback) return;
  root_insets_ = owner->GetWindowInsets();
  root_insets_.AsObserver(std::move(callback), true);
}

}  // namespace zxui

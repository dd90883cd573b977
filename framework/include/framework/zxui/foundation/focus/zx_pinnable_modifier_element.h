#pragma once

#include <functional>
#include <memory>

#include "framework/zxui/foundation/focus/zx_pinnable.h"
#include "framework/zxui/foundation/modifier/zx_modifier_element.h"
#include "framework/zxui/foundation/modifier/zx_modifier_local.h"

namespace zxui {

using PinnableReceiver = std::function<void(std::shared_ptr<Pinnable>)>;

// Offers a lazy item's Pinnable to everything inside the item.
class PinnableContainerModifierElement final : public ModifierElement,
                                               public SimpleModifierLocalProvider<Pinnable> {
 public:
  static const ModifierLocal<Pinnable> pinnable_container_key;

  explicit PinnableContainerModifierElement(std::shared_ptr<Pinnable> pinnable);

  std::shared_ptr<Pinnable> Provide() override { return pinnable_; }

 private:
  const std::shared_ptr<Pinnable> pinnable_;
};

// Hands the nearest Pinnable on offer, or null, to a callback whenever that may have changed.
class PinnableContainerFetcherModifierElement final : public ModifierElement,
                                                      public ModifierLocalConsumer {
 public:
  explicit PinnableContainerFetcherModifierElement(PinnableReceiver callback);

  void OnModifierLocalsUpdated(ModifierLocalScope& scope) override;

 private:
  const PinnableReceiver callback_;
};

}  // namespace zxui

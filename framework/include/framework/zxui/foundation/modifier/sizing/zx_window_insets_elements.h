#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "framework/zxui/foundation/modifier/zx_layout_modifier_element.h"
#include "framework/zxui/foundation/modifier/zx_modifier_local.h"
#include "framework/zxui/foundation/modifier/zx_window_insets.h"

namespace zxui {

class ViewTreeOwner;

// The insets that the elements further out have dealt with; null when there are no such elements.
extern const ModifierLocal<ZXValue<Insets>> kConsumedWindowInsetsLocal;

// The base of the elements that consume insets: everything inside one sees the union of its own
// insets and those consumed further out.
class WindowInsetsModifier : public ModifierLocalConsumer,
                             public SimpleModifierLocalProvider<ZXValue<Insets>> {
 public:
  void OnModifierLocalsUpdated(ModifierLocalScope& scope) override;
  std::shared_ptr<ZXValue<Insets>> Provide() override;

 protected:
  // The constructor of the derived class must call UpdateInsets().
  explicit WindowInsetsModifier(ZXValue<Insets> own);

  void UpdateInsets();
  // Either of the two has changed.
  virtual void OnUpdateInsets(const Insets& /*own*/, const Insets& /*incoming*/) {}

 private:
  void SetIncoming(const Insets& incoming);

  ZXValue<Insets> own_;
  ZXValue<Insets> incoming_source_;
  Insets incoming_;
  ZXMutableValue<Insets> published_;
};

// Consumes insets without padding for them.
class ConsumeWindowInsetsModifierElement final : public ModifierElement,
                                                 public WindowInsetsModifier {
 public:
  explicit ConsumeWindowInsetsModifierElement(ZXValue<Insets> insets);
};

// Consumes insets, and pads by as much of them as was not consumed further out.
class WindowInsetsPaddingModifierElement final : public LayoutModifierElement,
                                                 public WindowInsetsModifier {
 public:
  explicit WindowInsetsPaddingModifierElement(ZXValue<Insets> target);

  MeasureResult Measure(Measurable* measurable, const Constraints& incoming) override;

 private:
  void OnUpdateInsets(const Insets& own, const Insets& incoming) override;

  ZXMutableValue<Insets> padding_;
};

// Reports the insets consumed further out, once for each different value.
class OnConsumedInsetsModifierElement final : public ModifierElement, public ModifierLocalConsumer {
 public:
  explicit OnConsumedInsetsModifierElement(std::function<void(const Insets&)> callback);

  void OnModifierLocalsUpdated(ModifierLocalScope& scope) override;

 private:
  void Report(const Insets& insets);

  std::function<void(const Insets&)> callback_;
  std::optional<Insets> last_insets_;
  ZXValue<Insets> observed_;
};

// Reports the window insets of a tree, at once and on every change; with a null owner, never.
class RootWindowInsetsModifierElement final : public ModifierElement {
 public:
  RootWindowInsetsModifierElement(const std::shared_ptr<ViewTreeOwner>& owner,
                                  std::function<void(const WindowInsets&)> callback);

 private:
  ZXValue<WindowInsets> root_insets_;
};

}  // namespace zxui

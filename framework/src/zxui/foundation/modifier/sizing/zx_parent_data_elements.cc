/*
 * Makes the elements that carry parent data, a value under a name. The two free functions wrap
 * their arguments in a ParentDataElement, which embeds its own context and takes its memory from a
 * spare block; weight and measure priority have classes of their own.
 */
#include "framework/zxui/foundation/modifier/sizing/zx_parent_data_elements.h"

#include <cstddef>
#include <utility>

#include "zxui/foundation/modifier/zx_spare_block.h"

namespace zxui {

ParentDataModifierElement::ParentDataModifierElement(const char* name, ZXObservableObject&& value,
                                                     ModifierElementContext* context)
    : ModifierElement(kParentDataElement, name, std::move(value), context) {}

ParentDataModifierElement::ParentDataModifierElement(ModifierElementName name,
                                                     ZXObservableObject&& value,
                                                     ModifierElementContext* context)
    : ModifierElement(kParentDataElement, kNoFlags, std::move(name), std::move(value), context) {}

WeightModifierElement::WeightModifierElement(const char* name, ZXValue<double>&& weight)
    : ParentDataModifierElement(name, std::move(weight)) {}

MeasurePriorityModifierElement::MeasurePriorityModifierElement(const char* name,
                                                               ZXValue<int>&& priority)
    : ParentDataModifierElement(name, std::move(priority)) {}

namespace {

// Most parent data is given this way, one element to a value, and taken apart as soon as the view
// is made: the next view's element takes the block of the last.
class ParentDataElement final : private ZXEmbeddedContext<DefaultModifierElementContext>,
                                public ParentDataModifierElement {
 public:
  // The context is the first base, so it is constructed before the element that gets its address
  // and destroyed after it.
  ParentDataElement(const char* name, ZXObservableObject&& value)
      : ParentDataModifierElement(name, std::move(value), embedded_context()) {}
  ParentDataElement(ModifierElementName name, ZXObservableObject&& value)
      : ParentDataModifierElement(std::move(name), std::move(value), embedded_context()) {}

  static void* operator new(std::size_t size) {
    return internal::SpareBlock<ParentDataElement>::Take(size);
  }
  // Has to pair with operator new above, as the block goes back where it was taken from. A delete
  // through a ModifierElement pointer relies on a virtual destructor to get here with the right
  // size.
  static void operator delete(void* memory, std::size_t size) noexcept {
    internal::SpareBlock<ParentDataElement>::GiveBack(memory, size);
  }
};

}  // namespace

std::unique_ptr<ModifierElement> internal::MakeParentData(ModifierElementName name,
                                                          ZXObservableObject&& value) {
  // make_unique uses the class's own operator new, so this element goes through the spare block
  // too.
  return std::make_unique<ParentDataElement>(std::move(name), std::move(value));
}

}  // namespace zxui

std::unique_ptr<zxui::ModifierElement> ZXParentData(const char* name, ZXObservableObject&& value) {
  return std::make_unique<zxui::ParentDataElement>(name, std::move(value));
}

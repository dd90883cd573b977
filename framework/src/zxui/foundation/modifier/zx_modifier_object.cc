#include "framework/zxui/foundation/modifier/zx_modifier_object.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "zxui/foundation/modifier/zx_inspector_record.h"

namespace zxui {
namespace {

// Most chains fit, which saves growing the list call by call. Three slots fill the smallest block
// of the heap, which a fourth would take the next size up for.
constexpr size_t kTypicalChainLength = 3;

}  // namespace

ModifierObject::ModifierObject() = default;
ModifierObject::ModifierObject(ModifierObject&& other) noexcept = default;
ModifierObject& ModifierObject::operator=(ModifierObject&& other) noexcept = default;
ModifierObject::~ModifierObject() = default;

void ModifierObject::Then(std::unique_ptr<ModifierElement> element) {
  if (!element) return;
  elements_.reserve(kTypicalChainLength);
  elements_.push_back(std::move(element));
}

void ModifierObject::Then(ModifierElement* element) {
  Then(std::unique_ptr<ModifierElement>(element));
}

void ModifierObject::Then(ModifierObject&& other) {
  for (auto& element : std::exchange(other.elements_, {})) Then(std::move(element));
}

void ModifierObject::Reserve(size_t count) { elements_.reserve(count); }

void ModifierObject::ForEach(const std::function<void(ModifierElement*)>& visit) const {
  for (const auto& element : elements_) visit(element.get());
}

ModifierElement* ModifierObject::FirstOf(const Predicate& matches) const {
  for (const auto& element : elements_) {
    if (matches(element.get())) return element.get();
  }
  return nullptr;
}

ModifierObject::Elements ModifierObject::ObtainElements(const Predicate& matches) {
  // Which elements match, asked once each: a chain seldom has more than a mask holds, and those
  // beyond it are asked again.
  constexpr size_t kMaskBits = 64;
  uint64_t taken_mask = 0;
  size_t kept_count = 0;
  for (size_t index = 0; index < elements_.size(); ++index) {
    if (!matches(elements_[index].get())) {
      ++kept_count;
    } else if (index < kMaskBits) {
      taken_mask |= uint64_t{1} << index;
    }
  }
  if (kept_count == elements_.size()) return {};
  const auto is_taken = [&](size_t index) {
    return index < kMaskBits ? (taken_mask >> index & 1) != 0 : matches(elements_[index].get());
  };
  // The chain was grown for all its elements, and what stays is often a few of them that last as
  // long as the view: they move to a list of their own size, and the taken ones, which are soon
  // let go of, keep the grown one. That is one allocation, as the taken ones would need anyway.
  Elements kept;
  kept.reserve(kept_count);
  size_t taken = 0;
  for (size_t index = 0; index < elements_.size(); ++index) {
    if (kept.size() < kept_count && !is_taken(index)) {
      kept.push_back(std::move(elements_[index]));
    } else {
      if (taken != index) elements_[taken] = std::move(elements_[index]);
      ++taken;
    }
  }
  elements_.resize(taken);
  return std::exchange(elements_, std::move(kept));
}

// A little room is not worth a new list.
void ModifierObject::FitElements() {
  constexpr size_t kWorthGivingBack = 4;
  if (elements_.capacity() - elements_.size() >= kWorthGivingBack) elements_.shrink_to_fit();
}

void ModifierObject::PickElements(const std::function<bool(ModifierElement&)>& keep) {
  std::erase_if(elements_, [&](const auto& element) { return !keep(*element); });
}

void ModifierObject::Erase(const ModifierElement* element) {
  const auto found = std::ranges::find_if(
      elements_, [element](const auto& each) { return each.get() == element; });
  if (found != elements_.end()) elements_.erase(found);
}

ModifierObject::Elements::const_iterator ModifierObject::FindProperty(std::string_view name) const {
  return std::ranges::find_if(elements_, [name](const auto& element) {
    return element->type() == ModifierElement::kPropertyElement && element->name() == name;
  });
}

ZXObservableObject ModifierObject::GetProperty(std::string_view name,
                                               ZXObservableObject default_value) const {
  const auto found = FindProperty(name);
  if (found == elements_.end()) return default_value;
  return (*found)->property().Clone();
}

ZXObservableObject ModifierObject::RemoveProperty(std::string_view name,
                                                  ZXObservableObject default_value) {
  const auto found = FindProperty(name);
  if (found == elements_.end()) return default_value;
  ZXObservableObject value = (*found)->ObtainProperty();
  elements_.erase(found);
  return value;
}

std::unique_ptr<ModifierObject> ModifierObject::Clone() const {
  auto clone = std::make_unique<ModifierObject>();
  for (const auto& element : elements_) clone->Then(element->Clone());
  return clone;
}

Variant ModifierObject::GetInspectorInfo() const {
  VariantArray records;
  for (const auto& element : elements_) {
    records.push_back(ElementRecord(*element));
    records.back().Set("ref", reinterpret_cast<int64_t>(element.get()));
  }
  return records;
}

}  // namespace zxui

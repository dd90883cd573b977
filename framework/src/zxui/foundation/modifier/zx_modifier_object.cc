#include "framework/zxui/foundation/modifier/zx_modifier_object.h"

#include <algorithm>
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
  Elements obtained;
  // One pass: what stays closes up behind what is taken, in its order.
  auto kept = elements_.begin();
  for (auto& element : elements_) {
    if (matches(element.get())) {
      // Room for all that is left, once: growing one element at a time would allocate again and
      // again, and what is taken is soon let go of.
      if (obtained.empty()) obtained.reserve(elements_.size() - (&element - elements_.data()));
      obtained.push_back(std::move(element));
    } else {
      if (&*kept != &element) *kept = std::move(element);
      ++kept;
    }
  }
  elements_.erase(kept, elements_.end());
  return obtained;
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

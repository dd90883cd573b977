#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/zxui/foundation/modifier/zx_inspectable.h"
#include "framework/zxui/foundation/modifier/zx_modifier_element.h"

namespace zxui {

// The modifiers of a view: an ordered list that owns its elements, outermost first. Move-only; a
// list that was moved from is empty.
class ModifierObject : public Inspectable {
 public:
  using Elements = std::vector<std::unique_ptr<ModifierElement>>;
  using Predicate = std::function<bool(const ModifierElement*)>;

  ModifierObject();
  ModifierObject(ModifierObject&& other) noexcept;
  ModifierObject& operator=(ModifierObject&& other) noexcept;
  ~ModifierObject() override;

  const Elements& elements() const { return elements_; }

  // Appends `element` and takes ownership of it; null is ignored.
  void Then(std::unique_ptr<ModifierElement> element);
  void Then(ModifierElement* element);
  // Appends all elements of `other`, leaving it empty.
  void Then(ModifierObject&& other);
  // Makes room for `count` elements in all, so that a chain known to grow long grows at once.
  void Reserve(size_t count);

  void ForEach(const std::function<void(ModifierElement*)>& visit) const;
  // The first match, or null.
  ModifierElement* FirstOf(const Predicate& matches) const;
  // Moves the matching elements out; both they and the rest keep their order.
  Elements ObtainElements(const Predicate& matches);
  // Keeps only the matching elements.
  void PickElements(const std::function<bool(ModifierElement&)>& keep);
  // Gives back the room of a chain that was reserved for well more elements than it holds, as it
  // will hold them as long as its view lives.
  void FitElements();
  // Drops `element`, if it is one of these; the rest keep their order.
  void Erase(const ModifierElement* element);

  // A new handle on the value of the first property element called `name`, else `default_value`.
  ZXObservableObject GetProperty(std::string_view name,
                                 ZXObservableObject default_value = ZXObservableObject()) const;
  // The same, and removes that element.
  ZXObservableObject RemoveProperty(std::string_view name,
                                    ZXObservableObject default_value = ZXObservableObject());

  // A copy of the property elements; each other element logs an error and is left out.
  std::unique_ptr<ModifierObject> Clone() const;

  Variant GetInspectorInfo() const override;

 private:
  Elements::const_iterator FindProperty(std::string_view name) const;

  Elements elements_;
};

}  // namespace zxui

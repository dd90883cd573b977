#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "framework/zxui/foundation/reactive/zx_context_object.h"
#include "framework/zxui/foundation/reactive/zx_observable_object.h"

namespace zxui {

class ModifierElementContext;

// The name of an element. A program gives its elements a few dozen names, each to many elements:
// the first thousand or so names are kept once, for as long as the program runs, and any beyond
// those by each element that bears one. Any thread.
class ModifierElementName {
 public:
  ModifierElementName() = default;
  explicit ModifierElementName(std::string_view name);
  // A shared name is copied as its address, in line, as most names are.
  ModifierElementName(const ModifierElementName& other) : bits_(other.bits_) {
    if (bits_ & kOwn) CopyOwn();
  }
  ModifierElementName& operator=(const ModifierElementName& other) {
    if (this != &other) *this = ModifierElementName(other);
    return *this;
  }
  ModifierElementName(ModifierElementName&& other) noexcept
      : bits_(std::exchange(other.bits_, 0)) {}
  ModifierElementName& operator=(ModifierElementName&& other) noexcept {
    if (this == &other) return *this;
    if (bits_ & kOwn) DeleteOwn();
    bits_ = std::exchange(other.bits_, 0);
    return *this;
  }
  ~ModifierElementName() {
    if (bits_ & kOwn) DeleteOwn();
  }

  // Empty for a default name.
  const std::string& str() const;

 private:
  // Marks a name that this one keeps for itself, rather than a shared one.
  static constexpr uintptr_t kOwn = 1;

  const std::string* text() const { return reinterpret_cast<const std::string*>(bits_ & ~kOwn); }
  void DeleteOwn();
  // Replaces the text that this name shares with its source by a copy of its own.
  void CopyOwn();

  // The address of the text, with kOwn; 0 for an empty name.
  uintptr_t bits_ = 0;
};

// One link of a modifier chain. Its type decides which node the view makes of it, its flags name
// the further interfaces it implements, and its property is the observable value that drives it.
class ModifierElement : public ZXContextObject {
 public:
  enum Type : uint32_t {
    // Makes no node of the layout chain; works through its flags alone.
    kPlainElement = 0,
    // A named value for the view itself: a PropertyModifierElement.
    kPropertyElement = 1,
    // Must be a LayoutModifierElement, a LayerModifierElement and a DrawModifierElement.
    kLayoutElement = 2,
    kLayerElement = 3,
    kDrawElement = 4,
    // A named value for the parent's layout.
    kParentDataElement = 5,
    kSemanticsElement = 6,
    kFocusEventElement = 7,
    kFocusPropertiesElement = 8,
    kFocusRequesterElement = 9,
    kKeyInputEventElement = 10,
  };

  // The flags take 64 bits; those above these are free for derived elements.
  enum Flag : uint64_t {
    kNoFlags = 0,
    // The element is a ModifierLocalProvider.
    kModifierLocalProvider = 1 << 0,
    // The element is a ModifierLocalConsumer.
    kModifierLocalConsumer = 1 << 1,
    // The element is a ModifierTreeNodeElement.
    kModifierTreeNode = 1 << 2,
    // Layout elements: a new value places the view again without measuring it.
    kPlaceOnlyOnChange = 1 << 3,
    // Layout elements: the view's content is drawn into a render layer of its own.
    kContentLayer = 1 << 4,
    // The element is a LayoutAwareModifierElement.
    kLayoutAware = 1 << 5,
    // The element is a PositionInRootAwareElement.
    kPositionInRootAware = 1 << 6,
    // The element is a ViewRootPositionOnScreenAwareElement.
    kPositionOnScreenAware = 1 << 7,
    // Property elements: a new value measures the view again.
    kPropertyAffectsMeasure = 1 << 16,
    // Property elements: a new value draws the view again.
    kPropertyAffectsDraw = 1 << 17,
  };

  // All constructors take ownership of `context`; null stands for a default one.
  explicit ModifierElement(ModifierElementContext* context);
  ModifierElement(Type type, std::string_view name, ZXObservableObject&& property,
                  ModifierElementContext* context = nullptr);
  ModifierElement(Type type, uint64_t flags, std::string_view name, ZXObservableObject&& property,
                  ModifierElementContext* context = nullptr);
  // With a name that the caller keeps, as a kind of element keeps the one that all its elements
  // bear: copying a shared name takes no look-up.
  ModifierElement(Type type, uint64_t flags, ModifierElementName name,
                  ZXObservableObject&& property, ModifierElementContext* context = nullptr);
  // For an element that no value drives: its property is a constant null.
  ModifierElement(Type type, uint64_t flags, std::string_view name = {},
                  ModifierElementContext* context = nullptr);
  ~ModifierElement() override;

  Type type() const;
  // Whether the element is an instance of the class that its type names; only those classes make
  // it so, which lets a view take the element as that class without asking the run-time type.
  bool IsOfItsTypeClass() const;
  uint64_t flags() const;
  // Whether every bit of `flags` is set.
  bool HasFlag(uint64_t flags) const;
  const std::string& name() const;
  // The name as the element keeps it, which a copy shares rather than copies.
  const ModifierElementName& kept_name() const;

  // The layout node subscribes through this handle for layout, layer and draw elements, so such an
  // element observes a Clone() of it.
  ZXObservableObject& property();
  const ZXObservableObject& property() const;
  // Moves the property out, leaving a handle without an observable.
  ZXObservableObject ObtainProperty();
  // Whether the property is a constant, or there is none, and so never changes. Unlike reading the
  // property, this does not make one that the element keeps in a form of its own.
  bool IsPropertyStateless() const;
  // Subscribes to the changes of a property that is not stateless, in place of the earlier
  // callback; UnObserveProperty ends it. Unlike reading the property, this does not make one that
  // the element keeps in a form of its own, and `observer` may then be given the value that the
  // property is made of.
  void ObserveProperty(ZXObservableObject::Observer observer);
  // Ends the property's subscription, if it has one.
  void UnObserveProperty();

  // Only property elements can be cloned; any other logs an error and gives null.
  std::unique_ptr<ModifierElement> Clone() const;

 protected:
  // The context, as the class that was given to the constructor.
  template <typename Context = ModifierElementContext>
  Context* element_context() const {
    return static_cast<Context*>(base_context());
  }

  // For an element that keeps its constant value in fields of its own: its property is made of
  // DeferredPropertyValue() when it is first read, and takes no heap until then.
  void DeferProperty();
  virtual Variant DeferredPropertyValue() const { return {}; }
  // For an element that follows `source` and keeps what it reads of it in a form of its own: the
  // property is made of the source by PropertyMadeOf() when it is first read, and the source is
  // what ObserveProperty subscribes to.
  void DeferPropertyOf(ZXObservableObject&& source);
  // The property made of `source`, which the element keeps; asked at every read of the property.
  virtual ZXObservableObject& PropertyMadeOf(const ZXObservableObject& source);
  // The source that the element deferred its property with.
  const ZXObservableObject& property_source() const;
  // Whether the property is still to be made.
  bool IsPropertyDeferred() const;

 private:
  friend class LayoutModifierElement;
  friend class LayerModifierElement;
  friend class DrawModifierElement;

  void MarkOfItsTypeClass();
  ModifierElementContext* base_context() const;
};

// The data of an element. A kind of element may extend it, or simply have members of its own.
class ModifierElementContext : public ZXContext {
 public:
  // Copies type, flags and name, and gives `to` a new handle on the property of `from`.
  static void Copy(const ModifierElementContext* from, ModifierElementContext* to);

  // A copy that the caller owns; null, the default, for a context that cannot be copied.
  virtual ModifierElementContext* Clone() const;

 protected:
  // A new `Context` with a copy of the common fields, for Clone() to complete.
  template <typename Context>
  Context* CloneAs() const {
    auto* clone = new Context;
    Copy(this, clone);
    return clone;
  }

 private:
  friend class ModifierElement;

  friend void MarkEmbedded(ModifierElementContext& context) { context.embedded_ = true; }

  // The type shares a word with the marks, as every element has them.
  uint8_t type_ = ModifierElement::kPlainElement;
  bool of_its_type_class_ = false;
  // Kept inside its element by ZXEmbeddedContext, which destroys it.
  bool embedded_ = false;
  // What `property_` holds: the property, or the source of one that the element keeps. From
  // kDeferred on, the property is still to be made, of the element's own fields or of the source.
  enum class PropertyForm : uint8_t { kOwn, kMadeOfSource, kDeferred, kSource };
  PropertyForm property_form_ = PropertyForm::kOwn;
  uint64_t flags_ = 0;
  ModifierElementName name_;
  ZXObservableObject property_;
};

// The context of an element that was constructed without one.
class DefaultModifierElementContext : public ModifierElementContext {
 public:
  ModifierElementContext* Clone() const override;
};

inline ModifierElementContext* ModifierElement::base_context() const {
  return GetContext<ModifierElementContext>();
}

// In line, as every draw of a draw element asks.
inline bool ModifierElement::IsPropertyDeferred() const {
  return element_context()->property_form_ >= ModifierElementContext::PropertyForm::kDeferred;
}

// In line, as a view asks them of each of its elements several times while it is built.
inline ModifierElement::Type ModifierElement::type() const {
  return static_cast<Type>(element_context()->type_);
}
inline bool ModifierElement::IsOfItsTypeClass() const {
  return element_context()->of_its_type_class_;
}
inline uint64_t ModifierElement::flags() const { return element_context()->flags_; }
inline bool ModifierElement::HasFlag(uint64_t flags) const {
  return (element_context()->flags_ & flags) == flags;
}
inline const ModifierElementName& ModifierElement::kept_name() const {
  return element_context()->name_;
}

}  // namespace zxui

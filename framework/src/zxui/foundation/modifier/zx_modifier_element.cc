/*
 * Keeps a modifier element's type, flags, name and property in a context object, and can put off
 * making the property until something reads it. An element starts out owning its property;
 * DeferProperty or DeferPropertyOf changes that, and property() then settles the matter on a read.
 * ObtainProperty and Clone go through property() and so get the made value, while property_source,
 * ObserveProperty and UnObserveProperty work on what is stored without making anything.
 */
#include "framework/zxui/foundation/modifier/zx_modifier_element.h"

#include <utility>

#include "base/log.h"
#include "framework/zxui/foundation/modifier/zx_property_modifier_element.h"

namespace zxui {

static_assert(ModifierElement::kKeyInputEventElement <= UINT8_MAX);
static_assert(ModifierElement::kPropertyAffectsDraw <= UINT32_MAX);

// The property form is not copied, so a deferred property has to be made before this runs, as
// ModifierElement::Clone does.
void ModifierElementContext::Copy(const ModifierElementContext* from, ModifierElementContext* to) {
  to->type_ = from->type_;
  to->flags_ = from->flags_;
  to->name_ = from->name_;
  to->property_ = from->property_.Clone();
}

// A context class that does not override this cannot be copied: ModifierElement::Clone passes the
// null on as its own result.
ModifierElementContext* ModifierElementContext::Clone() const { return nullptr; }

ModifierElementContext* DefaultModifierElementContext::Clone() const {
  return CloneAs<DefaultModifierElementContext>();
}

// Replacing a null context here lets the constructors below write to base_context() without a
// check.
ModifierElement::ModifierElement(ModifierElementContext* context)
    : ZXContextObject(context ? context : new DefaultModifierElementContext) {}

ModifierElement::ModifierElement(Type type, std::string_view name, ZXObservableObject&& property,
                                 ModifierElementContext* context)
    : ModifierElement(type, kNoFlags, name, std::move(property), context) {}

ModifierElement::ModifierElement(Type type, uint64_t flags, std::string_view name,
                                 ZXObservableObject&& property, ModifierElementContext* context)
    : ModifierElement(type, flags, ModifierElementName(name), std::move(property), context) {}

ModifierElement::ModifierElement(Type type, uint64_t flags, ModifierElementName name,
                                 ZXObservableObject&& property, ModifierElementContext* context)
    : ModifierElement(context) {
  ModifierElementContext& data = *base_context();
  data.type_ = type;
  data.flags_ = flags;
  data.name_ = std::move(name);
  // A new context holds no property yet, which an element that keeps its value in fields of its
  // own, and defers its property, leaves as it is.
  if (property) data.property_ = std::move(property);
}

ModifierElement::ModifierElement(Type type, uint64_t flags, std::string_view name,
                                 ModifierElementContext* context)
    : ModifierElement(type, flags, name, ZXObservableObject(Variant()), context) {}

ModifierElement::~ModifierElement() {
  // An embedded context is destroyed with the element that holds it, after this.
  const ModifierElementContext* context = base_context();
  if (context && context->embedded_) (void)MoveContext();
}

void ModifierElement::MarkOfItsTypeClass() { base_context()->of_its_type_class_ = true; }

const std::string& ModifierElement::name() const { return base_context()->name_.str(); }

// A property that the element owns comes straight back. The other forms are worked out here, on
// the read.
ZXObservableObject& ModifierElement::property() {
  using enum ModifierElementContext::PropertyForm;
  ModifierElementContext& data = *base_context();
  if (data.property_form_ == kOwn) [[likely]]
    return data.property_;
  if (data.property_form_ == kDeferred) {
    // Set before DeferredPropertyValue runs, so that a read of property() from inside it returns
    // the still empty property instead of recursing.
    data.property_form_ = kOwn;
    data.property_ = ZXObservableObject(DeferredPropertyValue());
    return data.property_;
  }
  // Reached on every read of an element with a source, not just the first, so an override of
  // PropertyMadeOf that makes something costly has to keep it.
  data.property_form_ = kMadeOfSource;
  return PropertyMadeOf(data.property_);
}

// Without an override the source itself serves as the property.
ZXObservableObject& ModifierElement::PropertyMadeOf(const ZXObservableObject& /*source*/) {
  return base_context()->property_;
}

const ZXObservableObject& ModifierElement::property_source() const {
  return base_context()->property_;
}

// Making a deferred property changes nothing that a reader can tell, but what it reads.
const ZXObservableObject& ModifierElement::property() const {
  return const_cast<ModifierElement*>(this)->property();
}

// Leaves a moved-from property behind, so this suits an element about to be dropped, as in
// ModifierObject::RemoveProperty.
ZXObservableObject ModifierElement::ObtainProperty() { return std::move(property()); }

// Answers for a deferred property without making it; for one with a source, the source is what
// gets asked.
bool ModifierElement::IsPropertyStateless() const {
  const ModifierElementContext& data = *base_context();
  return data.property_form_ == ModifierElementContext::PropertyForm::kDeferred ||
         data.property_.IsStateless();
}

// With a source, the observer goes on the source rather than on what PropertyMadeOf returns.
void ModifierElement::ObserveProperty(ZXObservableObject::Observer observer) {
  base_context()->property_.AsObserver(std::move(observer));
}

void ModifierElement::UnObserveProperty() {
  ModifierElementContext& data = *base_context();
  // While deferred, the stored property is empty and has no observer to remove.
  if (data.property_form_ != ModifierElementContext::PropertyForm::kDeferred) {
    data.property_.UnObserve();
  }
}

void ModifierElement::DeferProperty() {
  ModifierElementContext& data = *base_context();
  if (data.property_) data.property_ = ZXObservableObject();
  data.property_form_ = ModifierElementContext::PropertyForm::kDeferred;
}

// Stores the source where an owned property would be; the form alone tells property() to convert
// it.
void ModifierElement::DeferPropertyOf(ZXObservableObject&& source) {
  ModifierElementContext& data = *base_context();
  data.property_ = std::move(source);
  data.property_form_ = ModifierElementContext::PropertyForm::kSource;
}

std::unique_ptr<ModifierElement> ModifierElement::Clone() const {
  if (type() != kPropertyElement) {
    KLOG(kError) << "Clone is only supported on property modifier element";
    return nullptr;
  }
  property();  // A copy takes the property as it is read.
  ModifierElementContext* copy = base_context()->Clone();
  // The copied context goes to the new element, which is built around it instead of its embedded
  // one.
  return std::unique_ptr<ModifierElement>(copy ? new PropertyModifierElement(copy) : nullptr);
}

PropertyModifierElement::PropertyModifierElement(const char* name, ZXObservableObject&& value,
                                                 uint64_t flags)
    : ModifierElement(kPropertyElement, flags, name, std::move(value), embedded_context()) {}

PropertyModifierElement::PropertyModifierElement(ModifierElementContext* context)
    : ModifierElement(context) {}

}  // namespace zxui

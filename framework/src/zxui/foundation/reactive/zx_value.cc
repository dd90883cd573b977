#include "framework/zxui/foundation/reactive/zx_value.h"

#include "framework/utility/gui_thread.h"

KELMAR_VALUE_CONSTANTS(, bool);
KELMAR_VALUE_CONSTANTS(, int);
KELMAR_VALUE_CONSTANTS(, double);
KELMAR_VALUE_CONSTANTS_FROM(, double, int);
KELMAR_VALUE_CONSTANTS(, std::string);

ZXValueBase::ZXValueBase(ZXObservableObject&& observable) : observable_(std::move(observable)) {}

ZXValueBase::ZXValueBase(Variant constant) : observable_(std::move(constant)) {}

ZXValueBase::ZXValueBase(const framework::MutableObservable& cell)
    : observable_(cell.AsWeakObservable()) {}

ZXValueBase::ZXValueBase(const ZXValueBase& other) : observable_(other.observable_.Clone()) {}

ZXValueBase::ZXValueBase(ZXValueBase&& other) noexcept = default;

ZXValueBase& ZXValueBase::operator=(const ZXValueBase& other) {
  if (this != &other) observable_ = other.observable_.Clone();
  return *this;
}

ZXValueBase& ZXValueBase::operator=(ZXValueBase&& other) noexcept = default;

ZXValueBase::~ZXValueBase() = default;

ZXObservableObject ZXValueBase::CompareWith(bool equal, Variant constant) const {
  return observable_.Map([equal, constant = std::move(constant)](const Variant& value) {
    return Variant((value == constant) == equal);
  });
}

ZXObservableObject ZXValueBase::CompareWith(bool equal, const ZXValueBase& other) const {
  return ZXObservableObject::Zip({observable_.Clone(), other.observable_.Clone()},
                                 [equal](const ZXObservableObject::Values& values) {
                                   return Variant((*values[0] == *values[1]) == equal);
                                 });
}

ZXValue<bool> ZXOperators::And(ZXValue<bool> a, ZXValue<bool> b) {
  return Zip(std::move(a), std::move(b), std::logical_and<bool>());
}

ZXValue<bool> ZXOperators::Or(ZXValue<bool> a, ZXValue<bool> b) {
  return Zip(std::move(a), std::move(b), std::logical_or<bool>());
}

ZXValue<bool> ZXOperators::Not(const ZXValue<bool>& value) {
  return value.Map(std::logical_not<bool>());
}

namespace zxui::internal {

bool MaySet() {
  static constinit framework::GuiThreadGuard guard("ZXMutableValue::Set");
  return guard.Allows();
}

bool MaySetIfNotEqual() {
  static constinit framework::GuiThreadGuard guard("ZXMutableValue::SetIfNotEqual");
  return guard.Allows();
}

}  // namespace zxui::internal

#pragma once

#include <memory>
#include <utility>

#include "framework/utility/observable.h"
#include "framework/zxui/foundation/reactive/zx_observable.h"

// A constant.
class ZXOnceObservable final : public ZXObservable {
 public:
  explicit ZXOnceObservable(Variant value) : value_(std::move(value)) {}

  const Variant& Value() override { return value_; }
  bool CanChange() const override { return false; }

 private:
  const Variant value_;
};

// Brings a framework cell into the graph, without keeping it alive.
class ZXProxyObservable final : public ZXObservable {
 public:
  explicit ZXProxyObservable(std::weak_ptr<framework::Observable> cell);
  ~ZXProxyObservable() override;

  const Variant& Value() override;

 private:
  const std::weak_ptr<framework::Observable> cell_;
  // Read while `cell_` has not expired, without taking a reference.
  framework::Observable* const source_;
};

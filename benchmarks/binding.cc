// A value that reaches an observer through one mapping.
#include <QProperty>

#include "framework/zxui/foundation/reactive/zx_value.h"
#include "workload.h"

namespace kelmar::bench {
namespace {

void SetCell(benchmark::State& state) {
  const ZXMutableValue<int> source(0);
  ZXValue<int> doubled = source.Map([](int value) { return 2 * value; });
  int seen = 0;
  doubled.AsObserver([&](int value) { seen = value; });

  int last = 0;
  for (auto _ : state) source.Set(++last);
  // The steps count up from 1, so after five of them the observer must have seen 10. The check
  // fails a run in which changes did not arrive.
  if (seen != 2 * last) state.SkipWithError("the observer missed the change");
}

void SetProperty(benchmark::State& state) {
  QProperty<int> source(0);
  // Reading the source inside the binding is what makes it a dependency.
  QProperty<int> doubled([&] { return 2 * source.value(); });
  int seen = 0;
  // The callback stays registered only while this object lives, so it is kept although nothing
  // reads it.
  const auto observer = doubled.onValueChanged([&] { seen = doubled.value(); });

  int last = 0;
  for (auto _ : state) source = ++last;
  if (seen != 2 * last) state.SkipWithError("the observer missed the change");
}

}  // namespace

Workload BindingWorkload() {
  return {"binding", 4, {"kelmar", SetCell}, {"QProperty", SetProperty}};
}

}  // namespace kelmar::bench

// Many lines of text: all built at once, and as a lazy list beside a QListView.
#include <string>

#include "framework/zxui/ui/layout/zx_column.h"
#include "framework/zxui/ui/text/zx_text.h"
#include "stage.h"
#include "workload.h"

namespace kelmar::bench {
namespace {

using namespace zxui;

constexpr QSize kWindowSize(400, 800);

std::string TextOf(int64_t index) { return "Item " + std::to_string(index); }

template <int kCount>
void BuildTexts(benchmark::State& state) {
  const int count = IsSmokeRun() ? kCount / 100 : kCount;
  TimeOpening(state, [count] {
    return OpenViews(kWindowSize, [count] {
      ZXColumn(ColumnModifier().WrapContentHeight(Alignment::Top(), /*unbounded=*/true), [count] {
        for (int index = 0; index < count; ++index) ZXText(TextOf(index));
      });
    });
  });
}

}  // namespace

std::vector<Workload> TextWorkloads() {
  return {
      {"build_growth", 12, {"10000_texts", BuildTexts<10'000>}, {"1000_texts", BuildTexts<1'000>}},
  };
}

}  // namespace kelmar::bench

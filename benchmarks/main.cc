// benchmarks [--smoke] [Google Benchmark's options]. docs/performance.md describes the workloads.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include <QApplication>

#include "framework/utility/scope_singletons.h"
#include "framework/zxui/platform/Qt/zx_qt.h"
#include "framework/zxui/platform/Qt/zx_qt_scheduler.h"
#include "report.h"
#include "stage.h"
#include "workload.h"

namespace kelmar::bench {
namespace {

constexpr double kKiB = 1024;

std::vector<Workload> AllWorkloads() {
  std::vector<Workload> workloads = BoxWorkloads();
  std::ranges::copy(TextWorkloads(), std::back_inserter(workloads));
  workloads.push_back(BindingWorkload());
  return workloads;
}

void Register(const Workload& workload) {
  for (const Side& side : {workload.measured, workload.reference}) {
    auto* runs = benchmark::RegisterBenchmark(BenchmarkName(workload, side).c_str(), side.run);
    if (IsSmokeRun()) runs->Iterations(1);
    if (workload.repetitions > 0 && !IsSmokeRun()) runs->Repetitions(workload.repetitions);
  }
}

bool CheckPictures() {
  if (BoxesLookAlike() && ListsLookAlike()) return true;
  std::fputs("The two sides of a workload do not paint the same pixels.\n", stderr);
  return false;
}

// The heap of a box is the same on every run, so unlike the times it has a limit that fails.
bool CheckHeap() {
  constexpr double kLimitKiB = 4;
  const double per_box_kib = HeapPerBox() / kKiB;
  std::printf("\nheap of a box with three modifiers: %.2f KiB (limit %g), of a widget: %.2f KiB\n",
              per_box_kib, kLimitKiB, HeapPerWidgetBox() / kKiB);
  std::printf("heap gained by scrolling through the list again: %.0f bytes\n",
              HeapGrowthOfSecondScroll());
  if (per_box_kib <= kLimitKiB) return true;
  std::fputs("A box keeps more heap than its limit.\n", stderr);
  return false;
}

// Only the two sides of one workload take turns. Ten thousand widgets leave a heap full of holes,
// which slows what comes after them by half.
void RunOneByOne(const std::vector<Workload>& workloads, Report& report) {
  for (const Workload& workload : workloads) {
    benchmark::ClearRegisteredBenchmarks();
    Register(workload);
    benchmark::RunSpecifiedBenchmarks(&report);
  }
}

bool Run() {
  const std::vector<Workload> workloads = AllWorkloads();
  Report report;
  if (benchmark::GetBenchmarkFilter().empty()) {
    RunOneByOne(workloads, report);
    if (!CheckPictures() || !CheckHeap()) return false;
  } else {
    // A filtered run is most often a profile, which should hold nothing else.
    std::ranges::for_each(workloads, Register);
    benchmark::RunSpecifiedBenchmarks(&report);
  }

  std::puts("");
  for (const Workload& workload : workloads) report.PrintRatio(workload);
  return !report.HasErrors();
}

}  // namespace
}  // namespace kelmar::bench

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  const bool smoke = argc == 2 && std::string_view(argv[1]) == "--smoke";
  if (!smoke && benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
  kelmar::bench::SetSmokeRun(smoke);
  kelmar::bench::KeepFreeMemory();

  qputenv("QT_QPA_PLATFORM", "offscreen");
  const QApplication application(argc, argv);
  bool succeeded = false;
  {
    const zxui::ZXQtScheduler scheduler;
    zxui::InitializeForQt();
    succeeded = kelmar::bench::Run();
  }
  framework::DestroyScopeSingleton();
  return succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
}

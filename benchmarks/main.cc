// benchmarks [--smoke] [Google Benchmark's options]. docs/performance.md describes the workloads.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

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
  std::ranges::copy(ButtonWorkloads(), std::back_inserter(workloads));
  std::ranges::copy(FormWorkloads(), std::back_inserter(workloads));
  workloads.push_back(BindingWorkload());
  return workloads;
}

void Register(const Workload& workload) {
  std::vector<benchmark::internal::Benchmark*> registered;
  if (workload.turns) {
    registered.push_back(benchmark::RegisterBenchmark(
        TurnsName(workload).c_str(),
        [build = workload.turns](benchmark::State& state) { TakeTurns(state, build()); }));
  } else {
    for (const Side& side : {workload.measured, workload.reference}) {
      registered.push_back(
          benchmark::RegisterBenchmark(BenchmarkName(workload, side).c_str(), side.run));
    }
  }
  for (auto* runs : registered) {
    if (IsSmokeRun()) runs->Iterations(1);
    if (workload.repetitions > 0 && !IsSmokeRun()) runs->Repetitions(workload.repetitions);
    if (workload.iterations > 0 && !IsSmokeRun()) runs->Iterations(workload.iterations);
  }
}

bool CheckPictures() {
  if (BoxesLookAlike() && ListsLookAlike() && ButtonsLookAlike() && TextGridsLookAlike() &&
      FormsLookAlike()) {
    return true;
  }
  std::fputs("The two sides of a workload do not paint the same pixels.\n", stderr);
  return false;
}

// The heap of a box is the same on every run, so unlike the times it has a limit that fails.
bool CheckHeap() {
  // 2.5 KB, about the heap of a palette-coloured widget.
  constexpr double kLimitKiB = 2500 / kKiB;
  const double per_box_kib = HeapPerBox() / kKiB;
  std::printf(
      "\nheap of a box with three modifiers: %.2f KiB (limit %.2f), of a widget: %.2f KiB\n",
      per_box_kib, kLimitKiB, HeapPerWidgetBox() / kKiB);
  std::printf("heap gained by scrolling through the list again: %.0f bytes\n",
              HeapGrowthOfSecondScroll());
  // Targets, not limits: they are printed, and fail nothing.
  constexpr double kTextTarget = 2.0;
  constexpr double kFieldTarget = 3.0;
  const double text = HeapPerText();
  const double label = HeapPerLabel();
  const double field = HeapPerField();
  const double line_edit = HeapPerLineEdit();
  std::printf(
      "heap of a text: %.2f KiB, of a QLabel: %.2f KiB: %.1fx (target %.1fx); its widget alone "
      "%.2f KiB\n",
      text / kKiB, label / kKiB, text / label, kTextTarget, HeapPerBareText() / kKiB);
  std::printf(
      "heap of a text field: %.2f KiB, of a QLineEdit: %.2f KiB: %.1fx (target %.1fx); its "
      "widgets alone %.2f KiB\n",
      field / kKiB, line_edit / kKiB, field / line_edit, kFieldTarget, HeapPerBareField() / kKiB);
  if (per_box_kib <= kLimitKiB) return true;
  std::fputs("A box keeps more heap than its limit.\n", stderr);
  return false;
}

// The command line as it was given, for the processes of single workloads.
std::vector<std::string>& CommandLine() {
  static std::vector<std::string> arguments;
  return arguments;
}

// In the process of one workload of a whole run: the descriptor that its line of ratios goes to,
// and whether an earlier one has described the machine.
constexpr char kRatiosDescriptor[] = "KELMAR_BENCH_RATIOS_FD";
constexpr char kMachineDescribed[] = "KELMAR_BENCH_MACHINE_DESCRIBED";

bool RunAlone(const Workload& workload) {
  std::vector<std::string> arguments = CommandLine();
  arguments.push_back("--benchmark_filter=^" + workload.name + "/");
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  std::fflush(stdout);
  pid_t child = 0;
  int status = 0;
  return posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, argv.data(), environ) == 0 &&
         waitpid(child, &status, 0) == child && WIFEXITED(status) &&
         WEXITSTATUS(status) == EXIT_SUCCESS;
}

// Each workload runs in a process of its own, where only its two sides take turns: what one
// leaves behind, such as the heap full of holes of a million widgets, slows whatever follows it.
bool RunOneByOne(const std::vector<Workload>& workloads) {
  std::FILE* ratios = std::tmpfile();
  if (!ratios) return false;
  setenv(kRatiosDescriptor, std::to_string(fileno(ratios)).c_str(), 1);
  bool succeeded = true;
  for (const Workload& workload : workloads) {
    if (!RunAlone(workload)) {
      std::fprintf(stderr, "The run of %s failed.\n", workload.name.c_str());
      succeeded = false;
    }
    setenv(kMachineDescribed, "1", 1);
  }
  unsetenv(kRatiosDescriptor);
  unsetenv(kMachineDescribed);
  std::puts("");
  std::rewind(ratios);
  for (int c = std::fgetc(ratios); c != EOF; c = std::fgetc(ratios)) std::putchar(c);
  std::fclose(ratios);
  return succeeded;
}

// The ratios of a workload that runs alone as a part of a whole run, for the run to print.
std::FILE* RatiosOfWholeRun() {
  const char* descriptor = std::getenv(kRatiosDescriptor);
  return descriptor ? fdopen(std::atoi(descriptor), "a") : nullptr;
}

bool Run() {
  const std::vector<Workload> workloads = AllWorkloads();
  if (benchmark::GetBenchmarkFilter().empty() && !IsSmokeRun()) {
    const bool ran = RunOneByOne(workloads);
    return CheckPictures() && CheckHeap() && ran;
  }
  Report report(/*describe_machine=*/!std::getenv(kMachineDescribed));
  if (IsSmokeRun()) {
    for (const Workload& workload : workloads) {
      benchmark::ClearRegisteredBenchmarks();
      Register(workload);
      benchmark::RunSpecifiedBenchmarks(&report);
    }
    if (!CheckPictures() || !CheckHeap()) return false;
  } else {
    // A filtered run is most often a profile, or one workload of a whole run, which should hold
    // nothing else.
    std::ranges::for_each(workloads, Register);
    benchmark::RunSpecifiedBenchmarks(&report);
  }

  if (std::FILE* ratios = RatiosOfWholeRun()) {
    for (const Workload& workload : workloads) report.PrintRatio(workload, ratios);
    std::fclose(ratios);
  } else {
    std::puts("");
    for (const Workload& workload : workloads) report.PrintRatio(workload);
  }
  return !report.HasErrors();
}

}  // namespace
}  // namespace kelmar::bench

int main(int argc, char** argv) {
  kelmar::bench::CommandLine().assign(argv, argv + argc);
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

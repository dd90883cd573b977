#include "report.h"

#include <algorithm>
#include <cstdio>

namespace kelmar::bench {
namespace {

void PrintTime(std::FILE* out, const Side& side, double seconds) {
  const auto unit = seconds >= 1e-3   ? benchmark::kMillisecond
                    : seconds >= 1e-6 ? benchmark::kMicrosecond
                                      : benchmark::kNanosecond;
  std::fprintf(out, "%14s %6.1f %s", side.name.c_str(),
               seconds * benchmark::GetTimeUnitMultiplier(unit),
               benchmark::GetTimeUnitString(unit));
}

}  // namespace

std::string BenchmarkName(const Workload& workload, const Side& side) {
  return workload.name + "/" + side.name;
}

// The machine is described once, ahead of the first workload.
bool Report::ReportContext(const Context& context) {
  name_field_width_ = context.name_field_width;
  return !describe_machine_ || !seconds_.empty() || ConsoleReporter::ReportContext(context);
}

void Report::ReportRuns(const std::vector<Run>& runs) {
  for (const Run& run : runs) {
    if (run.run_type != Run::RT_Iteration) continue;
    PrintRunData(run);
    if (run.error_occurred) {
      has_errors_ = true;
    } else {
      seconds_[run.run_name.function_name].push_back(run.cpu_accumulated_time / run.iterations);
    }
  }
}

void Report::PrintRatio(const Workload& workload, std::FILE* out) const {
  const auto measured = seconds_.find(BenchmarkName(workload, workload.measured));
  const auto reference = seconds_.find(BenchmarkName(workload, workload.reference));
  if (measured == seconds_.end() || reference == seconds_.end()) return;

  std::fprintf(out, "%-18s", workload.name.c_str());
  const double measured_time = std::ranges::min(measured->second);
  const double reference_time = std::ranges::min(reference->second);
  PrintTime(out, workload.measured, measured_time);
  PrintTime(out, workload.reference, reference_time);
  std::fprintf(out, "   limit %-4g  ratio %.2f\n", workload.limit, measured_time / reference_time);
}

}  // namespace kelmar::bench

/*
 * Gathers the timings of finished benchmark runs and turns them into one line of ratios per
 * workload. The library hands each batch of runs to the reporter, which files the times under the
 * registered name; the printing methods rebuild that name to look them up, so both must go through
 * the same naming functions. Ratios can therefore be printed only after the benchmarks have run.
 * Sides that take turns share one benchmark, and their times arrive as its counters.
 */
#include "report.h"

#include <algorithm>
#include <cstdio>

#include "stage.h"

namespace kelmar::bench {
namespace {

void PrintTime(std::FILE* out, const Side& side, double seconds) {
  // Picks the largest unit that keeps the number at 1 or more where it can: 0.00025 s prints as
  // 250.0 us.
  const auto unit = seconds >= 1e-3   ? benchmark::kMillisecond
                    : seconds >= 1e-6 ? benchmark::kMicrosecond
                                      : benchmark::kNanosecond;
  std::fprintf(out, "%14s %6.1f %s", side.name.c_str(),
               seconds * benchmark::GetTimeUnitMultiplier(unit),
               benchmark::GetTimeUnitString(unit));
}

// The ratio of the median steps of two sides, then the lowest and highest ratio of one run.
void PrintRatioWithSpread(std::FILE* out, const std::vector<double>& side,
                          const std::vector<double>& reference) {
  // Runs are paired by index, as both sides of a run were timed together. Sides {2, 4, 3} and {1,
  // 2, 2} give 2, 2 and 1.5, printed as "1.50 (1.50 to 2.00)".
  std::vector<double> ratios;
  for (size_t run = 0; run < side.size() && run < reference.size(); ++run) {
    ratios.push_back(side[run] / reference[run]);
  }
  if (ratios.empty()) return;
  std::fprintf(out, "%.2f (%.2f to %.2f)", Median(side) / Median(reference),
               std::ranges::min(ratios), std::ranges::max(ratios));
}

}  // namespace

// The slash ends the workload's name, so the filter `^name/` does not also select a longer name
// that starts the same way.
std::string BenchmarkName(const Workload& workload, const Side& side) {
  return workload.name + "/" + side.name;
}

std::string TurnsName(const Workload& workload) { return workload.name + "/turns"; }

// The machine is described once, ahead of the first workload.
bool Report::ReportContext(const Context& context) {
  // PrintRunData pads names to this width, which must be set even when the base method is skipped.
  name_field_width_ = context.name_field_width;
  // False would make the library run no benchmarks, so a skipped description still returns true.
  return !describe_machine_ || !seconds_.empty() || ConsoleReporter::ReportContext(context);
}

void Report::ReportRuns(const std::vector<Run>& runs) {
  for (const Run& run : runs) {
    // Repetitions also report aggregates such as the mean, which would otherwise count as further
    // runs.
    if (run.run_type != Run::RT_Iteration) continue;
    PrintRunData(run);
    if (run.error_occurred) {
      has_errors_ = true;
      continue;
    }
    // The accumulated time covers all iterations of the run.
    seconds_[run.run_name.function_name].push_back(run.cpu_accumulated_time / run.iterations);
    const std::string prefix = TurnCounter("");
    for (const auto& [name, counter] : run.counters) {
      if (!name.starts_with(prefix)) continue;
      turn_seconds_[run.run_name.function_name][name.substr(prefix.size())].push_back(
          counter.value);
    }
  }
}

void Report::PrintRatio(const Workload& workload, std::FILE* out) const {
  if (workload.turns) return PrintTurnsRatio(workload, out);
  const auto measured = seconds_.find(BenchmarkName(workload, workload.measured));
  const auto reference = seconds_.find(BenchmarkName(workload, workload.reference));
  if (measured == seconds_.end() || reference == seconds_.end()) return;

  std::fprintf(out, "%-18s", workload.name.c_str());
  // Other load mostly lengthens a run, so the quickest is the least disturbed.
  const double measured_time = std::ranges::min(measured->second);
  const double reference_time = std::ranges::min(reference->second);
  PrintTime(out, workload.measured, measured_time);
  PrintTime(out, workload.reference, reference_time);
  std::fprintf(out, "   limit %-4g  ratio %.2f\n", workload.limit, measured_time / reference_time);
}

void Report::PrintTurnsRatio(const Workload& workload, std::FILE* out) const {
  const auto runs = turn_seconds_.find(TurnsName(workload));
  if (runs == turn_seconds_.end()) return;
  const auto& sides = runs->second;
  const auto measured = sides.find(workload.measured.name);
  const auto reference = sides.find(workload.reference.name);
  if (measured == sides.end() || reference == sides.end()) return;

  const double measured_time = Median(measured->second);
  const double reference_time = Median(reference->second);
  std::fprintf(out, "%-18s", workload.name.c_str());
  PrintTime(out, workload.measured, measured_time);
  PrintTime(out, workload.reference, reference_time);
  std::fprintf(out, "   limit %-4g  ratio ", workload.limit);
  PrintRatioWithSpread(out, measured->second, reference->second);
  for (const auto& [name, seconds] : sides) {
    if (name == workload.measured.name || name == workload.reference.name) continue;
    if (name == kFloorSide) {
      std::fprintf(out, ", %s/%s ", name.c_str(), workload.reference.name.c_str());
      PrintRatioWithSpread(out, seconds, reference->second);
    } else {
      std::fprintf(out, ", to %s %.2f", name.c_str(), measured_time / Median(seconds));
    }
  }
  std::fputs("\n", out);
}

}  // namespace kelmar::bench

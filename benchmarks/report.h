#pragma once

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "workload.h"

namespace kelmar::bench {

// The name under which one side is registered, and by which `--benchmark_filter` finds it.
std::string BenchmarkName(const Workload& workload, const Side& side);
// The name of a workload whose sides take turns, all of them in one benchmark.
std::string TurnsName(const Workload& workload);

// Collects the processor time of every run, for the table of ratios.
class Report final : public benchmark::ConsoleReporter {
 public:
  // `describe_machine` false leaves out the description of the machine, which another process of
  // the same run has given.
  explicit Report(bool describe_machine = true)
      : ConsoleReporter(OO_None), describe_machine_(describe_machine) {}

  bool ReportContext(const Context& context) override;
  void ReportRuns(const std::vector<Run>& runs) override;
  bool HasErrors() const { return has_errors_; }

  // One line: the name, each side's quickest run, the limit and the ratio. Nothing unless both
  // have run. For sides that took turns: each side's median step over the runs, the ratio of the
  // medians with the lowest and highest ratio of one run, and the ratio to any other side; for the
  // bare side, its own ratio to the reference in the same form.
  void PrintRatio(const Workload& workload, std::FILE* out = stdout) const;

 private:
  void PrintTurnsRatio(const Workload& workload, std::FILE* out) const;

  std::map<std::string, std::vector<double>> seconds_;
  // By benchmark and side: the median step of each run.
  std::map<std::string, std::map<std::string, std::vector<double>>> turn_seconds_;
  bool has_errors_ = false;
  bool describe_machine_;
};

}  // namespace kelmar::bench

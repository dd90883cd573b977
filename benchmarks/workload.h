#pragma once

#include <functional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace kelmar::bench {

// One of the two things that a workload compares.
struct Side {
  std::string name;
  std::function<void(benchmark::State&)> run;
};

// The time of `measured` should be at most `limit` times that of `reference`.
struct Workload {
  std::string name;
  double limit;
  Side measured;
  Side reference;
  // For a workload whose every run takes seconds: this many repetitions, whatever the command line
  // asks for. 0 leaves it to the command line.
  int repetitions = 0;
};

std::vector<Workload> BoxWorkloads();
std::vector<Workload> TextWorkloads();
std::vector<Workload> ButtonWorkloads();
Workload BindingWorkload();

// Whether both sides of these workloads paint the same pixels, before and after their steps.
bool BoxesLookAlike();
bool ListsLookAlike();
bool ButtonsLookAlike();

// In bytes.
double HeapPerBox();
double HeapPerWidgetBox();
double HeapGrowthOfSecondScroll();

}  // namespace kelmar::bench

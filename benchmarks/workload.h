#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

namespace kelmar::bench {

// One of the two things that a workload compares.
struct Side {
  std::string name;
  std::function<void(benchmark::State&)> run;
};

// One side of a workload whose sides are built together and take turns. Only `step` is timed;
// `after`, which may be empty, puts things back for the next step, and `before`, which may be
// empty too, readies the side for its step after the other sides have taken theirs.
struct Turn {
  std::string name;
  std::function<void()> step;
  std::function<void()> after;
  std::function<void()> before;
};

// The sides of a workload whose screens are kept for all its steps, built from the last to the
// first and answered in their order. Where a side's blocks land decides how fast it walks them,
// and a screen built after Kelmar's would be made in the room that Kelmar's leaves free between
// its blocks when it first paints, so every other side is built first, on a heap of its own
// history.
inline std::vector<Turn> BuiltLastFirst(std::vector<std::function<Turn()>> sides) {
  std::vector<Turn> turns(sides.size());
  for (size_t side = sides.size(); side-- > 0;) turns[side] = sides[side]();
  return turns;
}

// The side beside the others that builds only the widgets that the views stand for and paints
// them as the views must: what no implementation of the same views can do without. Its ratio to
// the reference shows how much of a gap is that structure's.
inline constexpr char kFloorSide[] = "bare";

// The time of `measured` should be at most `limit` times that of `reference`.
struct Workload {
  std::string name;
  double limit;
  Side measured;
  Side reference;
  // For a workload whose every run takes seconds: this many repetitions, whatever the command line
  // asks for. 0 leaves it to the command line.
  int repetitions = 0;
  // For a workload whose steps take so long that a run would take only the first, which does
  // what only a first step after opening does: this many steps a run, of which the median is
  // taken as for the others. 0 leaves it to the run's minimum time.
  int iterations = 0;
  // When set, the sides are built by this in one process and step in turns, each step timed
  // alone, so that a moment of load on the machine falls on all of them alike: the first is
  // `measured`, the second `reference`, and any others are shown beside. The sides' `run` are
  // then unused.
  std::function<std::vector<Turn>()> turns;
};

// A workload whose sides take turns, measured as "kelmar" against "painted": widgets that paint
// the same in `paintEvent`, which is the cheapest idiom that shows the same pixels.
inline Workload TakingTurns(std::string name, double limit,
                            std::function<std::vector<Turn>()> turns, int repetitions = 0,
                            int iterations = 0) {
  return {std::move(name), limit,      {"kelmar", {}},  {"painted", {}},
          repetitions,     iterations, std::move(turns)};
}

std::vector<Workload> BoxWorkloads();
std::vector<Workload> TextWorkloads();
std::vector<Workload> ButtonWorkloads();
std::vector<Workload> FormWorkloads();
Workload BindingWorkload();

// Whether both sides of these workloads paint the same pixels, before and after their steps.
bool BoxesLookAlike();
bool ListsLookAlike();
bool ButtonsLookAlike();
bool TextGridsLookAlike();
bool FormsLookAlike();

// In bytes.
double HeapPerBox();
double HeapPerWidgetBox();
double HeapGrowthOfSecondScroll();
// Of the widgets alone that a text and a text field must have.
double HeapPerBareText();
double HeapPerBareField();
double HeapPerText();
double HeapPerLabel();
double HeapPerField();
double HeapPerLineEdit();

}  // namespace kelmar::bench

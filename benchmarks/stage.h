#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QImage>
#include <QWidget>
#include <benchmark/benchmark.h>

#include "workload.h"

namespace kelmar::bench {

// In a smoke run each workload takes one step, at a size that an unoptimised build gets through.
void SetSmokeRun(bool smoke);
bool IsSmokeRun();

// Lets a frame's time pass at once, so that the next frame is not held back by pacing.
void SkipFrameInterval();
// Handles events until the windows show what has been asked of them.
void Settle();

// Shows `window` on white, and returns when it is painted.
void Open(QWidget& window, QSize size);
// An open window that shows the views of `content`.
std::unique_ptr<QWidget> OpenViews(QSize size, std::function<void()> content);

// Times `open`, which returns the owner of a window, but not the closing of that window.
template <typename Open>
void TimeOpening(benchmark::State& state, Open open) {
  for (auto _ : state) {
    auto owner = open();
    state.PauseTiming();
    owner.reset();
    Settle();
    state.ResumeTiming();
  }
}

// Takes steps on a scene of each side by turns, so that each side finds the caches as the other
// side's step leaves them, as in a program where other work runs between two frames; times only
// the steps of `Mine`. `prepare`, untimed, readies Mine's scene for its next step.
template <typename Mine, typename Other, typename Step, typename Prepare, typename... Arguments>
void TimeInterleaved(benchmark::State& state, Step step, Prepare prepare,
                     const Arguments&... arguments) {
  Mine mine(arguments...);
  Other other(arguments...);
  size_t count = 0;
  for (auto _ : state) {
    state.PauseTiming();
    step(other, count);
    prepare(mine, count);
    state.ResumeTiming();
    step(mine, count++);
  }
}

// A box layout of `widget` with no margins and no spacing.
template <typename Layout>
Layout* MakeLayout(QWidget& widget) {
  auto* layout = new Layout(&widget);
  layout->setContentsMargins({});
  layout->setSpacing(0);
  return layout;
}

// The widget that a frameless scroll area without scroll bars shows, the area filling `window`.
QWidget& ScrolledContent(QWidget& window);

// The middle one of `values`, which must not be empty.
double Median(std::vector<double> values);

// A side whose steps each open a window (`open` returns its owner) and then close it, untimed.
template <typename Open>
Turn OpeningTurn(const std::string& name, Open open) {
  auto owner = std::make_shared<decltype(open())>();
  return {name, [owner, open] { *owner = open(); },
          [owner] {
            owner->reset();
            Settle();
          }};
}

// The name of the counter under which `TakeTurns` leaves the median step of a side.
std::string TurnCounter(const std::string& side);
// Each iteration takes one step of every side in turn, and times each step alone.
void TakeTurns(benchmark::State& state, const std::vector<Turn>& turns);

// What has been painted into the window so far; nothing is painted for the asking.
QImage Screenshot(QWidget& window);

// Whether each picture differs from the one before it.
bool ShowsEveryStep(const std::vector<QImage>& pictures);

// Has the allocator keep its free pages. Left alone it gives back some and not others, so that
// whether a run pays for page faults depends on which ran before it.
void KeepFreeMemory();
// The bytes that the allocator has handed out and not got back; 0 under a sanitizer.
size_t HeapInUse();

}  // namespace kelmar::bench

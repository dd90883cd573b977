#pragma once

#include <QPainter>

namespace zxui {

// Turns `hints` on, or off, in `painter`, unless they already are. QPainter tells its engine of
// every call, changed or not, and the engine then works out its fast paths again: a paint that
// sets the hints of each layer and fill would otherwise spend much of its time there.
inline void SetRenderHints(QPainter& painter, QPainter::RenderHints hints, bool on = true) {
  const QPainter::RenderHints now = painter.renderHints();
  if (on ? (now & hints) == hints : !(now & hints)) return;
  painter.setRenderHints(hints, on);
}

// Gives `painter` exactly `hints`, with a call for each direction that changes.
inline void ResetRenderHints(QPainter& painter, QPainter::RenderHints hints) {
  SetRenderHints(painter, painter.renderHints() & ~hints, false);
  SetRenderHints(painter, hints);
}

}  // namespace zxui

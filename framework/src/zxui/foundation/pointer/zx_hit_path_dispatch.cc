#include "zxui/foundation/pointer/zx_hit_path_dispatch.h"

#include <utility>

#include "zxui/foundation/pointer/zx_pointer_input_node.h"

namespace zxui {

size_t HitPathDispatch::Open(std::shared_ptr<PointerInputNode> node,
                             std::shared_ptr<PointerEvent> event) {
  entries_.push_back({std::move(node), std::move(event)});
  return entries_.size() - 1;
}

void HitPathDispatch::Close(size_t index) { entries_[index].end = entries_.size(); }

bool HitPathDispatch::Run() const {
  const bool in_main = DispatchMainEventPass(0, entries_.size(), /*force=*/false);
  const bool in_final = DispatchFinalEventPass(0, entries_.size(), /*force=*/false);
  return in_main || in_final;
}

void HitPathDispatch::RunUnconditionally() const {
  DispatchMainEventPass(0, entries_.size(), /*force=*/true);
  DispatchFinalEventPass(0, entries_.size(), /*force=*/true);
}

bool HitPathDispatch::DispatchMainEventPass(size_t first, size_t last, bool force) const {
  bool delivered = false;
  for (size_t i = first; i < last; i = entries_[i].end) {
    if (!Deliver(i, PointerEventPass::Initial, force)) continue;
    delivered = true;
    if (force || entries_[i].node->IsListening()) {
      DispatchMainEventPass(i + 1, entries_[i].end, force);
    }
    Deliver(i, PointerEventPass::Main, force);
  }
  return delivered;
}

bool HitPathDispatch::DispatchFinalEventPass(size_t first, size_t last, bool force) const {
  bool delivered = false;
  for (size_t i = first; i < last; i = entries_[i].end) {
    if (!Deliver(i, PointerEventPass::Final, force)) continue;
    delivered = true;
    if (force || entries_[i].node->IsListening()) {
      DispatchFinalEventPass(i + 1, entries_[i].end, force);
    }
  }
  return delivered;
}

bool HitPathDispatch::Deliver(size_t index, PointerEventPass pass, bool force) const {
  const Entry& entry = entries_[index];
  if (!force && !entry.node->IsListening()) return false;
  entry.node->modifier_node()->OnPointerInput(*entry.event, pass);
  return true;
}

}  // namespace zxui

#include "framework/zxui/foundation/pointer/zx_pointer_input_modifier.h"

#include <utility>

namespace zxui {
namespace {

class PointerInputFilterDefaultImpl final : public PointerInputFilter {
 public:
  PointerInputFilterDefaultImpl(PointerInputHandler handler, ZXValue<bool> enabled, Options options)
      : handler_(std::move(handler)), enabled_(std::move(enabled)), options_(options) {}

  void OnPointerInput(PointerEvent& event, PointerEventPass pass, const ZXPSize& size) override {
    if (handler_) handler_(event, pass, size);
  }
  const ZXValue<bool>& enabled() const override { return enabled_; }
  Options options() const override { return options_; }

 private:
  const PointerInputHandler handler_;
  const ZXValue<bool> enabled_;
  const Options options_;
};

using Context = PointerInputModifierElementContext;

}  // namespace

std::shared_ptr<PointerInputFilter> PointerInputFilter::Of(PointerInputHandler handler,
                                                           ZXValue<bool> enabled, Options options) {
  return std::make_shared<PointerInputFilterDefaultImpl>(std::move(handler), std::move(enabled),
                                                         options);
}

PointerInputFilter::PointerInputFilter() = default;

PointerInputFilter::~PointerInputFilter() = default;

void PointerInputFilter::OnHit(uint64_t /*pointer_id*/) {}

const ZXValue<bool>& PointerInputFilter::enabled() const {
  static const ZXValue<bool> always = true;
  return always;
}

PointerInputFilter::Options PointerInputFilter::options() const { return {}; }

void PointerInputFilter::SetLayoutCoordinates(
    const std::shared_ptr<LayoutCoordinates>& coordinates) {
  layout_coordinates_ = coordinates;
}

void PointerInputFilter::SetNodeName(std::string name) { node_name_ = std::move(name); }

PointerInputModifierNode::PointerInputModifierNode(std::string name,
                                                   std::shared_ptr<PointerInputFilter> filter)
    : ModifierTreeNodeT(kType),
      filter_(filter ? std::move(filter) : PointerInputFilter::Of(nullptr)) {
  filter_->SetNodeName(std::move(name));
}

PointerInputModifierNode::~PointerInputModifierNode() = default;

const std::string& PointerInputModifierNode::name() const { return filter_->node_name_; }

PointerInputFilter::Options PointerInputModifierNode::options() const { return filter_->options(); }

ZXPSize PointerInputModifierNode::GetSize() const {
  return layout_coordinates() ? layout_coordinates()->Size() : ZXPSize::Zero();
}

void PointerInputModifierNode::OnHit(uint64_t pointer_id) { filter_->OnHit(pointer_id); }

void PointerInputModifierNode::OnPointerInput(PointerEvent& event, PointerEventPass pass) {
  filter_->OnPointerInput(event, pass, GetSize());
}

bool PointerInputModifierNode::IsEnabled() const { return filter_->enabled().SnapshotValue(); }

void PointerInputModifierNode::SetLayoutCoordinates(
    const std::shared_ptr<LayoutCoordinates>& coordinates) {
  ModifierTreeNode::SetLayoutCoordinates(coordinates);
  filter_->SetLayoutCoordinates(coordinates);
}

ModifierElementContext* PointerInputModifierElementContext::Clone() const {
  auto* clone = CloneAs<Context>();
  clone->node = node;
  return clone;
}

PointerInputModifierElement::PointerInputModifierElement(std::string name,
                                                         std::shared_ptr<PointerInputFilter> filter)
    : PointerInputModifierElement(kNoFlags, "pointer_input", Variant()) {
  SetFilter(std::move(name), std::move(filter));
}

PointerInputModifierElement::PointerInputModifierElement(std::string name,
                                                         PointerInputHandler handler)
    : PointerInputModifierElement(std::move(name), PointerInputFilter::Of(std::move(handler))) {}

PointerInputModifierElement::PointerInputModifierElement(uint64_t flags, std::string key,
                                                         ZXObservableObject&& value,
                                                         Context* context)
    : ModifierElement(kPlainElement, flags | kModifierTreeNode | kLayoutAware, std::move(key),
                      std::move(value), context ? context : new Context) {}

PointerInputModifierElement::~PointerInputModifierElement() = default;

void PointerInputModifierElement::SetFilter(std::string name,
                                            std::shared_ptr<PointerInputFilter> filter) {
  element_context<Context>()->node =
      std::make_shared<PointerInputModifierNode>(std::move(name), std::move(filter));
}

void PointerInputModifierElement::OnPlaced(const std::shared_ptr<LayoutCoordinates>& coordinates) {
  if (const auto& node = element_context<Context>()->node) node->SetLayoutCoordinates(coordinates);
}

std::shared_ptr<ModifierTreeNode> PointerInputModifierElement::GetModifierTreeNode() {
  return element_context<Context>()->node;
}

}  // namespace zxui

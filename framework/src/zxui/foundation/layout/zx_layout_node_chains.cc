// What a layout node builds from its modifier elements.

#include <algorithm>
#include <iterator>
#include <ranges>
#include <typeinfo>
#include <utility>

#include "base/log.h"
#include "base/small_vector.h"
#include "base/type_name.h"
#include "framework/zxui/foundation/graphics/render/zx_render_node.h"
#include "framework/zxui/foundation/layout/zx_layout_node.h"
#include "framework/zxui/foundation/modifier/zx_draw_modifier_element.h"
#include "framework/zxui/foundation/modifier/zx_layer_modifier_element.h"
#include "framework/zxui/foundation/modifier/zx_layout_aware_element.h"
#include "framework/zxui/foundation/modifier/zx_layout_modifier_element.h"
#include "zxui/foundation/layout/zx_draw_modifier_node.h"
#include "zxui/foundation/layout/zx_layer_modifier_node.h"
#include "zxui/foundation/layout/zx_layout_content_node.h"
#include "zxui/foundation/layout/zx_layout_node_rarities.h"
#include "zxui/foundation/layout/zx_modifier_node.h"

namespace zxui {

// Turns the elements, outermost first, into the nodes of the inner chain and their render layers.
class LayoutNode::ChainBuilder {
 public:
  explicit ChainBuilder(LayoutNode& node)
      : node_(node), render_node_(*node.render_node_), chain_(node.inner_chain_), current_(&node) {}

  void Add(ModifierElement& element) {
    if (element.HasFlag(ModifierElement::kLayoutAware)) AddListener(element);
    if (!AddNode(element)) KLOG(kError) << "error:current type is not support yet!";
  }

  LayoutContentNode* Finish() {
    // The content node marks its layer for any change of its place or size in it, and so for any
    // change of the area of the draw nodes that paint over it in that layer; the others watch
    // their own.
    for (DrawModifierNode* draw_node : pending_draw_nodes_) {
      if (draw_node->render_layer() != top_layer() || content_layer_) draw_node->WatchArea();
    }
    if (content_layer_) render_node_.ConstructNewRenderLayer();
    render_node_.SetVirtual(virtual_render_);
    // Whatever may change how the view is composed, or what it draws, keeps it in a layer of its
    // own, so that such a change repaints its pixels alone.
    render_node_.AllowRecordingIntoParent(!needs_isolation_ && render_node_.GetLayerCount() == 1);
    return AppendMeasurable(
        std::make_unique<LayoutContentNode>(&node_, &render_node_, content_layer_, current_));
  }

 private:
  void AddListener(ModifierElement& element) {
    if (auto* listener = dynamic_cast<LayoutAwareModifierElement*>(&element)) {
      pending_.push_back(listener);
    } else {
      KLOG(kError) << "element with kLayoutAware flag must be a LayoutAwareModifierElement: "
                   << base::TypeName(typeid(element));
    }
  }

  // Returns false for an element that has no business in a layout node.
  bool AddNode(ModifierElement& element) {
    switch (element.type()) {
      case ModifierElement::kLayoutElement:
        return AddNodeAs<LayoutModifierElement>(element);
      case ModifierElement::kLayerElement:
        return AddNodeAs<LayerModifierElement>(element);
      case ModifierElement::kDrawElement:
        return AddNodeAs<DrawModifierElement>(element);
      case ModifierElement::kPlainElement:
      case ModifierElement::kSemanticsElement:
      case ModifierElement::kFocusEventElement:
      case ModifierElement::kFocusPropertiesElement:
      case ModifierElement::kFocusRequesterElement:
      case ModifierElement::kKeyInputEventElement:
        return true;
      default:
        return false;
    }
  }

  // An element that its class did not mark may still have been given the type by hand.
  template <typename Element>
  bool AddNodeAs(ModifierElement& element) {
    auto* typed = element.IsOfItsTypeClass() ? static_cast<Element*>(&element)
                                             : dynamic_cast<Element*>(&element);
    if (typed) AddNodeFor(typed);
    return typed != nullptr;
  }

  void AddNodeFor(LayoutModifierElement* element) {
    if (element->HasFlag(ModifierElement::kContentLayer)) {
      content_layer_ = true;
      virtual_render_ = false;
    }
    node_.ObserveLayoutModifierProperty(element,
                                        element->HasFlag(ModifierElement::kPlaceOnlyOnChange));
    WatchPendingAreas();
    AppendMeasurable(std::make_unique<LayoutModifierNode>(element, &node_, current_));
    no_inner_node_yet_ = false;
  }

  void AddNodeFor(LayerModifierElement* element) {
    const LayerPropertyFlags flags = element->layer_property_flags();
    // The base layer holds the whole view, so it serves only what comes before all else.
    const bool layer_is_open = no_inner_node_yet_ || render_node_.GetLayerCount() > 1;
    const bool needs_own_layer = !layer_is_open || layer_flags_.Has(flags);
    if (needs_own_layer) {
      render_node_.ConstructNewRenderLayer();
      layer_flags_ = {};
      content_layer_ = false;
    }
    layer_flags_ |= flags;
    needs_isolation_ = true;
    WatchPendingAreas();
    AppendMeasurable(std::make_unique<LayerModifierNode>(element, top_layer(), needs_own_layer,
                                                         &node_, current_));
    virtual_render_ = false;
  }

  void AddNodeFor(DrawModifierElement* element) {
    if (!element->IsPropertyStateless() || !element->DrawsByBoundsAlone()) {
      needs_isolation_ = true;
    }
    node_.ObserveDrawModifierProperty(element, top_layer());
    auto draw_node = std::make_unique<DrawModifierNode>(element, top_layer());
    pending_.push_back(draw_node.get());
    pending_draw_nodes_.push_back(draw_node.get());
    chain_.Then(std::move(draw_node));
    no_inner_node_yet_ = false;
    virtual_render_ = false;
  }

  template <typename Node>
  Node* AppendMeasurable(std::unique_ptr<Node> node) {
    Node* appended = node.get();
    chain_.Then(std::move(node));
    current_ = appended;
    for (auto* listener : pending_) current_->coordinates()->AddLayoutListener(listener);
    pending_.erase(pending_.begin(), pending_.end());
    pending_draw_nodes_.erase(pending_draw_nodes_.begin(), pending_draw_nodes_.end());
    return appended;
  }

  // The draw nodes that paint over a node other than the content watch their area themselves.
  void WatchPendingAreas() {
    for (DrawModifierNode* draw_node : pending_draw_nodes_) draw_node->WatchArea();
  }

  RenderLayer* top_layer() const { return render_node_.GetCurrentLayer().get(); }

  LayoutNode& node_;
  RenderNode& render_node_;
  InnerLayoutNodeChain::Builder chain_;
  // What the position of the next measurable node is relative to, and who waits to listen to it.
  const MeasurableNode* current_;
  base::SmallVector<LayoutCoordinates::LayoutListener*, 4> pending_;
  // Those of `pending_` that are draw nodes.
  base::SmallVector<DrawModifierNode*, 4> pending_draw_nodes_;
  // The properties of the top layer that an element has taken.
  LayerPropertyFlags layer_flags_;
  bool no_inner_node_yet_ = true;
  bool virtual_render_ = true;
  bool content_layer_ = false;
  bool needs_isolation_ = false;
};

void LayoutNode::ConstructLayoutChain() {
  ChainBuilder builder(*this);
  for (const auto& element : modifier_.elements()) builder.Add(*element);
  content_node_ = builder.Finish();

  RenderLayer& base_layer = *render_node_->GetRootLayer();
  if (!base_layer.IsOwned()) {
    base_layer_coordinates_ = base_layer.coordinates(base_layer.OwnsLayer());
    // The layer follows these coordinates from the mount on; made now, they lie beside the chain.
    coordinates();
  }
}

LayoutNode::ParentData& LayoutNode::EnsureParentData() {
  if (!parent_data_) parent_data_.reset(new ParentData);
  return *parent_data_;
}

LayoutNode::ParentData* LayoutNode::last_constant_entry_ = nullptr;

void LayoutNode::ParentDataRelease::operator()(ParentData* data) const {
  if (--data->holders > 0) return;
  if (data == last_constant_entry_) last_constant_entry_ = nullptr;
  delete data;
}

// Siblings are made one after another, so the entry of the node made last is the one worth
// comparing with.
void LayoutNode::TakeConstantEntry(const ModifierElement& element) {
  const Variant& value = element.property().Value();
  if (ParentData* last = last_constant_entry_;
      last && last->is_entry && last->values == value &&
      last->entry_name.str() == element.kept_name().str()) {
    ++last->holders;
    parent_data_.reset(last);
    return;
  }
  ParentData& data = EnsureParentData();
  data.entry_name = element.kept_name();
  data.values = value;
  data.is_entry = true;
  data.parameters = LayoutParameters::FromEntry(data.entry_name.str(), data.values);
  last_constant_entry_ = &data;
}

// The values are kept as a ready map, and those of rows, columns and boxes also as fields: parents
// read them in every measure, and they seldom change.
void LayoutNode::ObserveParentDataProperties() {
  const auto is_parent_data = [](const auto& element) {
    return element->type() == ModifierElement::kParentDataElement;
  };
  const auto observe = [this](ModifierElement& element) {
    if (element.property().IsStateless()) return;
    auto& sources = EnsureRarities().parent_data_sources;
    sources.push_back(element.ObtainProperty());
    sources.back().AsObserver([this, name = element.name()](const Variant& value) {
      ParentData& data = EnsureParentData();
      data.values.Set(name, value);
      data.parameters = LayoutParameters::From(data.values);
      OnLayoutPropertyChanged();
    });
  };
  // Most views give their parent nothing, and then have nothing to take out of their modifier.
  const auto& all = modifier_.elements();
  const auto first = std::ranges::find_if(all, is_parent_data);
  if (first == all.end()) return;
  // Most of the others give one value, which is read where it is before its element is dropped.
  if (std::find_if(std::next(first), all.end(), is_parent_data) == all.end()) {
    ModifierElement* const element = first->get();
    if (element->property().IsStateless()) {
      TakeConstantEntry(*element);
    } else {
      ParentData& data = EnsureParentData();
      // Leaves no room to grow, unlike Set.
      data.values = VariantMap{{element->name(), element->property().Value()}};
      observe(*element);
      data.parameters = LayoutParameters::From(data.values);
    }
    modifier_.Erase(element);
    return;
  }
  ParentData& data = EnsureParentData();
  const auto elements = modifier_.ObtainElements([](const ModifierElement* element) {
    return element->type() == ModifierElement::kParentDataElement;
  });
  // Of several elements with one name the last wins.
  for (const auto& element : std::views::reverse(elements)) {
    if (data.values.Has(element->name())) continue;
    data.values.Set(element->name(), element->property().Value());
    observe(*element);
  }
  data.parameters = LayoutParameters::From(data.values);
}

Variant LayoutNode::GetParentData() const {
  static const Variant kNoData(VariantType::kMap);
  if (!parent_data_) return kNoData;
  ParentData& data = *parent_data_;
  // The entry never changes, so the map made for the first reader serves every later one.
  if (data.is_entry) {
    data.values = VariantMap{{data.entry_name.str(), std::move(data.values)}};
    data.entry_name = ModifierElementName();
    data.is_entry = false;
  }
  return data.values.IsNull() ? kNoData : data.values;
}

// An element's consumer side comes before its provider side, so it never sees its own value.
void LayoutNode::ConstructModifierLocalChain() {
  ModifierLocalProviderNode* tail = nullptr;
  // The chain starts with a link without a provider, for the consumers before the first provider.
  const auto ensure_chain = [&] {
    if (tail) return;
    Rarities& rarities = EnsureRarities();
    rarities.provider_head = std::make_unique<ModifierLocalProviderNode>(this, nullptr);
    tail = rarities.provider_tail = rarities.provider_head.get();
  };
  for (const auto& element : modifier_.elements()) {
    if (element->HasFlag(ModifierElement::kModifierLocalConsumer)) {
      ensure_chain();
      if (auto* consumer = dynamic_cast<ModifierLocalConsumer*>(element.get())) {
        tail->AddConsumer({tail, consumer});
      } else {
        KLOG(kError) << "null consumer";
      }
    }
    if (element->HasFlag(ModifierElement::kModifierLocalProvider)) {
      ensure_chain();
      auto* provider = dynamic_cast<ModifierLocalProvider*>(element.get());
      if (!provider) KLOG(kError) << "null provider";
      tail->SetNext(std::make_unique<ModifierLocalProviderNode>(this, provider));
      tail->next()->SetPrev(tail);
      tail = rarities_->provider_tail = tail->next();
    }
  }
}

void LayoutNode::ConstructModifierTree() { modifier_tree_.AppendNodesOf(modifier_); }

}  // namespace zxui

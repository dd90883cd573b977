#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/zxui/foundation/view/zx_natural_view.h"
#include "framework/zxui/ui/builder/zx_modifier.h"
#include "framework/zxuiext/zx_extension_container.h"

namespace zxui::ext {

// The modifier of a `ContributeContainerView`. It has no builders of its own.
class ContributeContainerModifier : public ModifierT<ContributeContainerModifier> {
 public:
  KELMAR_MODIFIER_HOST(ContributeContainerModifier);
};

// Shows the items of a contributes point, each by its extension's widget. An item keeps its view
// and its view model for as long as its "extension_id" is listed.
//
//   const auto row = [](std::function<void()>&& build_items) { ZXRow(build_items); };
//   ZXMake<ContributeContainerView>(items, Variant(), added, removed, Variant(), updated, row);
class ContributeContainerView : public SingleChildNaturalView {
 public:
  // Makes the one view that holds the items, and calls its argument in that view's content.
  using ContentBuilder = std::function<void(std::function<void()>&& build_items)>;

  // `reload` carries the list of item maps to show; the content is built with the first one.
  // `data_source` only replaces the list that the next reload is compared with. The other four
  // carry one item map each; an item that is taken keeps its view, for another container to add.
  ContributeContainerView(ZXValue<Variant> reload, ZXValue<Variant> data_source,
                          ZXValue<Variant> add_extension, ZXValue<Variant> remove_extension,
                          ZXValue<Variant> take_extension, ZXValue<Variant> update_extension,
                          ContentBuilder content, ZXEnvironmentObject environment = {});

 protected:
  using Item = std::shared_ptr<IExtensionViewItem>;
  using SingleChildNaturalView::PerformMeasure;
  using SingleChildNaturalView::PerformMeasureNegotiation;

  void OnCreate() override;
  void OnContentViewConstructed() override;
  MeasureResult PerformMeasure(Measurable* child, const Constraints& constraints) override;
  double PerformMeasureNegotiation(Measurable* child, NegotiationMode mode, double size) override;

  virtual void Reload(const Variant& list);
  virtual void ConstructContainerContent();
  // Builds the items of the current list into the view in scope.
  virtual void UpdateContent();
  virtual void AddExtension(const Variant& item);
  virtual void RemoveExtension(const Variant& item, bool destroy);
  virtual void UpdateExtension(const Variant& item);

  void DiffUpdate(const Variant& list);
  // Builds one item into the view in scope, unless its id is shown already.
  void UpdateItemContent(const Variant& item);
  // Null when that id is not shown.
  Item GetExtensionItemWithParam(const Variant& item, bool erase);

 private:
  // Both give null when the id is shown already.
  Item InsertExtensionItem(Item item);
  Item InsertExtensionItemFromParam(const Variant& item);
  void BuildInto(View* parent, const Item& item);
  void SortViewsLike(const Variant& list);
  int GetIndexOfExtensionItem(const Item& item) const;

  ZXObservableObject reload_;
  ZXObservableObject data_source_;
  ZXObservableObject add_;
  ZXObservableObject remove_;
  ZXObservableObject take_;
  ZXObservableObject update_;
  const ContentBuilder content_;
  Variant data_;
  std::map<std::string, Item> items_;
  base::WeakRef<View> items_parent_;
};

}  // namespace zxui::ext

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "framework/zxui/foundation/reactive/zx_algorithms.h"
#include "framework/zxui/foundation/reactive/zx_value.h"
#include "framework/zxui/foundation/view/zx_view.h"

namespace zxui::ext {

// The map by which an extension describes its item, as contributes points keep it.
class ExtensionItemProperties {
 public:
  explicit ExtensionItemProperties(Variant item) : raw_(std::move(item)) {}

  static std::string ExtensionIdOf(const Variant& item) { return item.GetString("extension_id"); }
  // Null unless the extension lives.
  static void* ExtensionPtrOf(const Variant& item);

  const Variant& raw() const { return raw_; }
  std::string extension_id() const { return ExtensionIdOf(raw_); }
  void* extension_ptr() const { return ExtensionPtrOf(raw_); }
  // The name of the widget that shows the item, and the type of that widget's view model.
  std::string view_type() const { return raw_.GetString("view_type"); }
  int vm_type() const { return raw_.GetInt32("vm_type"); }
  bool visible() const { return raw_.GetBoolean("visible"); }

 private:
  Variant raw_;
};

// A container view that also derives from this decides how the views of its items are put in place.
class ContributeContainerDelegate {
 public:
  virtual ~ContributeContainerDelegate() = default;

  // Must call `build` with the view that is to receive the item in scope. It returns the item's
  // view, or null.
  virtual void BuildExtensionView(View* parent, const ExtensionItemProperties& properties,
                                  std::function<View*()> build) = 0;
  // An `index` of -1 is the end.
  virtual void AttachExtensionView(View* parent, View* item_view,
                                   const ExtensionItemProperties& properties, int index) = 0;
  // Must not destroy the view.
  virtual void DetachExtensionView(View* container, View* item_view,
                                   const ExtensionItemProperties& properties) = 0;
};

// One item of a `ContributeContainerView`.
class IExtensionViewItem {
 public:
  virtual ~IExtensionViewItem() = default;

  virtual const ExtensionItemProperties& properties() const = 0;
  // Null while it has none.
  virtual View* view() const = 0;

  virtual void Build(View* container, View* parent) = 0;
  // Takes the new properties and shows or hides the view, which is not rebuilt.
  virtual void Update(View* container, const Variant& item) = 0;
  virtual void Attach(View* container, View* parent, int index) = 0;
  virtual void Reattach(View* container, View* parent, const Variant& item, int index) = 0;
  // Without `destroy` the item is parked with its view, for any container to adopt.
  virtual void Remove(View* container, bool destroy) = 0;
};

// Builds the item's widget with a `ViewModelDescriptor` whose init parameter is the whole item map.
// It must be owned by a shared pointer.
class ExtensionViewItem : public IExtensionViewItem,
                          public std::enable_shared_from_this<ExtensionViewItem> {
 public:
  explicit ExtensionViewItem(const Variant& item) : properties_(item) {}

  // The parked item of that map's extension, or null.
  static std::shared_ptr<ExtensionViewItem> FindTaken(const Variant& item);

  const ExtensionItemProperties& properties() const override { return properties_; }
  View* view() const override { return view_.get(); }
  void Build(View* container, View* parent) override;
  void Update(View* container, const Variant& item) override;
  void Attach(View* container, View* parent, int index) override;
  void Reattach(View* container, View* parent, const Variant& item, int index) override;
  void Remove(View* container, bool destroy) override;

 private:
  View* BuildWidget();

  ExtensionItemProperties properties_;
  base::WeakRef<View> view_;
};

// Compares item maps by their extension id alone.
class ZXExtensionItemBuilder : public Algorithms::ZXDiffCallback {
 public:
  std::string IdOf(const Variant& item) override {
    return ExtensionItemProperties::ExtensionIdOf(item);
  }
  bool IsEqual(const Variant& a, const Variant& b) override { return IdOf(a) == IdOf(b); }
};

}  // namespace zxui::ext

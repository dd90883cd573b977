#pragma once

#include "framework/zxui/platform/Qt/zx_qt_content_view.h"
#include "framework/zxui/platform/Qt/zx_qt_view.h"
#include "framework/zxuiext/zx_view_model_descriptor.h"

namespace zxui {

// The base of a Qt widget that a module puts into view trees. Register the derived class with
// `RegisterQtViewKind`; it builds its content when the "view_created_params" property arrives.
class ZXQtNativeExtensionView : public ZXQtContentView, public ZXQtView {
 public:
  explicit ZXQtNativeExtensionView(const char* type);

  // Builds the content, and answers whether that succeeded.
  virtual bool OnViewCreated(const ext::ViewModelDescriptor& descriptor) = 0;

 protected:
  // Passes the "view_model_descriptor" of `params`, if there is one, to `OnViewCreated`.
  virtual void OnViewCreatedParam(const Variant* params);

  // That of the last descriptor.
  const Variant& init_param() const { return init_param_; }

 private:
  Variant init_param_;
};

}  // namespace zxui

#pragma once

#include <memory>
#include <string>

namespace zxui {

class NativeViewRoot;
class Resources;

// What a view root is built for. Every member has an initializer, so that a designated initializer
// may leave any out.
struct ViewRootParams {
  NativeViewRoot* native_view_root = nullptr;  // not owned
  std::shared_ptr<Resources> resources = nullptr;
  std::string tag_name = {};
};

}  // namespace zxui

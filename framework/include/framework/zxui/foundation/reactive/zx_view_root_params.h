#pragma once

#include <memory>
#include <string>

namespace zxui {

class NativeViewRoot;
class Resources;

// What a view root is built for.
struct ViewRootParams {
  NativeViewRoot* native_view_root = nullptr;  // not owned
  std::shared_ptr<Resources> resources;
  std::string tag_name;
};

}  // namespace zxui

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace base::net {

// The parts of "scheme://host/path?query#fragment", byte for byte: nothing is decoded or changed in
// case, and the host keeps its port.
struct URL {
  // Empty for a text that does not begin with a scheme and "://".
  static std::optional<URL> From(std::string_view text);

  std::string scheme;
  std::string host;
  std::string path;
  std::string query;
};

}  // namespace base::net

/*
 * Splits a URL by eating one view from left to right: each part ends at the first delimiter that
 * can follow it, and the next step relies on the view starting there. Only the scheme is checked.
 */
#include "base/url.h"

#include <algorithm>

namespace base::net {
namespace {

bool IsSchemeCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         std::string_view("+-._").find(c) != std::string_view::npos;
}

// Cuts off and returns what stands before the first of `delimiters`.
std::string TakeUntil(std::string_view& text, std::string_view delimiters) {
  // Without a delimiter the search gives npos, so everything left is taken.
  std::string taken(text.substr(0, text.find_first_of(delimiters)));
  text.remove_prefix(taken.size());
  return taken;
}

bool Skip(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

}  // namespace

std::optional<URL> URL::From(std::string_view text) {
  URL url;
  url.scheme = TakeUntil(text, ":");
  const bool has_scheme = !url.scheme.empty() && std::ranges::all_of(url.scheme, IsSchemeCharacter);
  if (!has_scheme || !Skip(text, "://")) return std::nullopt;
  url.host = TakeUntil(text, "/?#");
  url.path = TakeUntil(text, "?#");
  if (Skip(text, "?")) url.query = TakeUntil(text, "#");
  return url;
}

}  // namespace base::net

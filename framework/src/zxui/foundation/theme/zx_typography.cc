/*
 * Holds the three body text styles in a context that lives as long as the typography object uses
 * it. Getters return references into that context, and the setters and `Update` assign to the same
 * styles in place, so a reference obtained earlier shows the new style.
 */
#include "framework/zxui/foundation/theme/zx_typography.h"

#include <utility>

namespace zxui {
namespace {

struct TypographyContext : ZXContext {
  TextStyle large;
  TextStyle medium;
  TextStyle small;
};

}  // namespace

// The accessors dereference the context unchecked, so it has to exist from the start.
Typography::Typography() : ZXContextObject(new TypographyContext) {}

const TextStyle& Typography::BodyLarge() const { return GetContext<TypographyContext>()->large; }
const TextStyle& Typography::BodyMedium() const { return GetContext<TypographyContext>()->medium; }
const TextStyle& Typography::BodySmall() const { return GetContext<TypographyContext>()->small; }

void Typography::SetBodyLarge(TextStyle style) {
  GetContext<TypographyContext>()->large = std::move(style);
}

void Typography::SetBodyMedium(TextStyle style) {
  GetContext<TypographyContext>()->medium = std::move(style);
}

void Typography::SetBodySmall(TextStyle style) {
  GetContext<TypographyContext>()->small = std::move(style);
}

// An empty argument leaves the styles alone; otherwise all three are replaced together.
void Typography::Update(Typography typography) {
  // The context stays, since callers hold references to its styles.
  if (!typography) return;
  *GetContext<TypographyContext>() = std::move(*typography.GetContext<TypographyContext>());
}

}  // namespace zxui

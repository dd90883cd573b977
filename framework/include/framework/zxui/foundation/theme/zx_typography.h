#pragma once

#include "framework/zxui/foundation/graphics/text/zx_text_style.h"
#include "framework/zxui/foundation/reactive/zx_context_object.h"

namespace zxui {

// A theme's three styles for body text, all empty at first. Setting one replaces it as a whole.
class Typography : public ZXContextObject {
 public:
  Typography();

  const TextStyle& BodyLarge() const;
  const TextStyle& BodyMedium() const;
  const TextStyle& BodySmall() const;

  void SetBodyLarge(TextStyle style);
  void SetBodyMedium(TextStyle style);
  void SetBodySmall(TextStyle style);
  // Replaces all three.
  void Update(Typography typography);
};

}  // namespace zxui

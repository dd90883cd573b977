#include "framework/zxui/foundation/cache/zx_image_cache.h"

namespace zxui {

size_t ImageCacheKey::HashFunction::operator()(const ImageCacheKey& key) const {
  constexpr size_t kGoldenRatio = 0x9e3779b9;
  size_t seed = 0;
  const auto combine = [&seed]<typename Field>(const Field& field) {
    seed ^= std::hash<Field>()(field) + kGoldenRatio + (seed << 6) + (seed >> 2);
  };
  combine(key.uri);
  combine(key.options.downsample_level);
  combine(key.options.width);
  combine(key.options.height);
  combine(key.options.keep_aspect_ratio);
  combine(key.options.extra_flag);
  return seed;
}

}  // namespace zxui

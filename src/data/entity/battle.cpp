/*
 * Turns a figure's body size and its table row into drawing factors, starting from a third of the
 * size.
 */
#include "data/entity/battle.h"

namespace dravik::entity {
namespace {

constexpr float kDefaultScaleTwo = 1.4F;
constexpr float kDefaultScale = 1;
constexpr float kSmallestShadow = 0.8F;
/// A scale or shadow below this counts as not given.
constexpr double kNotGiven = 0.1;

/// Size 3 is drawn as it is.
float Zoom(int body_size) { return static_cast<float>(body_size) / 3; }

// Takes the scale by reference and writes the fallback into the row, which is why the scale
// getters are not const.
float Repaired(float& scale, float fallback) {
  if (scale < kNotGiven) scale = fallback;
  return scale;
}

}  // namespace

float ArtConfig::GetZoomScale(int body_size) { return Zoom(body_size) * scale * GetExtraScale(body_size); }

float ArtConfig::GetZoomHeight(int body_size) { return Zoom(body_size) * height * GetExtraScale(body_size); }

float ArtConfig::GetExtraScale(int body_size) {
  switch (body_size) {
    // With scale 1 and scale_two left at 0, size 2 comes out at 2/3 * 1.4, about 0.93.
    case 2: return Repaired(scale_two, kDefaultScaleTwo);
    case 4: return Repaired(scale_four, kDefaultScale);
    case 8: return Repaired(scale_eight, kDefaultScale);
    default: return kDefaultScale;
  }
}

float ArtConfig::GetShadowScale(int body_size) const {
  const float zoom = Zoom(body_size);
  if (shadow > kNotGiven) return zoom * shadow;
  // Size 2 would give 0.67 and is raised to 0.8, while size 4 keeps 1.33.
  return zoom < 1 ? kSmallestShadow : zoom;
}

}  // namespace dravik::entity

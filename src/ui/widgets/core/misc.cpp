/*
 * Encodes text for URLs, evaluates a curve past its ends, takes objects out of the scene and moves
 * bounds between transforms, with no state kept between calls.
 */
#include "ui/widgets/core/misc.h"

#include "platform/animation/curve.h"
#include "platform/scene/scene_object.h"

namespace dravik::Misc {
namespace {

/// The slope at an end is measured over this much of the curve.
constexpr float kSlopeSpan = 0.1F;

}  // namespace

// The gaps at 0x00D7 and 0x00F7 leave out the multiplication and division signs.
bool IsLetterOrDigit(char16_t character) {
  // Latin, Greek to Cyrillic, kana, Chinese and Hangul.
  constexpr std::pair<char16_t, char16_t> kRanges[] = {
      {u'0', u'9'},     {u'A', u'Z'},     {u'a', u'z'},     {0x00C0, 0x00D6}, {0x00D8, 0x00F6}, {0x00F8, 0x02AF},
      {0x0388, 0x0481}, {0x3041, 0x3096}, {0x30A1, 0x30FA}, {0x3400, 0x4DBF}, {0x4E00, 0x9FFF}, {0xAC00, 0xD7A3}};
  return std::ranges::any_of(kRanges,
                             [&](auto range) { return character >= range.first && character <= range.second; });
}

// With `extend`, a rate of 1.2 gives an end of 1 and an inward step of -0.1; on a straight curve
// from 0 to 1 the result is 1 + 0.2 * (0.9 - 1) / -0.1 = 1.2.
float EvaluateEx(const Curve& curve, float rate, bool extend) {
  const float end = Clamp01(rate);
  const float value = curve.Evaluate(end);
  if (!extend || rate == end) return value;
  const float inward = rate < 0 ? kSlopeSpan : -kSlopeSpan;
  return value + (rate - end) * (curve.Evaluate(end + inward) - value) / inward;
}

std::string EncodeUrl(char16_t character) {
  return IsLetterOrDigit(character) ? ToUtf8({&character, 1}) : Format("%{0:x2}", static_cast<int>(character));
}

std::string EncodeUrl(std::string_view text) {
  std::string encoded;
  for (const char16_t character : ToUtf16(text)) encoded += EncodeUrl(character);
  return encoded;
}

void Destroy(const Weak<SceneObject>& object) {
  if (!object) return;
  object->SetParent(nullptr, Keep::kWorld);
  object->DestroyLater();
}

// Only the centre moves, and the size is kept even if the two transforms differ in scale or
// rotation.
Bounds TranslateBounds(const Bounds& bounds, const Transform& from, const Transform& to) {
  return {bounds.center + to.PointToLocal(from.Position()), bounds.size};
}

}  // namespace dravik::Misc

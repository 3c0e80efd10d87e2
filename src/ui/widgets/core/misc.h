#pragma once

#include "platform/scene/spatial.h"

namespace dravik {

class Curve;
class SceneObject;
class Transform;

/// Small helpers that several widgets share.
namespace Misc {

/// Outside 0 to 1 it gives the value at the nearer end, or with `extend` goes on along the slope there.
float EvaluateEx(const Curve& curve, float rate, bool extend);
bool IsLetterOrDigit(char16_t character);
/// Letters and digits stay; any other character becomes "%" and its code in hexadecimal.
std::string EncodeUrl(char16_t character);
std::string EncodeUrl(std::string_view text);
/// Takes the object out of its parent now, and destroys it at the end of the frame.
void Destroy(const Weak<SceneObject>& object);
/// The bounds, moved by where the origin of `from` lies in the space of `to`.
Bounds TranslateBounds(const Bounds& bounds, const Transform& from, const Transform& to);

}  // namespace Misc
}  // namespace dravik

/*
 * Parses comma-separated numbers through one template, `GetFloats`, which takes as many pieces as
 * the vector has components. Colours and rotations go through `GetVector4` and therefore need all
 * four.
 */
#include "data/text/data_parse.h"

namespace dravik::DataParse {
namespace {

template <class Vector>
Vector GetFloats(std::string_view text) {
  const Array<std::string> pieces = Split(text, ',');
  Vector vector;
  for (int i = 0; i < Vector::length(); ++i) vector[i] = Parse<float>(pieces[i]);
  return vector;
}

}  // namespace

Vector2 GetVector2(std::string_view text) { return GetFloats<Vector2>(text); }

Vector3 GetVector3(std::string_view text, Vector3 fallback) {
  return text.empty() ? fallback : GetFloats<Vector3>(text);
}

Vector4 GetVector4(std::string_view text) { return GetFloats<Vector4>(text); }

Color GetColor(std::string_view text) {
  const Vector4 v = GetVector4(text);
  return {v.x, v.y, v.z, v.w};
}

Quaternion GetQuaternion(std::string_view text) {
  const Vector4 v = text.empty() ? Vector4(0, 0, 0, 1) : GetVector4(text);
  // The text has w last, but the constructor takes it first: `0,0,0,1` becomes (1, 0, 0, 0).
  return {v.w, v.x, v.y, v.z};
}

}  // namespace dravik::DataParse

#pragma once

#include "base/base.h"

/// Vectors, colours, rotations and truth values as comma-separated text. Reading ignores extra pieces and throws
/// when one is missing or no number.
namespace dravik::DataParse {

inline std::string ToString(Vector2 v) { return Format("{0},{1}", v.x, v.y); }
inline std::string ToString(Vector3 v) { return Format("{0},{1},{2}", v.x, v.y, v.z); }
inline std::string ToString(Vector4 v) { return Format("{0},{1},{2},{3}", v.x, v.y, v.z, v.w); }
inline std::string ToString(Color c) { return ToString(Vector4(c.r, c.g, c.b, c.a)); }
inline std::string ToString(Quaternion q) { return ToString(Vector4(q.x, q.y, q.z, q.w)); }
inline std::string ToString(bool value) { return value ? "1" : "0"; }

Vector2 GetVector2(std::string_view text);
/// An empty text gives the fallback.
Vector3 GetVector3(std::string_view text, Vector3 fallback = {});
Vector4 GetVector4(std::string_view text);
Color GetColor(std::string_view text);
/// An empty text gives no rotation.
Quaternion GetQuaternion(std::string_view text);
inline bool GetBool(std::string_view text) { return text == "1"; }

}  // namespace dravik::DataParse

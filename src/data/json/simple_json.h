#pragma once

#include "base/base.h"

/// Reads the relaxed JSON without a target type.
namespace dravik::myjson::SimpleJson {

/// A table, list, int32, float or text, or none for an empty place. A bare word that is no number throws.
Value Decode(std::string_view text);

}  // namespace dravik::myjson::SimpleJson

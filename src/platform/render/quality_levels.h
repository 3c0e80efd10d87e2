#pragma once

#include "base/base.h"

/// The renderer's named levels of quality, from the cheapest; a developer picks one by its index.
namespace dravik::QualityLevels {

/// "Low", "Medium", "High".
const Array<std::string>& Names();
int Current();
/// An index outside the names throws `UsageError`.
void Set(int index);

}  // namespace dravik::QualityLevels

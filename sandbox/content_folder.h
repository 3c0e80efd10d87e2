#pragma once

#include "base/base.h"

namespace dravik::sandbox {

/// The sources of the sample content, as seen from a program in build/<preset>/.
inline Files::Path ContentFolder() { return Files::ProgramFolder().parent_path().parent_path() / "sandbox/content"; }

}  // namespace dravik::sandbox

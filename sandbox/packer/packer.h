#pragma once

#include "base/base.h"

namespace dravik::sandbox {

/// Turns a content folder into the package and the content server's tree under `output`: the sample tables, and what
/// the scripts in recipes/ emit. Returns how many files changed. A mistake in the sources throws `FormatError` with
/// its file and line, and leaves the output as it was.
int Pack(const Files::Path& content, const Files::Path& output);

}  // namespace dravik::sandbox

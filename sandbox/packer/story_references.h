#pragma once

#include "base/base.h"

namespace dravik::sandbox {

class ContentTree;

/// Checks that what the scenes' stories name is in the packed content: every speaker of a dialog is one that the
/// dialog set up earlier in its trigger or in the triggers that it follows, every speaker is a row of the speakers'
/// table, and every effect, sound, picture, figure, film camera and camera clip that an action names is packed.
/// The client would skip the story, or show nothing, at such a line. Throws `FormatError` with each such line as
/// "file:line: what, name".
void CheckStoryReferences(const Files::Path& content, const ContentTree& tree);

}  // namespace dravik::sandbox

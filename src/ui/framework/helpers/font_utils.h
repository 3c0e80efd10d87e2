#pragma once

#include "base/base.h"

namespace dravik {

class Font;

/// Tells whoever keeps glyph geometry that a font's texture was laid out anew.
namespace FontUtils {

/// Null stands for every font.
Multicast<Ref<Font>>& FontChangeEvent();
/// A listener that throws does not stop the others.
void FireFontChange(Ref<Font> font);
/// One change of every font in the next frame, however often it is asked for. Any thread may call.
void DelayCallFontChange();

}  // namespace FontUtils
}  // namespace dravik

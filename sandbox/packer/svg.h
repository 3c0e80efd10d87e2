#pragma once

#include "platform/render/textures/picture.h"

namespace dravik::sandbox {

/// Draws an SVG document at the given size. Throws `FormatError` for a malformed one.
Picture RasterizeSvg(std::string_view document, int width, int height);
/// A square picture of a one-character emoji, as the address of an SVG image. SVG text would show only its outline.
std::string EmojiAddress(std::string_view emoji);

/// Pastes a sprite with its edge pixels repeated once around it, so that filtering never mixes in a neighbour.
void PasteWithMargin(Picture& sheet, const Picture& sprite, int x, int y);

}  // namespace dravik::sandbox

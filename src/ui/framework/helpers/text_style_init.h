#pragma once

#include "ui/text/text_style_utils.h"

namespace dravik {

namespace TextStyleInit {

/// Gives the text widgets these names and their colours. Later calls do nothing, until `TextStyleUtils::ForgetAll`.
void InitColorDefine();
/// Channels from 0 to 255.
void AddColor(TextStyleId id, int r, int g, int b);

}  // namespace TextStyleInit
}  // namespace dravik

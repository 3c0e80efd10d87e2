#pragma once

#include "base/base.h"

namespace dravik {

/// The game's named text colours. `custom` stands for the label's own.
NAMED_ENUM(TextStyleId, custom = 0, common = 1, common2 = 2, value = 3, purple1 = 101, purple2 = 102, red1 = 201,
           red2 = 202, white1 = 301, white2 = 302, blue1 = 401, blue2 = 402, green1 = 501, green2 = 502, gray1 = 601,
           gray2 = 602, gold1 = 701, gold2 = 702, gold8 = 708, yellow1 = 801, yellow2 = 802);

namespace TextStyleInit {

/// Gives the text widgets these names and their colours. Later calls do nothing.
void InitColorDefine();
/// Channels from 0 to 255.
void AddColor(TextStyleId id, int r, int g, int b);

}  // namespace TextStyleInit
}  // namespace dravik

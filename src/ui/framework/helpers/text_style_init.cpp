/*
 * Fills the table of text colours: the enum's description goes in first and marks the table as
 * defined, then each style listed gets its red, green and blue. Ids are stored as plain numbers,
 * the form in which `TextStyleUtils::GetColor` is asked for them.
 */
#include "ui/framework/helpers/text_style_init.h"

#include "ui/text/text_style_utils.h"

namespace dravik::TextStyleInit {

void InitColorDefine() {
  // Defined while the colour type is: a reset of the styles drops both, and the next start defines them again.
  if (TextStyleUtils::color_type()) return;
  // The test above looks at this, so the colours below are added once for each time that it is
  // set, not on every call.
  TextStyleUtils::SetColorType(DescribeEnum(TextStyleId{}));
  AddColor(TextStyleId::common, 152, 143, 105);
  AddColor(TextStyleId::common2, 118, 104, 87);
  AddColor(TextStyleId::value, 24, 142, 233);
  AddColor(TextStyleId::purple1, 204, 108, 253);
  AddColor(TextStyleId::purple2, 184, 98, 229);
  AddColor(TextStyleId::red1, 249, 87, 87);
  AddColor(TextStyleId::red2, 224, 96, 96);
  AddColor(TextStyleId::white1, 255, 255, 255);
  AddColor(TextStyleId::white2, 255, 250, 230);
  AddColor(TextStyleId::blue1, 71, 140, 224);
  AddColor(TextStyleId::blue2, 64, 130, 209);
  AddColor(TextStyleId::green1, 101, 202, 52);
  AddColor(TextStyleId::green2, 82, 152, 8);
  AddColor(TextStyleId::gray1, 128, 128, 128);
  AddColor(TextStyleId::gray2, 183, 183, 183);
  AddColor(TextStyleId::gold1, 249, 157, 66);
  AddColor(TextStyleId::gold2, 236, 141, 48);
  AddColor(TextStyleId::gold8, 255, 198, 0);
  AddColor(TextStyleId::yellow1, 238, 209, 76);
  AddColor(TextStyleId::yellow2, 238, 231, 143);
}

// Channels are passed on as whole numbers, so full red is 255, not 1.
void AddColor(TextStyleId id, int r, int g, int b) { TextStyleUtils::AddColor(ToInt(id), r, g, b); }

}  // namespace dravik::TextStyleInit

#include "features/lineup/zhenrong_panel.h"

namespace dravik {

// TODO(lineup): its tree and its behaviour.
ZhenrongPanel::ZhenrongPanel() : MyPanel2({}) {}

}  // namespace dravik

#include "features/lineup/zhenrong_select_juanzhou_panel.h"

namespace dravik {

// TODO(lineup): its tree and its behaviour.
ZhenrongSelectJuanzhouPanel::ZhenrongSelectJuanzhouPanel() : MyPanel2({}) {}

}  // namespace dravik

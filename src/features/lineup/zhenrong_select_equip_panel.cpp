#include "features/lineup/zhenrong_select_equip_panel.h"

namespace dravik {

// TODO(lineup): its tree and its behaviour.
ZhenrongSelectEquipPanel::ZhenrongSelectEquipPanel() : MyPanel2({}) {}

}  // namespace dravik

#include "features/hero/zhenying_tip_panel.h"

namespace dravik {

// TODO(hero): its tree and its behaviour.
ZhenyingTipPanel::ZhenyingTipPanel() : MyPanel2({}) {}

}  // namespace dravik

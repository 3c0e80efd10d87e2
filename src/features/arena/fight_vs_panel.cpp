/*
 * Builds the modal panel; ShowVsPanel opens no window and returns null whatever it is given.
 */
#include "features/arena/fight_vs_panel.h"

namespace dravik {

FightVsPanel::FightVsPanel() : MyPanel2({.tree = "fight_vs_panel", .mode = ShowMode::Modal}) {}

Ref<FightVsPanel> FightVsPanel::ShowVsPanel(const Ref<ZhenRongDetail>& /*defence_detail*/, int32_t /*wanfa_id*/) {
  return nullptr;
}

}  // namespace dravik

#include "tests/play/play.h"

#include "battle/control/fight_control.h"
#include "battle/screen/fight_panel.h"
#include "core/module/plugin_mm.h"
#include "sandbox/server/fights.h"

namespace dravik {

void PlayTest::EnterBattle(const Ref<PackFight::M2C_FIGHT_INFO>& set_up, int32_t scene_id) {
  const Ref<FightPanel> earlier = UIManager::FindPanel<FightPanel>();
  const Ref<BoardView> first = earlier ? earlier->Board() : nullptr;
  sandbox.game.ForEachSession([&](sandbox::Session& session) {
    session.State<sandbox::Fight>() = {scene_id, set_up};
    sandbox::EnterFight(session);
  });
  WaitUntil("the new battle", [&] {
    const Ref<FightPanel> shown = UIManager::FindPanel<FightPanel>();
    return shown && shown->Board() && shown->Board() != first && PluginMM::fight->Battle();
  });
}

}  // namespace dravik

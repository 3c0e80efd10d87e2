#include "tests/play/play.h"

#include "battle/control/fight_control.h"
#include "battle/screen/fight_panel.h"
#include "core/config/path_utils.h"
#include "core/module/plugin_mm.h"
#include "features/role/profile/role_info_panel.h"
#include "features/role/system/account_bind_panel.h"
#include "sandbox/player/tour/tour.h"
#include "sandbox/server/campaign/fights.h"

namespace dravik {

PlayTest::PlayTest(const Files::Path& data_folder, HostOptions::Display display) : ClientDriver(data_folder, display) {
  StartTheServersDayAt(sandbox::Tour::kStartOfTheDay);
}

Ref<RoleInfoPanel> PlayTest::OpenRoleInfo() {
  Tap("head/head");
  const Ref<RoleInfoPanel> info = WaitForPanel<RoleInfoPanel>();
  RunFor(0.5);
  if (const auto bind = UIManager::FindPanel<AccountBindPanel>()) {
    Tap(bind->FindChild("btn_exit"));
    WaitUntil("the bind reminder closed", [&] { return !bind->IsShow(); });
  }
  return info;
}

void PlayTest::EnterBattle(const Ref<PackFight::M2C_FIGHT_INFO>& set_up, int32_t scene_id) {
  const Ref<FightPanel> earlier = UIManager::FindPanel<FightPanel>();
  const Ref<BoardView> first = earlier ? earlier->Board() : nullptr;
  sandbox.game.ForEachSession([&](sandbox::Session& session) {
    sandbox::Fight& fight = sandbox::SubjectOf<sandbox::Fight>(session);
    fight.scene_id = scene_id;
    fight.set_up = set_up;
    sandbox::EnterFight(session);
  });
  WaitUntil("the new battle", [&] {
    const Ref<FightPanel> shown = UIManager::FindPanel<FightPanel>();
    return shown && shown->Board() && shown->Board() != first && PluginMM::fight->Battle();
  });
}

void PlayTest::DamageLayout(std::string_view tree) {
  const Files::Path file = PathUtils::GetAssetPath() + Format("ui/ui_{0}.da0", tree);
  Bytes cut = Files::ReadBytes(file);
  cut.resize(cut.size() / 2);
  Files::Write(file, cut);
}

}  // namespace dravik

/*
 * Connects the tower to scene handling and to the jump list, and opens its windows. Both ways of
 * leaving share one path, which marks the model before the scene changes.
 */
#include "features/babel/babel_control.h"

#include "battle/director/battle.h"
#include "core/app/app.h"
#include "core/config/config.h"
#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "core/unlock/func_open_control.h"
#include "data/defs/common_defs.h"
#include "data/defs/open_func_defs.h"
#include "features/babel/panels/babel_panel.h"
#include "features/babel/panels/babel_reward_panel.h"

namespace dravik {

void BabelControl::OnAppInit() {
  PluginMM::scene->RegisterBehavior(SceneDefs::SCENE_SORT_ID_BABEL, this);
  // A jump passes false, so it never presents a reward floor's offers at once.
  PluginMM::funopen->AddDestination(OpenFuncDefs::ID_DOUMAN, {this, [this](int32_t) { ShowMain(false); }});
}

bool BabelControl::CanPlayOffline() const {
  return App::config->use_local_lua && !fight::Battle::FightReconnectFail && !fight::Battle::IsFightEnd;
}

void BabelControl::ShowLeave() { LeaveForTown(); }

void BabelControl::LeaveForTown() {
  // Raised before the leave begins, so the mark is already set whenever the town comes up.
  model->Showpanel = true;
  PluginMM::scene->LeaveCurrentScene();
}

void BabelControl::ShowMain(bool showeffect) { ShowOne<BabelPanel>(showeffect); }

void BabelControl::ShowReward() { ShowOne<BabelRewardPanel>(); }

}  // namespace dravik

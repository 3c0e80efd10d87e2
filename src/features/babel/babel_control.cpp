#include "features/babel/babel_control.h"

#include "battle/director/battle.h"
#include "core/app/app.h"
#include "core/config/config.h"
#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "core/unlock/func_open_control.h"
#include "data/defs/common_defs.h"
#include "data/defs/open_func_defs.h"
#include "ui/common/notice_control.h"

namespace dravik {

void BabelControl::OnAppInit() {
  PluginMM::scene->RegisterBehavior(SceneDefs::SCENE_SORT_ID_BABEL, this);
  PluginMM::funopen->AddDestination(OpenFuncDefs::ID_DOUMAN, {this, [this](int32_t) { ShowMain(false); }});
}

bool BabelControl::CanPlayOffline() const {
  return App::config->use_local_lua && !fight::Battle::FightReconnectFail && !fight::Battle::IsFightEnd;
}

void BabelControl::ShowLeave() {
  model->Showpanel = true;
  PluginMM::scene->LeaveCurrentScene();
}

// TODO(babel): the tower's window and its reward list.
void BabelControl::ShowMain(bool /*showeffect*/) { NoticeControl::ShowComingTip(); }
void BabelControl::ShowReward() {}

}  // namespace dravik

/*
 * Ties the boss battle scene to its windows. Registered for its scene sort at start, it opens the
 * hit point panel on entering and hides it on leaving, while events of the model open the result
 * and ranking windows. It also answers questions from the state that the model holds and turns a
 * ranking's JSON into a chat text.
 */
#include "features/gang/gang_boss_control.h"

#include "battle/control/fight_control.h"
#include "battle/director/battle.h"
#include "core/app/app.h"
#include "core/config/config.h"
#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "core/scene/scene_model.h"
#include "data/entity/scene.h"
#include "features/gang/boss/gang_boss_hp_panel.h"
#include "features/gang/boss/gang_boss_toplist_panel.h"
#include "features/gang/boss/gang_finish_panel.h"
#include "features/gang/gang_boss_messages.h"
#include "platform/json/json.h"
#include "resource/lang/lang.h"
#include "ui/text/rich/rich_text_parser.h"

namespace dravik {

using namespace PackGangBoss;

namespace {

constexpr int kValuesInRow = 4;

}  // namespace

void GangBossControl::OnAppInit() {
  PluginMM::scene->RegisterBehavior(kSceneSort, this);
  PluginMM::scene->FirstEnterScene.AddLisenter(this, &GangBossControl::SendGetBossInfo);
  model->RecvGangBossFinish.AddLisenter(this, &GangBossControl::HandleRecvGangBossFinish);
  model->RecvTopList.AddLisenter(this, &GangBossControl::HandleRecvTopList);
}

// The panel is kept so that LeaveScene can hide this same one.
void GangBossControl::EnterScene() { hp_panel = GangBossHpPanel::ShowPanel(); }

void GangBossControl::LeaveScene() {
  // Leaving may come with no panel opened yet or with one already hidden.
  if (hp_panel && hp_panel->IsShow()) hp_panel->PlayHide();
}

void GangBossControl::ShowLeave() { PluginMM::fight->LeaveFight_GangBoss(); }

bool GangBossControl::CanPlayOffline() const {
  // All three must hold: local scripts are configured, no reconnection to the fight has failed,
  // and the fight has not ended.
  return App::config->use_local_lua && !fight::Battle::FightReconnectFail && !fight::Battle::IsFightEnd;
}

int32_t GangBossControl::GetGangBossTimes() const {
  if (!model->boss_info) return 0;
  return model->boss_info->times;
}

std::string GangBossControl::FormatGangBossTopList(std::string_view text) {
  // A text that is no array gives the title over no rows.
  const Value parsed = Json::TryRead(text);
  const Array<Value> values = parsed.IsList() ? *parsed.AsList() : Array<Value>();
  const int count = values.size();
  std::string rows;
  // The values are the server's and the names the players' own: none of them may carry markup into the post.
  const auto cell = [&](int at) { return RichTextParser::Escape(values[at].ToString()); };
  // Takes only full rows. With 9 values the rows start at 0 and 4, and the ninth value is left
  // over for the title below.
  for (int at = 0; at + kValuesInRow - 1 < count; at += kValuesInRow) {
    rows += Format("[{0}] <color=blue1>{1}</color> ({2}) {3}\n", cell(at), cell(at + 1), cell(at + 2), cell(at + 3));
  }
  std::string_view title = "gangboss_chat_toplist_title";
  // A leftover value means that the last one chooses the title: of 9 values, a ninth of "1" gives
  // title1 and anything else title2. With 8 values, or none, the plain title stays.
  if (count % kValuesInRow != 0) {
    title = values[count - 1].ToString() == "1" ? "gangboss_chat_toplist_title1" : "gangboss_chat_toplist_title2";
  }
  return Format("{0}\n{1}", Lang::GetString(title), rows);
}

int32_t GangBossControl::GetMonsterTextColor(int32_t color) {
  // Colours outside 1 to 5, 0 and negative ones included, share the default style.
  switch (color) {
    case 1: return 201;
    case 2: return 401;
    case 3: return 501;
    case 4: return 801;
    case 5: return 101;
    default: return 301;
  }
}

void GangBossControl::SendGetBossInfo() {
  if (!model->boss_info) model->SendC2B_GANG_BOSS_INFO(true);
}

void GangBossControl::HandleRecvGangBossFinish(const Ref<M2C_GANG_BOSS_FINISH>& data) {
  const Ref<entity::SceneBase>& scene = PluginMM::scene->model->SceneBase;
  // The result opens only while the player is in a boss scene; a finish that arrives elsewhere, or
  // before any scene is known, shows no window. The model has stored the new state by then either
  // way.
  if (scene && scene->scene_sort_id == kSceneSort) GangFinishPanel::ShowPanel(data);
}

void GangBossControl::HandleRecvTopList(const Ref<B2C_GANG_BOSS_TOPLIST>& data) {
  GangBossToplistPanel::ShowPanel(data);
}

}  // namespace dravik

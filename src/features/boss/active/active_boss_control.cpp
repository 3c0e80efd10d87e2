/*
 * Connects the boss model's replies, the activity list, the package and the mailbox to the windows
 * of the boss mode, and formats ranks, grades and tiers for them. OnAppInit registers the scene
 * behaviour and the listeners; from then on most work starts from an event. Info is requested
 * through the model, and the ranking helpers read the boards the model already holds, so they show
 * placeholders or nothing until a board has arrived. The fight bar lives from EnterScene to
 * LeaveScene.
 */
#include "features/boss/active/active_boss_control.h"

#include "battle/control/fight_control.h"
#include "battle/director/battle.h"
#include "core/app/app.h"
#include "core/config/config.h"
#include "core/log/log.h"
#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "core/scene/scene_model.h"
#include "data/db/tables/activity.h"
#include "data/defs/character_defs.h"
#include "data/defs/common_defs.h"
#include "data/entity/activities/activity.h"
#include "data/entity/item.h"
#include "data/entity/scene.h"
#include "features/activity/period/period_activity_control.h"
#include "features/bag/item_utils.h"
#include "features/bag/package_control.h"
#include "features/bag/package_model.h"
#include "features/boss/active/active_boss_messages.h"
#include "features/boss/active/panels/active_boss_finish_panel.h"
#include "features/boss/active/panels/active_boss_hp_panel.h"
#include "features/boss/active/panels/active_boss_killer_panel.h"
#include "features/boss/active/panels/active_boss_result_panel.h"
#include "features/boss/active/point_rank_messages.h"
#include "features/championship/championship_control.h"
#include "features/mail/mail_box_control.h"
#include "features/role/counter_model.h"
#include "net/records/active.h"
#include "net/records/reward.h"
#include "resource/lang/lang.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/lang_utils.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/widgets/list/list.h"
#include "util/time/time_utils.h"

namespace dravik {

using namespace PackPointRank;

namespace {

// The key in the mailbox's otherRewardMap under which the boss rewards are looked for.
constexpr uint32_t kOtherRewardSort = 3;
// Rewards under that key may belong to other modules; this id picks out the boss mode's.
constexpr uint32_t kActiveBossModule = 15;
constexpr int32_t kBossFunction = 1;
// The highest grade. It has no next grade to hint at, and its tiers are matched by place instead
// of by mark.
constexpr int32_t kTopGrade = 5;
// A tier with this num_sort_id has places as its range; with another value its range is shown as a
// percentage.
constexpr int32_t kRanksByPlace = 1;
// Ranks up to this one are shown as a place, later ones as a share of the players.
constexpr int32_t kPlacesNamed = 10;

}  // namespace

// The finish and killer listeners open windows, an activity update requests boss info, both
// package events signal the red dot, and a mail update looks for a waiting reward.
void ActiveBossControl::OnAppInit() {
  PluginMM::scene->RegisterBehavior(SceneDefs::SCENE_SORT_ID_WORLD_BOSS_ACTIVE, this);
  model->RecvFinishInfo.AddLisenter(this, &ActiveBossControl::ShowFinishPanel);
  model->RecvKillerInfo.AddLisenter(this, &ActiveBossControl::ShowKillerPanel);
  PluginMM::period_activity->model->EventActivityUpdate.AddLisenter(this, &ActiveBossControl::GetBossInfo);
  PluginMM::package->model->OnRecvPackageUpdate.AddLisenter(this, &ActiveBossControl::HandleRedFlagChange);
  PluginMM::package->model->OnRecvPackageGet.AddLisenter(this, &ActiveBossControl::HandleRedFlagChange);
  PluginMM::mailbox->model->RecvOtherReward.AddLisenter(this, &ActiveBossControl::HandleMailUpdate);
}

void ActiveBossControl::EnterScene() {
  // A bar left from an earlier entry is hidden first, since replacing the pointer would lose the
  // means to hide it.
  if (_fight_hp_panel) _fight_hp_panel->PlayHide();
  _fight_hp_panel = ActiveBossHpPanel::ShowPanel(0);
}

void ActiveBossControl::LeaveScene() {
  if (!_fight_hp_panel) return;
  _fight_hp_panel->PlayHide();
  _fight_hp_panel = nullptr;
}

bool ActiveBossControl::CanPlayOffline() const {
  // All three must hold: the local script is in use, no reconnect to the fight has failed, and the
  // fight has not ended.
  return App::config->use_local_lua && !fight::Battle::FightReconnectFail && !fight::Battle::IsFightEnd;
}

void ActiveBossControl::ShowLeave() { PluginMM::fight->LeaveFight_GangBoss(); }

void ActiveBossControl::ShowFinishPanel(int32_t active_id) {
  const auto& scene = PluginMM::scene->model->SceneBase;
  // A reply can arrive after the player has left, so the window opens only while the boss scene is
  // the current one.
  if (!scene || scene->scene_sort_id != SceneDefs::SCENE_SORT_ID_WORLD_BOSS_ACTIVE) return;
  const Ref<PackWorldBossActive::B2C_WORLD_BOSS_ACTIVE_FINISH> finish = model->FindFinish(active_id);
  // A kill's banner on the fight's bar opens the finish itself.
  if (finish && *finish->hp != 0) ActiveBossFinishPanel::ShowPanel(active_id, *finish->difficulty);
}

void ActiveBossControl::ShowKillerPanel(int32_t active_id) {
  // The event carries only the activity's id, so the difficulty is taken from the model.
  ActiveBossKillerPanel::ShowPanel(active_id, model->killer_difficulty);
}

void ActiveBossControl::GetBossInfo() {
  const auto& activities = PluginMM::period_activity->model->ActiveList;
  if (!activities) return;
  const int64_t now = TimeUtils::GetServerTimeSec();
  for (const Ref<PackActive::ActiveList>& activity : *activities) {
    const int32_t active_id = *activity->active_id;
    // Only activities that have the boss function and started before this second are asked about.
    // One that starts exactly now waits for a later update.
    if (PluginMM::period_activity->GetAcitveDetail(active_id, kBossFunction) && *activity->start_time < now) {
      model->SendC2B_WORLD_BOSS_ACTIVE_INFO(active_id);
    }
  }
}

void ActiveBossControl::HandleRedFlagChange() { updateRedFlag.Invoke(); }

// The id 0 stands for any activity, since the mail event does not say which one it concerns.
void ActiveBossControl::HandleMailUpdate() { CheckOldActiveReward(0); }

Ref<pointRatioRankData> ActiveBossControl::GetRankInfo(int32_t active_id, int32_t difficult) const {
  const Ref<B2C_GET_SCORE_RANK_INFO_NEW> held = model->FindTopList(active_id, difficult);
  // Each level of the reply may be absent, so all are tested before the player's own row is read.
  if (!held || !held->rank_list || !held->rank_list->ratio_rank_info) return nullptr;
  return held->rank_list->ratio_rank_info->rank_data;
}

float ActiveBossControl::TopPercentage(int32_t rank, int32_t total) {
  if (total <= 0) return 0;
  // Only the players ahead count: rank 1 gives 0, and rank 51 of 200 gives 50 × 100 / 200 = 25.
  return static_cast<float>(rank - 1) * 100.0F / static_cast<float>(total);
}

std::string ActiveBossControl::GetRankStr(int32_t rank, int32_t total) {
  switch (rank) {
    case 1: return "1st";
    case 2: return "2nd";
    case 3: return "3rd";
    default: break;
  }
  if (rank <= kPlacesNamed) return Format("{0}th", rank);
  // One decimal is kept, so rank 11 of 40 reads as 25.0%.
  return Lang::GetString("period_act_boss_rank", Format("{0:F1}%", TopPercentage(rank, total)));
}

std::string ActiveBossControl::GetPlaceStr(int32_t rank, int32_t total) {
  // Unlike GetRankStr, this puts the bare number into the localized text, with no English ordinal.
  if (rank <= kPlacesNamed) return Lang::GetString("period_act_boss_result_text2", rank);
  return Lang::GetString("period_act_boss_rank", Format("{0:F1}%", TopPercentage(rank, total)));
}

std::string ActiveBossControl::GetRankBg(const Ref<entity::PointRank>& row) {
  const int32_t grade = row ? row->evaluate : 0;
  if (grade < 1 || grade > kTopGrade) return "championships/jifen_info1";
  // The pictures are numbered against the grades: grade 5 uses jifen_info1 and grade 1 uses
  // jifen_info5. A null row or a grade outside 1 to 5 has already taken jifen_info1.
  return Format("championships/jifen_info{0}", kTopGrade + 1 - grade);
}

std::string ActiveBossControl::GetEvaluate(int32_t grade) { return LangUtils::GetQualityStr(grade); }

void ActiveBossControl::UpdateActiveInfo(const Weak<SceneObject>& root, int32_t active_id, int32_t difficult,
                                         bool show_tips) const {
  const Ref<pointRatioRankData> own = GetRankInfo(active_id, difficult);
  // Without a row of the player's own, both texts get a dash and the grade is hidden, so nothing
  // from an earlier board remains.
  if (!own) {
    mygui_ext::SetText(root, "Text1", Lang::GetString("period_act_boss_result_text1", "-"));
    mygui_ext::SetText(root, "Text2", Lang::GetString("period_act_boss_result_text2", "-"));
    mygui_ext::SetActive(root, "Text3", false);
    return;
  }
  mygui_ext::SetText(root, "Text1", Lang::GetString("period_act_boss_result_text1", *own->value));
  mygui_ext::SetText(root, "Text2", GetPlaceStr(*own->rank_id, *own->total_player_num));
  const int32_t grade = *own->rank_mark;
  mygui_ext::SetActive(root, "Text3", grade != 0);
  // Grade 0 means no grade to draw; leaving here avoids asking for an icon for it.
  if (grade == 0) return;
  mygui_ext::SetSprite(root, "Text3/icon", AtlasNameUtils::GetWorldBossEvaluate(grade));
  // The hint needs the caller's consent, a next threshold other than 0 and a grade below the top.
  const bool tips = show_tips && *own->next_point != 0 && grade != kTopGrade;
  mygui_ext::SetActive(root, "Text3/tips", tips);
  if (tips) {
    mygui_ext::SetText(root, "Text3/tips",
                       Lang::GetString("period_act_boss_result_text3", GetEvaluate(*own->next_mark), *own->next_point));
  }
}

Array<Ref<entity::PointRank>> ActiveBossControl::TiersOf(int32_t active_id, int32_t difficult) {
  Array<Ref<entity::PointRank>> tiers = DB::PointRankList.Where(
      [&](const auto& row) { return row->activity_id == active_id && row->rank_sort_id == difficult; });
  // The order matters to UpdateActiveRank, which takes the first tier that fits the player and
  // lists the rows in this order.
  tiers.Sort([](const auto& a, const auto& b) { return a->id - b->id; });
  return tiers;
}

ActiveBossTiers ActiveBossControl::UpdateActiveRank(const Weak<SceneObject>& root, int32_t active_id,
                                                    int32_t difficult) const {
  ActiveBossTiers tiers;
  // Without a board of the activity the list is left as it was and the result is empty. With a
  // board but no row for the player, the tiers are still drawn, with none marked.
  if (!model->toplist_info.Contains(active_id)) return tiers;
  const Ref<pointRatioRankData> own = GetRankInfo(active_id, difficult);
  const Array<Ref<entity::PointRank>> rows = TiersOf(active_id, difficult);
  // The player's mark stands on the first tier that holds the player.
  const Ref<entity::PointRank> mine = !own ? nullptr : rows.Find([&](const Ref<entity::PointRank>& tier) {
    // Tiers of the top grade are told apart by place: with tiers 1~1, 2~3 and 4~10, rank 5 falls
    // in the third. Lower grades need only an equal mark, and mark 0 matches no tier.
    return *own->rank_mark == kTopGrade ? tier->left_range <= *own->rank_id && *own->rank_id <= tier->right_range
                                        : *own->rank_mark != 0 && tier->evaluate == *own->rank_mark;
  });
  const Weak<List> list = root->GetComponent<List>();
  list->UpdateItems(rows, [mine](Weak<SceneObject> item, Ref<entity::PointRank> tier) {
    mygui_ext::SetData(item, tier);
    const Weak<SceneObject> text = mygui_ext::FindChild(item, "Text");
    // All children of the text are switched off first, so that only the grade icon shows, whatever
    // the row showed before.
    for (const Weak<SceneObject>& child : text->Children()) child->SetActive(false);
    mygui_ext::SetActive(text, "icon_pz", true);
    mygui_ext::SetActive(item, "title1", true);
    mygui_ext::SetSprite(text, "icon_pz", AtlasNameUtils::GetWorldBossEvaluate(tier->evaluate));
    std::string title;
    if (tier->num_sort_id == kRanksByPlace) {
      // A tier of a single place shows one rank, as for 1 to 1; a wider one shows both ends joined
      // by "~".
      title = tier->left_range == tier->right_range
                  ? ChampionshipControl::GetRankString(tier->left_range)
                  : Format("{0}~{1}", ChampionshipControl::GetRankString(tier->left_range),
                           ChampionshipControl::GetRankString(tier->right_range));
    } else {
      // A percentage tier names only its upper end: a range of 11 to 30 reads "30%".
      title = Format("{0}%", tier->right_range);
    }
    mygui_ext::SetText(item, "title1", title);
    mygui_ext::SetSprite(item, "bg", GetRankBg(tier));
    // Set for every row, so the mark also goes off on a row that carried it before.
    mygui_ext::SetActive(item, "location", mine && tier == mine);
  });
  // This runs after UpdateItems because GetItem needs the rows to exist. Both arrays grow in the
  // same pass, so golist[i] and equips[i] belong to the same tier.
  for (int i = 0; i < rows.size(); ++i) {
    const Weak<SceneObject> item = list->GetItem(i);
    if (mine && rows[i] == mine) {
      tiers.sel_data = mine;
      tiers.sel_item = item;
    }
    tiers.golist.push_back(mygui_ext::FindChild(item, "item_group"));
    tiers.equips.push_back(arrayToEquipItem(rows[i]->rewards));
  }
  return tiers;
}

// The entries are read as every reward list is: an item alone counts one, and one that names no item is logged and
// left out, so that the tier shows the rest.
Array<Ref<entity::EquipItem>> ActiveBossControl::arrayToEquipItem(const ValueList& rewards) {
  Array<Ref<entity::EquipItem>> items;
  // Null rewards give an empty array, so the tier keeps its index in equips.
  if (!rewards) return items;
  for (const Ref<entity::EquipItem>& item : *ItemUtils::GetItemList2(rewards)) items.push_back(item);
  return items;
}

int32_t ActiveBossControl::TicketsLeft(int32_t active_id) {
  return UsesLeft(PluginMM::conter->GetSubCounter(CounterDefs::COUNTER_BASE_ID_WORLD_BOSS_ACTIVE, active_id));
}

int32_t ActiveBossControl::hasBossRedFlag(int32_t active_id) const {
  const Ref<PackCounters::SubCounter> tickets =
      PluginMM::conter->GetSubCounter(CounterDefs::COUNTER_BASE_ID_WORLD_BOSS_ACTIVE, active_id);
  // IsActiveFuncStart needs a variable for the remaining time; only its yes or no is used here.
  int left_time = 0;
  if (!tickets || !PluginMM::period_activity->IsActiveFuncStart(active_id, kBossFunction, left_time)) return 0;
  // The result is the number of tickets, not a flag, so callers can test it against 0 or show it.
  return UsesLeft(tickets);
}

Ref<MyPanel2> ActiveBossControl::CheckOldActiveReward(int32_t active_id) {
  // From its opening on, while its tree still builds: the mails that come meanwhile open no second one.
  if (const Ref<ActiveBossResultPanel> shown = FindOne<ActiveBossResultPanel>(); shown && shown->IsShow())
    return nullptr;
  const Ref<PackReward::M2C_REWARD_GET_OTHER> others = PluginMM::mailbox->model->otherRewardMap.Get(kOtherRewardSort);
  if (!others || others->reward.empty()) return nullptr;
  // The reward stores its activity id as text in var1, so the wanted id is turned into text to
  // compare.
  const std::string wanted = ToText(active_id);
  for (const Ref<PackReward::Reward>& reward : others->reward) {
    if (*reward->module_id != kActiveBossModule) continue;
    // An id of 0 skips this test. For a given id, a reward without incomes or var1 does not match.
    if (active_id != 0 && !(reward->incomes && reward->incomes->var1.value_or("") == wanted)) continue;
    // The first match opens and ends the search, so further rewards wait for a later call.
    return ActiveBossResultPanel::ShowPanel(reward);
  }
  return nullptr;
}

std::string ActiveBossControl::GetDifficultIcon(int32_t difficult) {
  switch (difficult) {
    case 1: return "#625";
    case 2: return "#612";
    case 3: return "#626";
    // A difficulty outside 1 to 3 is logged and gets an empty string, so the caller still has a
    // value to draw.
    default: Log::LogError("difficult {0} invalid", difficult); return "";
  }
}

int32_t ActiveBossControl::GetWanfaIdByDifficult(int32_t difficult) {
  switch (difficult) {
    case 1: return WanFaDefs::WANFA_SORT_ID_WORLD_BOSS_ACTIVE_EASY;
    case 2: return WanFaDefs::WANFA_SORT_ID_WORLD_BOSS_ACTIVE_NORMAL;
    case 3: return WanFaDefs::WANFA_SORT_ID_WORLD_BOSS_ACTIVE_HARD;
    // As with the icons, an unknown difficulty is logged; the caller gets 0 in place of a mode id.
    default: Log::LogError("difficult {0} invalid", difficult); return 0;
  }
}

}  // namespace dravik

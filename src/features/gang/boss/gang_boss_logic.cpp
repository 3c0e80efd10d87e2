/*
 * Draws the guild's boss from the one state held by the gang_boss model and leads the player from
 * the challenge button to the entry message. OnRefresh waits for the guild's info, then
 * UpdateGangBoss picks the boss's phase, starts the matching countdown and hands over to
 * UpdateMonsters. When the countdown of an open boss ends, the tab refreshes itself; the next boss
 * has to arrive as a new state. A challenge passes through HandleTiaozhan and OpenZhenrong, and
 * use_equip carries the ticket choice between them to the entry.
 */
#include "features/gang/boss/gang_boss_logic.h"

#include "battle/control/fight_control.h"
#include "battle/fighter/fight_utils.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/unlock/func_open_control.h"
#include "data/db/tables/campaign/battle.h"
#include "data/db/tables/heroes/equip.h"
#include "data/defs/common_defs.h"
#include "data/defs/equip_defs.h"
#include "data/defs/open_func_defs.h"
#include "data/entity/battle.h"
#include "data/entity/equip.h"
#include "features/bag/package_control.h"
#include "features/bag/package_messages.h"
#include "features/bag/package_model.h"
#include "features/gang/boss/gang_boss_edit_panel.h"
#include "features/gang/boss/gang_boss_info_panel.h"
#include "features/gang/boss/gang_boss_toplist_panel.h"
#include "features/gang/boss/gang_boss_views.h"
#include "features/gang/gang_boss_control.h"
#include "features/gang/gang_boss_messages.h"
#include "features/gang/gang_control.h"
#include "features/hero/utils/hero_fruit_capacity.h"
#include "resource/lang/lang.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/common_message_panel.h"
#include "ui/common/notice_control.h"
#include "ui/framework/rect_ext.h"
#include "ui/widgets/image/raw_image.h"
#include "ui/widgets/list/list.h"
#include "util/time/time_utils.h"

namespace dravik {

using namespace PackGangBoss;

namespace {

// Only the second number of the attempts label, as in 2/3; whether a challenge is allowed depends
// on info->times alone.
constexpr int kMaxTimes = 3;
// Both the number of ranking rows drawn here and the length from which a tap asks the server for
// the ranking instead of using the rows at hand.
constexpr int kRowsShown = 5;
constexpr int kLogicStep = 500;
/// The star icons of the tab, "star1" to "star5"; a higher star lights them all.
constexpr int kTabStars = 5;

const Ref<B2C_GANG_BOSS_INFO>& BossInfo() { return PluginMM::gang_boss->model->boss_info; }

}  // namespace

void GangBossLogic::OnInit() { _model = PluginMM::gang->model; }

void GangBossLogic::OnRefresh() {
  if (!_model->gang_info) return;
  use_equip = 0;
  UpdateGangBoss();
}

void GangBossLogic::UpdateGangBoss() {
  const Ref<B2C_GANG_BOSS_INFO>& info = BossInfo();
  if (!info) return;
  const GangBossBase& boss = *info->boss_base;
  const int64_t now = TimeUtils::GetServerTimeSec();
  const Weak<SceneObject> monster = FindChild("monster_info");

  // The list is the default and the text for the first boss is hidden; only the first-boss case
  // below swaps them.
  SetActive("toplist_info/info_list", true);
  SetActive("toplist_info/first_word", false);
  if (info->toplist) {
    Array<Ref<gangBossToplistItem>> rows;
    // Copies at most five rows: a ranking of 8 gives its first 5, a ranking of 2 gives both.
    for (int i = 0; i < info->toplist.size() && i < kRowsShown; ++i) rows.push_back(info->toplist[i]);
    FindChild<List>("toplist_info/info_list")->UpdateItems(rows, {this, &GangBossLogic::UpdateTopList});
  }

  const Weak<SceneObject> stars = mygui_ext::FindChild(monster, "starbox");
  // Everything goes off before the lit stars go on, so a fall from 5 to 3 leaves no old star
  // standing. A star of 7 is cut to 5 by the min below.
  mygui_ext::SetChildsActive(stars, false);
  for (int i = 1; i <= std::min<int32_t>(boss.star, kTabStars); ++i)
    mygui_ext::SetActive(stars, Format("star{0}", i), true);

  const Weak<SceneObject> hp = mygui_ext::FindChild(monster, "boss_hp_progress");
  GangBossViews::DrawHp(mygui_ext::FindChild(hp, "bar"), mygui_ext::FindChild(hp, "Text"), boss.hp, boss.max_hp);
  const int32_t color = GangBossViews::MonsterColor(boss.boss_id.value_or(0));
  mygui_ext::SetSprite(hp, "pic", AtlasNameUtils::GetMonsterIcon(color));
  mygui_ext::SetSprite(hp, "bar", AtlasNameUtils::GetMonsterBar(color));

  // The cases below only switch marks on, so each redraw has to begin with all of them off.
  for (const std::string_view marker : {"state_kill", "state_isfirst", "state_time_up"}) {
    mygui_ext::SetActive(monster, marker, false);
  }
  // Hidden by default; just the case of an open boss shows it again.
  SetActive("btn_tiaozhan", false);
  // Grey while the first boss has not come, and no longer once it has: the button takes the challenge then.
  const bool first = boss.is_first.value_or(0) == 1;
  rect_ext::SetGrayAll(FindChild("bottom/btn_tiaozhan"), first, true, false);

  // The order of the cases decides what is shown. A first boss that has not come is told apart
  // before its hit points are looked at, and a dead boss before its time: with hp 0 and end_time
  // already past, the tab shows the kill and not the timeout.
  if (first) {
    SetActive("toplist_info/info_list", false);
    SetActive("toplist_info/first_word", true);
    SetText("toplist_info/first_word", Lang::GetString("gangboss_first_word"));
    StartCountdown(monster, boss.next_time, true);
  } else if (boss.hp == 0) {
    mygui_ext::SetActive(monster, "state_kill", true);
    StartCountdown(monster, boss.next_time, true);
  } else if (boss.end_time < now) {
    mygui_ext::SetActive(monster, "state_time_up", true);
    StartCountdown(monster, boss.next_time, true);
  } else if (boss.next_time >= now) {
    // Reached with hit points left and end_time not yet past. This case alone counts to end_time,
    // and the false makes the tab redraw itself when that time runs out.
    SetActive("btn_tiaozhan", true);
    StartCountdown(monster, boss.end_time, false);
  }

  SetText("bottom/btn_tiaozhan/Text", Lang::GetString("gangboss_tiaozhan_cnt"));
  SetText("bottom/btn_tiaozhan/ticket/money", Format("#598{0}/{1}", info->times, kMaxTimes));
  UpdateMonsters();
}

void GangBossLogic::UpdateMonsters() {
  const Ref<B2C_GANG_BOSS_INFO>& info = BossInfo();
  // Returns once the room exists, so a state that comes later leaves the models and the data on
  // their buttons as they were first set.
  if (_room.HasRoom() || !info->monsters) return;
  const Weak<SceneObject> monster = FindChild("monster_info");
  const Weak<RawImage> raw_img = mygui_ext::FindChild<RawImage>(monster, "raw_img");
  mygui_ext::SetActive(raw_img, true);
  Array<Ref<gangBossInfo>> shown;
  Array<int32_t> models;
  for (const Ref<gangBossInfo>& each : info->monsters) {
    // An unset show counts as 0, so a monster appears only when it is marked with 1.
    if (each->show.value_or(0) != 1) continue;
    shown.push_back(each);
    // A monster that the table lacks is logged, and its place in the scene stays empty.
    const Ref<entity::MonsterBase> row = DB::MonsterBaseMap[each->monster_id];
    // The 0 keeps models as long as shown, so an index means the same monster in both arrays.
    models.push_back(row ? row->res_id : 0);
  }
  _room.ShowMonsters(raw_img, models);
  // Has to stand before the group is chosen, because a count of 0 would index the tables at -1.
  if (shown.empty()) return;
  static constexpr std::string_view kGroups[] = {"one", "two", "three"};
  // Chosen by the count less one, then by the monster's index: two monsters use the group "two"
  // with "two/1" and "two/2". The shorter rows end in empty names, which the loop over count
  // doesn't reach.
  static constexpr std::string_view kButtons[][3] = {{"one"}, {"two/1", "two/2"}, {"three/1", "three/2", "three/3"}};
  // The buttons stop at three, while the room above was given every shown monster.
  const int count = std::min<int>(shown.size(), 3);
  const Weak<SceneObject> buttons = mygui_ext::FindChild(monster, "monsterbtns");
  for (int group = 0; group < 3; ++group) mygui_ext::SetActive(buttons, kGroups[group], group == count - 1);
  // The data set here is what the ClickOnData handler of the constructor receives when a monster
  // is tapped.
  for (int i = 0; i < count; ++i) mygui_ext::SetData(mygui_ext::FindChild(buttons, kButtons[count - 1][i]), shown[i]);
}

void GangBossLogic::StartCountdown(const Weak<SceneObject>& go_monster, int32_t end_time, bool is_next) {
  StartTask("_UpdateRemainTime", _UpdateRemainTime(go_monster, end_time, is_next));
}

Routine GangBossLogic::_UpdateRemainTime(Weak<SceneObject> go_monster, int32_t end_time, bool is_next) {
  // Hands control to the shared countdown and goes on only after it has finished.
  co_yield Task::Call(
      GangBossViews::RunCountdown(mygui_ext::FindChild(go_monster, "times_info/Text"), end_time, is_next));
  // UpdateGangBoss tests end_time < now, so at the very second of end_time it would still draw the
  // boss as open. The redraw therefore comes one step after the countdown.
  co_yield kLogicStep;
  // The next boss's state comes from the server; the end of the current one is drawn here.
  if (!is_next) OnRefresh();
}

void GangBossLogic::UpdateTopList(Weak<SceneObject> item, Ref<gangBossToplistItem> data) {
  const bool own = GangBossViews::IsOwnRow(data->id);
  GangBossViews::SetRowText(item, "Text1", data->rank, own);
  GangBossViews::SetRowText(item, "Text2", data->nick, own);
  GangBossViews::SetRowText(item, "Text3", Lang::GetString("gangboss_toplist_times", data->times), own);
  GangBossViews::SetRowText(item, "Text4", data->score, own);
}

GangBossLogic::GangBossLogic() {
  RefreshOn(PluginMM::gang_boss->model->RecvGangBossInfo);
  RefreshOn(PluginMM::gang_boss->model->RecvSetNextStar);
  ClickOn("toplist_info", [] {
    const Ref<B2C_GANG_BOSS_INFO>& info = BossInfo();
    // A tap does nothing while there is no state, no ranking, or only the announcement of the
    // first boss.
    if (!info || !info->toplist || info->toplist.empty() || info->boss_base->is_first.value_or(0) == 1) return;
    // Four rows or fewer are already the whole ranking, and the null makes the panel read them
    // from the kept state. From five rows on the server is asked, and no panel is opened here.
    if (info->toplist.size() < kRowsShown) return static_cast<void>(GangBossToplistPanel::ShowPanel(nullptr));
    PluginMM::gang_boss->model->SendC2B_GANG_BOSS_TOPLIST();
  });
  ClickOn("btn_tips", [] {
    CommonMessagePanel::ShowOk("", Lang::GetString("gangboss_main_tips"), {}, {}, 0, TextAnchor::MiddleLeft);
  });
  ClickOn("btn_more", [] { GangBossInfoPanel::ShowPanel(); });
  ClickOn("btn_edit", [] { GangBossEditPanel::ShowPanel(); });
  ClickOn("btn_tiaozhan", {this, [this] {
    // HandleTiaozhan is passed on as a callback, not called here, so the hero check comes before
    // any of its tests.
    HeroUtils::CheckShowResTipByWanfa(WanFaDefs::WANFA_SORT_ID_GANG_BOSS, {this, &GangBossLogic::HandleTiaozhan});
  }});
  ClickOnData<gangBossInfo>([](const Ref<gangBossInfo>& monster) {
    // A monster that the table lacks, which the look-up logs, opens no tips.
    const Ref<entity::MonsterBase> row = DB::MonsterBaseMap[monster->monster_id];
    if (row) PluginMM::fight->ShowFighterTipsPanel(fight::FightUtils::FighterFormat(row));
  });
}

// The refusals run from general to particular: no state, function closed, boss dead. Then an
// attempt left is used before a ticket is offered, and with neither the player gets a tip with the
// time to end_time.
void GangBossLogic::HandleTiaozhan() {
  const Ref<B2C_GANG_BOSS_INFO>& info = BossInfo();
  if (!info) return;
  if (!IsFuncOpen(OpenFuncDefs::ID_GANG_ZUJI)) return PluginMM::funopen->ShowFuncNotOpenTip(OpenFuncDefs::ID_GANG_ZUJI);
  if (info->boss_base->hp == 0) return BaseMM::notice->ShowTip(Lang::GetString("gangboss_monster_allkilled"));
  // Cleared at each press, so a ticket agreed to earlier is not sent with an attempt that needs
  // none.
  use_equip = 0;
  if (info->times != 0) return OpenZhenrong();
  const Ref<PackChItemPackage::ItemPackage> ticket = PluginMM::package->model->GetItemByEquipid(GangBossViews::kTicket);
  if (ticket && ticket->stack_num > 0) {
    const Ref<entity::EquipBase>& base = DB::EquipBaseDic[GangBossViews::kTicket];
    CommonMessagePanel::ShowYesNo("", Lang::GetString("gangboss_cnt_use_equip", base ? base->title : ""),
                                  {this, [this] {
      // Must be set before the lineup opens, since the entry sends whatever use_equip holds when
      // the lineup is confirmed.
      use_equip = 1;
      OpenZhenrong();
    }});
    return;
  }
  BaseMM::notice->ShowTip(
      Lang::GetString("gang_main_ticket_nexttime", GangBossViews::TimeTo(info->boss_base->end_time)));
}

void GangBossLogic::OpenZhenrong() {
  // The callback captures this and reads use_equip at the time it runs, not at the time the lineup
  // opens.
  GangBossViews::OpenFightLineup(
      {this, [this](int32_t lineup_id) { PluginMM::gang_boss->model->SendC2B_GANG_BOSS_ENTRY(lineup_id, use_equip); }});
}

}  // namespace dravik

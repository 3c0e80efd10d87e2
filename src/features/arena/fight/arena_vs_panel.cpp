/*
 * Drives one panel with two pages: a list of the opponents on offer, and a versus page that sets
 * the player's line-ups against a single opponent. _enemy_data decides which page a refresh draws,
 * while _page_status records the page drawn, so that line-up events redraw that one. ChooseEnemy
 * carries the flow forward: from the list it plays the rows out and opens the versus page, and
 * from there it leads through CheckFullCallback to the fight request. The events subscribed in the
 * constructor redraw the parts they touch. The ticket clocks run as named tasks that look the
 * counter up again at each step, so a refill or a purchase reaches them while they run.
 */
#include "features/arena/fight/arena_vs_panel.h"

#include <optional>

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/heroes/equip.h"
#include "data/db/tables/heroes/hero.h"
#include "data/db/tables/mode.h"
#include "data/defs/character_defs.h"
#include "data/defs/common_defs.h"
#include "data/entity/character.h"
#include "data/entity/equip.h"
#include "data/entity/item.h"
#include "data/entity/mode.h"
#include "features/arena/arena_control.h"
#include "features/arena/arena_messages.h"
#include "features/arena/fight/lineup_carousel.h"
#include "features/bag/package_control.h"
#include "features/bag/package_model.h"
#include "features/campaign/tollgate_utils.h"
#include "features/gang/gang_control.h"
#include "features/gang/gang_messages.h"
#include "features/gang/gang_model.h"
#include "features/hero/hero_model.h"
#include "features/hero/roster/hero_control.h"
#include "features/hero/utils/hero_cards.h"
#include "features/hero/utils/hero_fruit_capacity.h"
#include "features/lineup/zhenrong_control.h"
#include "features/lineup/zhenrong_info.h"
#include "features/lineup/zhenrong_model.h"
#include "features/lineup/zhenrong_utils.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "features/role/counter_model.h"
#include "features/role/other/other_player_control.h"
#include "features/shop/shop_control.h"
#include "features/shop/shop_utils.h"
#include "net/records/counters.h"
#include "resource/lang/lang.h"
#include "resource/managers/effects/partical_manager.h"
#include "resource/managers/sound_manager.h"
#include "ui/common/common_message_panel.h"
#include "ui/common/lang_utils.h"
#include "ui/common/money/money_bar_logic.h"
#include "ui/common/notice_control.h"
#include "ui/common/prefab_utils.h"
#include "ui/common/time/countdown.h"
#include "ui/common/tip/common_tips.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/framework/logic/ui_logic_flags.h"
#include "ui/layout/linear_layout_group.h"
#include "ui/widgets/controls/toggle.h"
#include "ui/widgets/image/image.h"
#include "ui/widgets/list/list.h"
#include "ui/widgets/scroll/scroll_rect.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using namespace PackArena;

// A bit mask: 71 is 64 + 4 + 2 + 1, one bit for each of the four.
constexpr int32_t kVsMoneyMask = 71;  // Gold, silver, iron and course.
constexpr int32_t kTicketItem = 21010005;
/// The tickets' face before their count.
constexpr std::string_view kTicketIcon = "#579";
constexpr int32_t kRefreshItem = 21010545;
constexpr int32_t kTicketShop = 1;
constexpr int32_t kSelectEffect = 404347;
constexpr int32_t kVsVersusEffect = 404073;
constexpr int32_t kAttackMode = WanFaDefs::WANFA_SORT_ID_ARENA;
constexpr int32_t kDefenceMode = WanFaDefs::WANFA_SORT_ID_ARENA_DEFENCE;
constexpr int kPositions = 5;
/// A line-up this much stronger than its power is still warned of a stronger opponent.
constexpr float kPowerMargin = 1.1F;
// The tickets' line redraws the tickets at each step, which a fight or a purchase changes between the seconds.
constexpr int32_t kTicketsStepMs = 200;
constexpr Color kStrongerColor{0.97265625F, 0.33984375F, 0.33984375F};
constexpr Color kWeakerColor{1, 0.9803F, 0.9019F};
constexpr std::string_view kSelect = "state_select";
constexpr std::string_view kSelectView = "state_select/select_view";
constexpr std::string_view kRows = "state_select/content";
constexpr std::string_view kTicket = "btnlist/ticket";
constexpr std::string_view kTicketTime = "btnlist/ticket/times";
constexpr std::string_view kCarouselView = "state_vs/self/teamcontent";
constexpr std::string_view kCarousel = "state_vs/self/teamcontent/teamlist";
constexpr std::string_view kTabs = "state_vs/self/zhenrong_info/zhenrong_selecttab";
constexpr std::string_view kOwnPower = "state_vs/self/topinfo/power";
// The key under which UpdateArenaVs adds the flag and under which both it and OnHide take it away,
// so the three uses must share this one string.
constexpr std::string_view kReplaceFlag = "ArenaVsPanel/state_vs/self/topinfo/btn_replace";

ArenaModel& VsArena() { return *PluginMM::arena->model; }

// Looked up anew at each call, since the attack line-up can be replaced while the panel is open.
// The result can be null, which the callers check for.
Ref<ZhenRongDetail> AttackLineup() {
  return PluginMM::zhenrong->GetZhenrongByWanfa(ZhenrongUtils::ZHENRONG_ATTACK, kAttackMode);
}

Ref<PackCounters::counter> Tickets() { return PluginMM::conter->GetCounter(CounterDefs::COUNTER_BASE_ID_ARENA_TIMES); }

// True only when the opponent's power is above 1.1 times the line-up's. A line-up of 1000 is not
// outmatched by 1100, but is by 1200. Without a line-up the answer is false, so nothing is warned
// of and callers may use the line-up freely once this returns true.
bool Stronger(const Ref<ZhenRongDetail>& lineup, const Ref<ArenaEnemy>& enemy) {
  return lineup &&
         static_cast<float>(lineup->fight_capacity) * kPowerMargin < static_cast<float>(enemy->fight_capacity);
}

void PlayClick() { BaseMM::sound->PlayUISound("click"); }

/// The player's own score, empty when the reply left the standing out.
std::string OwnScoreText() {
  const Ref<ChArenaInfo> standing = VsArena().OwnStanding();
  if (!standing) {
    Log::LogError("the arena's reply holds no standing of the player's");
    return {};
  }
  return ToText(*standing->score);
}

}  // namespace

// The log entry and the re-fight flag are const members: how the panel was opened stays fixed for
// its life, and Exit relies on that to choose between going back to the list and closing.
ArenaVsPanel::ArenaVsPanel(Ref<ArenaEnemy> enemy, Ref<FanjiInfo> fanji, bool isrefight)
    : MyPanel2({.tree = "arena_vs_panel", .mode = ShowMode::Modal}),
      _enemy_data(std::move(enemy)),
      _fanji_data(std::move(fanji)),
      _isrefight(isrefight) {
  _money_bar = AddChild<MoneyBarLogic>("money_bar");
  _money_bar->set_mask(kVsMoneyMask);
  const Ref<ZhenrongModel>& lineups = PluginMM::zhenrong->model;
  RefreshOn(lineups->OnZhenrongUpdate, &ArenaVsPanel::UpdateVsZhenrong);
  RefreshOn(lineups->OnWanfaZhenrongUpdate, &ArenaVsPanel::UpdateVsZhenrong);
  RefreshOn(PluginMM::shop->model->OnDataUpdate, &ArenaVsPanel::UpdateCounter);
  RefreshOn(VsArena().OnRecvArenaInfo, &ArenaVsPanel::UpdateArenaSelect);
  RefreshOn(VsArena().OnRecvArenaUpdate, &ArenaVsPanel::UpdateArenaVsEnemy);
  ClickOn("btn_exit", &ArenaVsPanel::Exit);
  ClickOn("btn_fight", &ArenaVsPanel::ChooseEnemy);
  ClickOn("btn_change", &ArenaVsPanel::ChangeEnemies);
  ClickOn("btn_replace", &ArenaVsPanel::EditAttack);
  ClickOn("btn_defense", &ArenaVsPanel::EditDefence);
  ClickOn("ticket", &ArenaVsPanel::ShowTicketTip);
  ClickOn("player_head", &ArenaVsPanel::ShowEnemyPlayer);
  ClickOn("power", &ArenaVsPanel::ComparePower);
  // These two clicks name no node. The handlers take the data that UpdateZhenrong and
  // UpdateHeroList set on their slots, a ZhenRongHeroInfo for an own place and an EnemyHeroBase
  // for an opponent's hero.
  ClickOnData(&ArenaVsPanel::TapPlace);
  ClickOnData(&ArenaVsPanel::TapEnemyHero);
  RefreshOn(PluginMM::conter->model->CountersChangeEvent, &ArenaVsPanel::UpdateCounter);
}

Ref<ArenaVsPanel> ArenaVsPanel::ShowPanel() { return ShowNew<ArenaVsPanel>(); }

// A non-null enemy makes OnRefresh open the versus page at once, without the list.
Ref<ArenaVsPanel> ArenaVsPanel::ShowVsPanel(const Ref<ArenaEnemy>& enemy, const Ref<FanjiInfo>& fanji, bool isrefight) {
  return ShowNew<ArenaVsPanel>(enemy, fanji, isrefight);
}

// OnRefresh reads this state as no page drawn yet, and plays the versus motion only then.
void ArenaVsPanel::OnShow() { _page_status = kShown; }

void ArenaVsPanel::OnRefresh() {
  // The versus page comes in with its motion when it is the first page drawn.
  if (_enemy_data) {
    UpdateArenaVs(_page_status == kShown);
  } else {
    UpdateArenaSelect();
  }
  const Ref<PackCounters::counter> tickets = Tickets();
  if (!tickets) return;
  _ticket_time->SetActive(false);
  // The clock is shown only while the next refill lies ahead; a missing or past moment leaves it
  // hidden.
  if (tickets->update_sec && TimeUtils::GetServerTimeSec() < *tickets->update_sec) {
    _ticket_time->SetActive(true);
    StartTask("UpdateArenaUpdate", _UpdateArenaUpdate(_ticket_time));
  }
}

// The flag is kept by UILogic and not by this panel, so it has to be taken away when the panel
// hides.
void ArenaVsPanel::OnHide() { UILogic::RemoveFlag(kReplaceFlag); }

void ArenaVsPanel::UpdateArenaVsEnemy(Ref<ArenaEnemy> new_enemy) {
  StartTask("UpdateArenaVsEnemy", _UpdateArenaVsEnemy(std::move(new_enemy)));
}

// Redraws the page that _page_status names, without the opening motion. HandleEnter and
// HandleButton1 set the status just before calling this, which is how they pick the page to return
// to. Before any page is drawn the call goes to UpdateArenaVs, which does nothing without an
// opponent.
void ArenaVsPanel::UpdateVsZhenrong() {
  if (_page_status == kSelectPage) return UpdateArenaSelect();
  UpdateArenaVs(false);
}

// Draws the list from the model's last reply. The checks come before any change, so a hidden panel
// or a reply without opponents leaves the page and _enemy_data as they were.
void ArenaVsPanel::UpdateArenaSelect() {
  if (!LocalVisible()) return;
  const auto& info = VsArena().arena_info;
  if (!info || !info->enemies || info->enemies->empty()) return Log::LogError("_arena_info enemy count 0");
  // ChooseEnemy and OnRefresh tell the pages apart by this field, so it has to be null while the
  // list is up.
  _enemy_data = nullptr;
  SetActive("player_pow_info", true);
  UpdateTopInfo();
  _page_status = kSelectPage;
  SetActive(kSelect, true);
  SetActive("state_vs", false);
  SetActive("btnlist/btn_change", true);
  // ChooseEnemy switches both off for the rows' leaving motion; without this the list would come
  // back unable to scroll or lay its rows out.
  FindChild<ScrollRect>(kSelectView)->set_enabled(true);
  FindChild<HorizontalOrVerticalLayoutGroup>(kRows)->set_enabled(true);
  const Weak<List> rows = _rows;
  rows->RemoveAllItems();
  rows->UpdateItems(*info->enemies, {this, &ArenaVsPanel::UpdateEnemyList});
  rows->MoveToFirst(false);
  UpdateCounter();
  if (rows->ItemCount() == 0 || rows->HasSelection()) return;
  const Ref<ZhenRongDetail> attack = AttackLineup();
  const auto& enemies = *info->enemies;
  // Preselects the first row when its opponent is weaker than the attack line-up, otherwise the
  // second. With an attack of 1000, a first opponent of 900 gives row 0 and one of 1100 gives row
  // 1. Without an attack line-up it is row 1 as well, and a list of one row always gives row 0.
  const bool weaker_first = attack && enemies[0]->fight_capacity < attack->fight_capacity;
  const int row = weaker_first || rows->ItemCount() == 1 ? 0 : 1;
  SelectRow(enemies[row]->id, false);
}

void ArenaVsPanel::UpdateTopInfo() {
  const Ref<ZhenRongDetail> attack = AttackLineup();
  SetText("player_pow_info/power/Text", attack ? attack->fight_capacity : 0);
  SetText("player_pow_info/arena_points/text_points", OwnScoreText());
}

// Serves both a row of the list and the opponent's side of the versus page, which works because
// both trees use the same child names below the given node.
void ArenaVsPanel::DrawEnemyTop(const Weak<SceneObject>& node, const Ref<ArenaEnemy>& enemy) {
  const Weak<SceneObject> top = mygui_ext::FindChild(node, "topinfo");
  mygui_ext::SetText(top, "player_name", enemy->nick);
  mygui_ext::SetText(top, "arena_points/text_points", enemy->score);
  if (enemy->appear) {
    mygui_ext::SetTextAndActive(top, "gang_name", enemy->appear->gang_title.value_or(""));
    PrefabUtils::UpdatePlayerHead(mygui_ext::FindChild(top, "player_head"), enemy->appear);
  } else {
    mygui_ext::SetActive(top, "gang_name", false);
  }
  // A reply may leave an opponent's heroes out: its team is then empty.
  Array<Ref<EnemyHeroBase>> heroes;
  for (const auto& hero : enemy->hero_bases) {
    // A tap on a hero hands TapEnemyHero the hero alone, so the owner's key and robot mark are
    // copied onto it here. The heroes are shared by reference, so this writes into the opponent's
    // own data.
    hero->is_robot = enemy->is_robot.value_or(0);
    hero->unique_key = enemy->unique_key;
    heroes.push_back(hero);
  }
  mygui_ext::FindChild<List>(node, "teamcontent/teamlist")->UpdateItems(heroes, {this, &ArenaVsPanel::UpdateHeroList});
}

void ArenaVsPanel::DrawRewards(const Weak<SceneObject>& bottom, const Ref<ArenaEnemy>& enemy) {
  const Ref<ArenaReward>& reward = enemy->reward;
  mygui_ext::SetText(bottom, "gold", "#571" + LangUtils::GetNumStr(reward->silver));
  mygui_ext::SetText(bottom, "iron", "#570" + LangUtils::GetNumStr(reward->iron));
  mygui_ext::SetText(bottom, "point",
                     Format("#578<color=green1>+{0}</color>/<color=red1>-{1}</color>",
                            LangUtils::GetNumStr(reward->win_score), LangUtils::GetNumStr(reward->lose_score)));
  // The course reward is optional: absent counts as 0, and below 1 its line is hidden. The node is
  // switched off explicitly because a reused row may have shown it for another opponent.
  const int32_t course = reward->course.value_or(0);
  mygui_ext::SetActive(bottom, "course", course >= 1);
  if (course >= 1) mygui_ext::SetText(bottom, "course", "#627" + LangUtils::GetNumStr(course));
}

// Fills one row of the list. An opponent with id 0 is skipped, and an arena level that the table
// lacks is logged while the row is still drawn.
void ArenaVsPanel::UpdateEnemyList(Weak<SceneObject> item, Ref<ArenaEnemy> data) {
  if (data->id == 0) return;
  // SelectRow and _HideSelectPanel find a row by the opponent set on it here.
  mygui_ext::SetData(item, data);
  if (!DB::ArenaLevelMap.Find(data->arena_level)) {
    Log::LogError(Format("get arenainfo fail id {0} level {1}", data->unique_key, data->arena_level));
  }
  DrawEnemyTop(item, data);
  _cur_zhenrong = AttackLineup();
  if (!_cur_zhenrong) {
    Log::LogError(Format("get curzhenrong fail id {0} level {1}", data->unique_key, data->arena_level));
  }
  // One answer decides the tip, the icon's tint and the number's colour, so the three agree. A
  // missing attack line-up counts as not outmatched and gives the plain look.
  const bool stronger = Stronger(_cur_zhenrong, data);
  mygui_ext::SetActive(item, "tip", stronger);
  mygui_ext::FindChild<Graphic>(item, "topinfo/power/pic")->set_color(stronger ? kStrongerColor : kWeakerColor);
  mygui_ext::SetText(
      item, "topinfo/power/Text",
      stronger ? Format("<color=red1>{0}</color>", *data->fight_capacity) : ToText(*data->fight_capacity));
  DrawRewards(mygui_ext::FindChild(item, "bottom"), data);
}

// The opponent's hero comes as an id and a level only. A temporary hero is built from the table
// and wrapped in a line-up place, because the shared drawing helper works on places.
void ArenaVsPanel::UpdateHeroList(Weak<SceneObject> item, Ref<EnemyHeroBase> data) {
  // Set before the look-up, so that a slot whose hero the table lacks still carries its data.
  mygui_ext::SetData(item, data);
  // The look-up logs a hero that the table lacks; its slot keeps its template.
  const auto base = DB::HeroBaseMap[data->hero_id];
  if (!base) return;
  const auto position = New<ZhenRongHeroInfo>();
  position->ch_hero = PluginMM::hero->model->CreateHeroInfoByHeroBase(base, data->level, 1, 1);
  TollgateUtils::UpdateTollgateHero(item, position, 0);
  // Set again after the helper has drawn the slot, so that it ends up holding the EnemyHeroBase
  // that TapEnemyHero takes, whatever the helper may have set on it.
  mygui_ext::SetData(item, data);
  HeroUtils::updateTupoLevelBox(mygui_ext::FindChild(item, "tupolevelbox"), data->level, data->hero_id);
}

// Reads the selection from the rows' toggles, so it must run after they have changed. Each row's
// effect is cleared before the selected one gets its own, which keeps a repeated call from
// stacking effects. The plain background shows only on rows that are not selected.
void ArenaVsPanel::MarkSelectedRows() {
  const Weak<SceneObject> rows = FindChild(kRows);
  for (const Ref<SceneObject>& row : rows->Children()) {
    BaseMM::partical->ClearEffect(row->transform());
    const Weak<Toggle> toggle = row->GetComponent<Toggle>();
    const bool on = toggle && toggle->isOn();
    mygui_ext::SetActive(row, "bg", !on);
    if (on) BaseMM::partical->PlayLoopEffect(kSelectEffect, row->transform());
  }
}

// Selects by the opponent's id, not by the object, and changes nothing when no drawn row has that
// id.
void ArenaVsPanel::SelectRow(int32_t enemy_id, bool scroll) {
  const Weak<List> rows = _rows;
  // Among the rows drawn, which a later reply without opponents leaves as they were.
  Ref<ArenaEnemy> enemy;
  for (int index = 0; index < rows->ItemCount() && !enemy; ++index) {
    const Ref<ArenaEnemy> shown = mygui_ext::FindData<ArenaEnemy>(rows->GetItem(index));
    if (shown && shown->id == enemy_id) enemy = shown;
  }
  if (!enemy) return;
  // The selection is changed first, because MarkSelectedRows reads the toggles.
  rows->SelectItemByData(Value(enemy), true, true);
  MarkSelectedRows();
  if (scroll) rows->MoveToItem(Value(enemy), true, false);
}

// Draws the whole versus page: the own side from the line-ups and the role, the other side from
// _enemy_data. It starts from the attack line-up each time, so a team picked by tab or swipe lasts
// only until the next full redraw. need_anim adds the entrance motion and the effect.
void ArenaVsPanel::UpdateArenaVs(bool need_anim) {
  if (!_enemy_data) return;
  _page_status = kVersusPage;
  SetActive("player_pow_info", false);
  SetActive(kSelect, false);
  SetActive("state_vs", true);
  SetActive("btnlist/btn_change", false);
  _cur_zhenrong = AttackLineup();
  // This array gives the order for the tabs and the carousel alike, so one index means the same
  // team in all three. Refill them together.
  _teams = PluginMM::zhenrong->model->zhenrongData->GetNormalZhenronglist();
  // Matched by id rather than by object. The result is -1 when there is no attack line-up or it is
  // not in the list, and MoveCarousel ignores that.
  const int current = _cur_zhenrong ? _teams.FindIndex([&](const auto& t) { return t->id == _cur_zhenrong->id; }) : -1;

  LineupCarousel::FillTabs(FindChild<List>(kTabs), _teams, current);

  const auto& role = PluginMM::character->model->Character;
  const Weak<SceneObject> top = FindChild("state_vs/self/topinfo");
  if (PluginMM::gang->HasGang()) {
    mygui_ext::SetTextAndActive(top, "gang_name", PluginMM::gang->model->gang_info->gang_info->title.value_or(""));
  } else {
    mygui_ext::SetActive(top, "gang_name", false);
  }
  if (role) {
    PrefabUtils::UpdateRoleHead(mygui_ext::FindChild(top, "player_head"), *role);
    mygui_ext::SetText(top, "player_name", role->nick);
  }
  UpdateOwnPower();
  if (_cur_zhenrong && ZhenrongUtils::HaveBetterHero(_cur_zhenrong->heroList, 0, nullptr)) {
    UILogic::AddFlag(kReplaceFlag, -10, -10);
  } else {
    UILogic::RemoveFlag(kReplaceFlag);
  }
  mygui_ext::SetText(top, "arena_points/text_points", OwnScoreText());

  FindChild<List>(kCarousel)->UpdateItems(_teams, {this, &ArenaVsPanel::UpdateZhenrong});
  // Comes after the carousel is filled, since it scrolls to an item that must already exist.
  MoveCarousel(current, false);

  const Weak<SceneObject> other = FindChild("state_vs/other");
  // Lets a tap on the opponent's head find its player, as ShowEnemyPlayer reads the opponent from
  // the data of the tapped node.
  mygui_ext::SetData(other, _enemy_data);
  DrawEnemyTop(other, _enemy_data);
  mygui_ext::SetText(other, "topinfo/power/Text", _enemy_data->fight_capacity);
  PluginMM::arena->UpdateArenaSmallIcon(mygui_ext::FindChild(other, "topinfo/level"), _enemy_data->arena_level, false);
  DrawRewards(mygui_ext::FindChild(other, "bottom"), _enemy_data);

  // The versus page spaces the slash; the tickets' later refreshes write the counters' own form.
  const Ref<PackCounters::counter> tickets = Tickets();
  SetText("btnlist/ticket/money",
          Format("{0}{1} / {2}", kTicketIcon, UsesLeft(tickets), tickets ? int32_t{*tickets->now_storeup_count} : 0));
  if (need_anim) {
    PlayAnim("state_vs");
    // Cleared first, so that opening the versus page again does not play a second effect over the
    // first.
    BaseMM::partical->ClearEffect(FindChild("state_vs/effect")->transform());
    BaseMM::partical->PlayLoopEffect(kVsVersusEffect, FindChild("state_vs/effect")->transform());
  }
}

void ArenaVsPanel::UpdateZhenrong(Weak<SceneObject> item, Ref<ZhenRongDetail> data) {
  mygui_ext::SetData(item, data);
  // OnEndDrag recognises a team's item by the start of this name, so the two strings must change
  // together. The third team's item is called "item teamitem2".
  item->name = Format("item teamitem{0}", _teams.IndexOf(data));
  for (int position = 0; position < kPositions; ++position) {
    const Weak<SceneObject> slot = mygui_ext::FindChild(item, Format("heroitem{0}", position));
    // A line-up with fewer places than the item has slots hides the rest: with three places, slots
    // 3 and 4 go.
    if (position >= data->heroList.size()) {
      mygui_ext::SetActive(slot, false);
      continue;
    }
    const Ref<ZhenRongHeroInfo>& place = data->heroList[position];
    TollgateUtils::UpdateTollgateHero(slot, place, data->color);
    mygui_ext::SetData(slot, place);
    // An empty place has no hero, and so no level to show in the box.
    if (place->ch_hero) HeroUtils::updateTupoLevelBox(mygui_ext::FindChild(slot, "tupolevelbox"), place->ch_hero);
  }
}

// Hides the power altogether when it is 0 or no line-up is chosen, instead of showing a zero.
void ArenaVsPanel::UpdateOwnPower() {
  const int32_t power = _cur_zhenrong ? _cur_zhenrong->fight_capacity : 0;
  SetActive(kOwnPower, power != 0);
  if (power != 0) SetText(std::string(kOwnPower) + "/Text", power);
}

// Indexes outside the teams are ignored, which lets callers pass on the -1 of a failed search
// unchecked.
void ArenaVsPanel::MoveCarousel(int index, bool animate) {
  if (index < 0 || index >= _teams.size()) return;
  FindChild<ScrollRect>(kCarouselView)->MoveToTarget(FindChild<List>(kCarousel)->GetItem(index), true, animate);
}

// The swipe's way to choose a team: the strip, the tab, the line-up to fight with and its power
// move together. The choice is kept in the panel alone; no request is sent here.
void ArenaVsPanel::Choose(int index, bool animate) {
  if (index < 0 || index >= _teams.size()) return;
  MoveCarousel(index, animate);
  LineupCarousel::LightTab(FindChild<List>(kTabs), index);
  _cur_zhenrong = _teams[index];
  UpdateOwnPower();
}

// The tab's way to make the same choice. The tab has already changed by itself, so only the strip
// and the power are brought after it.
void ArenaVsPanel::UpdateZhenrongChange() {
  const Value chosen = FindChild<List>(kTabs)->GetFirstSelectedData();
  const Ref<ZhenRongDetail> team = chosen.As<ZhenRongDetail>();
  if (!team) return;
  _cur_zhenrong = team;
  MoveCarousel(_teams.IndexOf(team), true);
  UpdateOwnPower();
}

void ArenaVsPanel::OnChange(const std::string& id) {
  if (id == "zhenrong_selecttab") return UpdateZhenrongChange();
  // "content" is the last part of the kRows path, the list of opponents. A change there moves the
  // glow to the new row and scrolls to it.
  if (id == "content") {
    MarkSelectedRows();
    FindChild<List>(kRows)->MoveToFirstSelectedItem(true, true);
  }
}

void ArenaVsPanel::OnDrag(const std::string& /*id*/) {
  LineupCarousel::DragStrip(FindChild(kCarousel), _cur_event_data);
}

void ArenaVsPanel::OnEndDrag(const std::string& id) {
  // Only a drag that belongs to a team's item may choose a line-up; the end of other drags is
  // ignored.
  if (!id.starts_with("item teamitem")) return;
  const Optional<int> chosen =
      LineupCarousel::SwipedIndexOf(FindChild<List>(kCarousel), _teams, SenderData<ZhenRongDetail>(), _cur_event_data);
  if (chosen) Choose(*chosen, true);
}

// The fight button's two meanings. With an opponent chosen it goes on to the checks before the
// fight; on the list it takes the selected row and leads to the versus page. Without tickets the
// list offers some instead and stays.
void ArenaVsPanel::ChooseEnemy() {
  if (_enemy_data) {
    HeroUtils::CheckShowResTipByWanfa(kAttackMode, {this, &ArenaVsPanel::CheckFullCallback});
    return;
  }
  if (UsesLeft(Tickets()) == 0) return OfferTickets();
  const Weak<List> rows = _rows;
  const Ref<ArenaEnemy> chosen = rows->GetFirstSelectedData().As<ArenaEnemy>();
  if (!chosen) return;
  // Set before the motion starts, because UpdateArenaVs at the motion's end returns at once
  // without an opponent.
  _enemy_data = chosen;
  // An active layout group could put the rows back in their places while the motions move them.
  // UpdateArenaSelect switches both on again.
  FindChild<ScrollRect>(kSelectView)->set_enabled(false);
  FindChild<HorizontalOrVerticalLayoutGroup>(kRows)->set_enabled(false);
  StartTask("HideSelectPanel", _HideSelectPanel(FindChild(kRows), chosen));
}

// The shop's entry is looked up only to learn whether tickets are on sale; without one there is
// nothing to offer, and the gap is logged.
void ArenaVsPanel::OfferTickets() {
  if (PluginMM::shop->model->GetShopItemInfo(kTicketItem, kTicketShop)) return ShopUtils::UseItemOrBuy(kTicketItem);
  Log::LogError("arena_ticket not exist");
}

// Fades out the other rows, moves the chosen one after 600 ms, and draws the versus page after
// another 600, 1.2 seconds in all. Motions are addressed by the row's name, so the rows need names
// that differ.
Routine ArenaVsPanel::_HideSelectPanel(Weak<SceneObject> content, Ref<ArenaEnemy> data) {
  Weak<SceneObject> chosen;
  for (const Ref<SceneObject>& row : content->Children()) {
    const Ref<ArenaEnemy> enemy = mygui_ext::FindData<ArenaEnemy>(row);
    if (enemy && enemy->id == data->id) {
      chosen = row;
    } else {
      PlayAnim(row->name, "arena_select_alpha");
    }
  }
  co_yield 600;
  if (chosen) PlayAnim(chosen->name, "arena_select_move");
  co_yield 600;
  UpdateArenaVs(true);
  co_yield 0;
}

// Swaps the opponent on the versus page. It waits in steps of 100 ms until the panel has finished
// coming in, and gives up if the panel is not visible by then. Only the opponent's side is
// redrawn, so the line-up that the player has picked stays chosen.
Routine ArenaVsPanel::_UpdateArenaVsEnemy(Ref<ArenaEnemy> new_enemy) {
  while (IsComing()) co_yield 100;
  if (!Visible()) co_return;
  _enemy_data = new_enemy;
  const Weak<SceneObject> other = FindChild("state_vs/other");
  mygui_ext::SetData(other, new_enemy);
  DrawEnemyTop(other, new_enemy);
  mygui_ext::SetText(other, "topinfo/power/Text", new_enemy->fight_capacity);
  PluginMM::arena->UpdateArenaSmallIcon(mygui_ext::FindChild(other, "topinfo/level"),
                                        DB::ArenaLevelMap[new_enemy->arena_level], false);
}

void ArenaVsPanel::CheckFullCallback() {
  // Without an attack line-up no hero stands in it.
  const int heroes = _cur_zhenrong
                         ? static_cast<int>(std::ranges::count_if(
                               *_cur_zhenrong->heroList, [](const auto& place) { return place->ch_hero != nullptr; }))
                         : 0;
  // Places are counted by their heroes, not by their number: five places with one empty count as
  // 4, and the fight is refused with a tip.
  if (heroes != kPositions) return BaseMM::notice->ShowTip(Lang::GetString("arena_zhenrong_less5"));
  const Ref<PackCounters::counter> tickets = Tickets();
  // Tickets are checked here as well as in ChooseEnemy, since a revenge or a re-fight never passes
  // the list, and the count may have changed since.
  if (UsesLeft(tickets) == 0) return OfferTickets();
  // Sends the line-up shown on the page, which need not be the one stored for attack. The log
  // entry is null unless the panel was opened with one.
  VsArena().SendC2M_ARENA_START_PK(_enemy_data, _cur_zhenrong, _fanji_data, _isrefight);
}

// Redraws the tickets, the fight button's label and the refill clock. The button is not disabled
// at zero tickets, because pressing it then offers more.
void ArenaVsPanel::UpdateCounter() {
  if (!LocalVisible()) return;
  const Ref<PackCounters::counter> tickets = Tickets();
  const int32_t left = UsesLeft(tickets);
  SetText("btnlist/ticket/money", UsesText(tickets, kTicketIcon));
  SetText("btnlist/btn_fight/Text", Lang::GetString(left > 0 ? "arena_main_tickets_ok" : "arena_main_tickets_short"));
  // Hidden first and shown again only for a refill still ahead, so a finished clock does not
  // linger.
  SetActive(kTicketTime, false);
  if (tickets && tickets->update_sec && TimeUtils::GetServerTimeSec() < *tickets->update_sec) {
    SetActive(kTicketTime, true);
    StartTask("_UpdateCounterTime", _UpdateCounterTime(FindChild(kTicketTime)));
  }
}

// The count of tickets is written only when it changes, so that the steps between allocate nothing.
Routine ArenaVsPanel::_UpdateCounterTime(Weak<SceneObject> go_time) {
  // No count of tickets equals -1, so the first step always writes the text.
  int32_t shown_tickets = -1;
  std::optional<Countdown> countdown;
  int32_t counting_to = 0;
  while (true) {
    const Ref<PackCounters::counter> tickets = Tickets();
    if (!tickets) co_return;
    if (UsesLeft(tickets) != shown_tickets) {
      shown_tickets = UsesLeft(tickets);
      SetText("btnlist/ticket/money", UsesText(tickets, kTicketIcon));
    }
    const int32_t due = tickets->update_sec.value_or(0);
    // The countdown is built for a fixed moment, so it is made anew whenever the counter reports
    // another one. A missing moment counts as 0, long past, which ends the task at the check
    // below.
    if (!countdown || due != counting_to) {
      countdown.emplace(go_time, due, &Countdown::WriteBracketedClock);
      counting_to = due;
    }
    if (countdown->Update() <= 0) {
      go_time->SetActive(false);
      co_return;
    }
    co_yield kTicketsStepMs;
  }
}

// Keeps only the clock going, twice a second. Unlike _UpdateCounterTime it does not write the
// tickets or hide the node, and it ends when the counter is gone or its count is no longer above
// zero.
Routine ArenaVsPanel::_UpdateArenaUpdate(Weak<SceneObject> arena_go) {
  std::optional<Countdown> countdown;
  int32_t counting_to = 0;
  while (true) {
    const Ref<PackCounters::counter> tickets = Tickets();
    if (!tickets || tickets->count <= 0) co_return;
    const int32_t due = tickets->update_sec.value_or(0);
    if (!countdown || due != counting_to) {
      countdown.emplace(arena_go, due, &Countdown::WriteBracketedClock);
      counting_to = due;
    }
    countdown->Update();
    co_yield 500;
  }
}

// The tip opens with the remaining time already in its text, and the task then keeps that text up
// to date.
void ArenaVsPanel::ShowTicketTip() {
  const Ref<PackCounters::counter> tickets = Tickets();
  const int32_t due = tickets ? tickets->update_sec.value_or(0) : 0;
  const auto tip = CommonTipPanel2::ShowTip(
      Format(Lang::GetString("arena_vs_ticket_desc"), LangUtils::GetTimeStr(due - TimeUtils::GetServerTimeSec())),
      FindChild(kTicket));
  PlayClick();
  StartTask("ticket_timedown", _Ticket_TimeDown(tip));
}

// Holds the tip weakly while it comes in, so a tip destroyed meanwhile simply ends the wait. After
// that the reference is strong, and the task must end by itself once the tip is hidden.
Routine ArenaVsPanel::_Ticket_TimeDown(Weak<MyPanel2> tip) {
  while (tip && tip->IsComing()) co_yield 200;
  const Ref<CommonTipPanel2> shown = As<CommonTipPanel2>(Ref<MyPanel2>(tip.Lock()));
  if (!shown || !shown->Visible()) co_return;
  const auto due = [] {
    const Ref<PackCounters::counter> tickets = Tickets();
    return tickets ? tickets->update_sec.value_or(0) : 0;
  };
  // The tip keeps the text it shows, and is drawn and placed again for each new one.
  const Countdown::Writer write = [shown, text = Countdown::InText("arena_vs_ticket_desc")](std::string& out,
                                                                                            int64_t left) {
    text(out, left);
    shown->set_text(out);
  };
  int32_t counted_to = due();
  Countdown countdown(shown->FindChild("content"), counted_to, write);
  // The time left is clamped to 0 or more below, so -1 never matches it and the first pass draws
  // the tip.
  int64_t drawn = -1;
  while (true) {
    co_yield 200;
    if (!shown->LocalVisible()) co_return;
    // A refill that the server reports moves the moment on.
    if (due() != counted_to) {
      counted_to = due();
      countdown = Countdown(shown->FindChild("content"), counted_to, write);
    }
    const int64_t left = std::max<int64_t>(countdown.Update(), 0);
    // Stores the new value and compares the old one in a single step. With five passes a second, a
    // tip showing 59 is redrawn only when 58 comes, not at each pass.
    if (std::exchange(drawn, left) != left) shown->updateview();
  }
}

// Asks before the opponents are exchanged, and nothing is sent until the player agrees. A refresh
// item in the bag is offered first, one for each change; without one the question names the silver
// price of the player's arena level. The flag in the request says whether the item is used.
void ArenaVsPanel::ChangeEnemies() {
  const Ref<entity::ArenaLevel> level = PluginMM::arena->GetPlayerArenaLevel();
  const int32_t price = level ? level->refresh_silver : 0;
  if (PluginMM::package->model->GetEquipNumberByID(kRefreshItem) <= 0) {
    CommonMessagePanel::ShowYesNo("", Format(Lang::GetString("arena_change_desc"), price),
                                  Unowned([] { PluginMM::arena->model->SendC2M_ARENA_REFRESH(false); }), {},
                                  "arena_change_enemy");
    return;
  }
  const auto item = DB::EquipBaseDic.Find(kRefreshItem);
  CommonMessagePanel::ShowYesNo(
      "", Format(Lang::GetString("arena_change_desc_byequip"), item ? std::string(item->title) : std::string(), 1),
      Unowned([] { PluginMM::arena->model->SendC2M_ARENA_REFRESH(true); }), {}, "arena_change_enemy");
}

// Opens the editor on the team now shown, which may be one just picked by tab or swipe, or on id 0
// when there is none. The editor's button comes back through HandleEnter.
void ArenaVsPanel::EditAttack() {
  PluginMM::zhenrong->ShowMain(ArenaControl::LineupEditor(_cur_zhenrong ? _cur_zhenrong->id : 0, kAttackMode,
                                                          "arena_enter_zhenrong", {this, &ArenaVsPanel::HandleEnter}));
}

void ArenaVsPanel::EditDefence() {
  const Ref<ZhenRongDetail> defence =
      PluginMM::zhenrong->GetZhenrongByWanfa(ZhenrongUtils::ZHENRONG_ATTACK, kDefenceMode);
  if (!defence) return;
  PluginMM::zhenrong->ShowMain(
      ArenaControl::LineupEditor(defence->id, kDefenceMode, "arena_defence_btn", {this, &ArenaVsPanel::HandleButton1}));
  BaseMM::notice->ShowTip(Lang::GetString("arena_zhenrong_change_tip"));
}

// When the edited team is not yet the attack line-up, only the request to make it so is sent, and
// the redraw is left to the line-up events. When it already is, or no team came back, the versus
// page is redrawn at once.
void ArenaVsPanel::HandleEnter(const Ref<ZhenRongDetail>& data) {
  const Ref<ZhenRongDetail> attack = AttackLineup();
  if (data && (!attack || attack->id != data->id))
    return PluginMM::zhenrong->model->SendSetAttack(data->id, kAttackMode);
  _page_status = kVersusPage;
  UpdateVsZhenrong();
}

void ArenaVsPanel::HandleButton1(const Ref<ZhenRongDetail>& /*data*/) {
  // Names the list as the page to draw, so that the defence editor leads back there.
  _page_status = kSelectPage;
  UpdateVsZhenrong();
}

// Steps back to the list only when the opponent was chosen from it. A revenge or a re-fight opened
// straight on the versus page, so leaving it closes the panel.
void ArenaVsPanel::Exit() {
  if (_page_status == kVersusPage && !_fanji_data && !_isrefight) {
    _enemy_data = nullptr;
    return UpdateArenaSelect();
  }
  PlayHide();
}

void ArenaVsPanel::TapPlace(const Ref<ZhenRongHeroInfo>& place) {
  PlayClick();
  if (place->ch_hero) return PluginMM::hero->ShowInfoPanel(place->ch_hero);
  EditAttack();
}

void ArenaVsPanel::TapEnemyHero(const Ref<EnemyHeroBase>& hero) {
  // The mark was copied onto the hero by DrawEnemyTop. A robot has no player behind it to look up,
  // so a tip takes the place of the hero's panel.
  if (hero->is_robot == 1) return BaseMM::notice->ShowTip(Lang::GetString("arena_vs_robot_hero"));
  PlayClick();
  PluginMM::other->ShowOtherPlayerHeroPanel(hero->unique_key, hero->ch_hero_id.value_or(0));
}

void ArenaVsPanel::ShowEnemyPlayer() {
  const auto enemy = SenderData<ArenaEnemy>();
  if (!enemy) return;
  if (enemy->is_robot.value_or(0) == 1) return BaseMM::notice->ShowTip(Lang::GetString("arena_vs_robot_hero"));
  PlayClick();
  // Without a key there is no player to ask for, and the tap opens nothing. Otherwise the player
  // is shown with the defence line-up, the one met in the arena.
  if (!enemy->unique_key->empty()) {
    PluginMM::other->ShowOtherPlayerPanel(enemy->unique_key, kDefenceMode, ZhenrongUtils::ZHENRONG_ATTACK);
  }
}

// Works on the list only. The tip names the plain difference, not the one with the margin: 1000
// against 1200 shows 200, while 1000 against 1050 is within the margin and only selects the row.
void ArenaVsPanel::ComparePower() {
  const auto enemy = SenderData<ArenaEnemy>();
  if (!enemy || _page_status != kSelectPage) return;
  _cur_zhenrong = AttackLineup();
  if (Stronger(_cur_zhenrong, enemy)) {
    CommonTipPanel2::ShowTip(
        Format(Lang::GetString("arena_vs_power_check"), enemy->fight_capacity - _cur_zhenrong->fight_capacity),
        _cur_sender->sceneObject());
    PlayClick();
  }
  SelectRow(enemy->id, true);
}

}  // namespace dravik

/*
 * Lets the player fill a team of three own heroes and an optional lent one for an island's task,
 * then asks the server to start the expedition. OnRefresh finds the team, island and task by id,
 * then opens the hero picker or shows the rewards, depending on _hero_mode. The picker calls back
 * here for taps, selection marks and busy heroes; changes to _heros are followed by
 * UpdateSelectedHeroList, which redraws the places and recounts _tally. Expedite reads that state
 * and leads to DoExpore, and a successful answer in OnServerStartExplore closes the window.
 */
#include "features/island/island_expore_task_panel.h"

#include "core/log/log.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/campaign/tollgate.h"
#include "data/db/tables/city.h"
#include "data/db/tables/heroes/equip.h"
#include "data/db/tables/heroes/hero.h"
#include "data/defs/city_defs.h"
#include "data/entity/city.h"
#include "data/entity/equip.h"
#include "data/entity/hero.h"
#include "data/entity/tollgate.h"
#include "features/bag/item_utils.h"
#include "features/bag/package_control.h"
#include "features/hero/hero_model.h"
#include "features/hero/roster/hero_control.h"
#include "features/hero/roster/hero_info.h"
#include "features/island/island_explore_control.h"
#include "features/island/island_messages.h"
#include "features/lineup/pickers/zhenrong_select_hero_logic.h"
#include "features/lineup/zhenrong_utils.h"
#include "features/task/task_guide_control.h"
#include "resource/lang/lang.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/common_message_panel.h"
#include "ui/common/lang_utils.h"
#include "ui/common/notice_control.h"
#include "ui/common/tip/common_tips.h"
#include "ui/widgets/list/list.h"
#include "util/time/time_utils.h"

namespace dravik {

using namespace PackIslandExplore;
using namespace IslandExploreDefs;

namespace {

// A count, while kHelpPlace below is an index: _heros[0] to _heros[2] hold own heroes and
// _heros[3] the lent one, drawn as "hero_item_4".
constexpr int kOwnPlaces = 3;
constexpr int kHelpPlace = 3;
// Its length also tells OnClick where the place's digit stands in a node name.
constexpr std::string_view kPlacePrefix = "hero_item_";

const Ref<IslandExploreModel>& TaskIsland() { return PluginMM::island->model; }

void TaskShowTip(std::string_view key) { BaseMM::notice->ShowTip(Lang::GetString(key)); }

/// The guides look again at the window after each click it handles.
void TellGuides() { PluginMM::task_guide->RecvLateUpdate.Invoke(); }

/// The hero's level where it comes from the server, else 0.
int32_t LevelOf(const HeroInfo& hero) { return hero.get && hero.ch_info ? hero.hero_level() : 0; }

}  // namespace

// The team's places and the reward boxes are not bound here; OnClick recognises them by name.
IslandExporeTaskPanel::IslandExporeTaskPanel(int32_t island_id, int32_t team_id)
    : MyPanel2({.tree = "gang_expedition_panel", .background = BackgroundMode::SolidColor}),
      IslandID(island_id),
      TeamID(team_id),
      _select_hero_logic(AddChild<ZhenrongSelectHeroLogic>("select_heros")) {
  _achive_conditon = true;
  // The picker keeps no team of its own for this window: these callbacks let it ask and change
  // _heros.
  _select_hero_logic->OnSelectHero = {this, &IslandExporeTaskPanel::OnSelectHeroChange};
  _select_hero_logic->OnUpdateHero = {this, &IslandExporeTaskPanel::OnUpdateHeroItem};
  _select_hero_logic->IsHeroSelectFunc = {this, &IslandExporeTaskPanel::IsHeroSelectedInLogic};
  _select_hero_logic->IsHeroLimitSelectFunc = {this, &IslandExporeTaskPanel::IsSelctHeroLimit};
  _select_hero_logic->OnClose = {this, &IslandExporeTaskPanel::OnSelectHeroClose};
  ClickOn("btn_expediton", &IslandExporeTaskPanel::Expedite);
  ClickOn("btn_help", &IslandExporeTaskPanel::ShowConditionHelp);
  // Items 1, 2 and 3 are colour, camp and level, the same order as the conditions array in
  // UpdateSelectedHeroList; change both together, or a tap explains the wrong condition.
  ClickOn("condition_item_1", &IslandExporeTaskPanel::ShowColourNeeded);
  ClickOn("condition_item_2", &IslandExporeTaskPanel::ShowCampNeeded);
  RefreshOn(TaskIsland()->EventStartExploreUpdate, &IslandExporeTaskPanel::OnServerStartExplore);
  ClickOn("condition_item_3", &IslandExporeTaskPanel::ShowLevelNeeded);
}

void IslandExporeTaskPanel::OnInit() {}

// Each showing starts from an empty team, the picker closed.
void IslandExporeTaskPanel::OnShow() {
  _task = nullptr;
  _hero_mode = false;
  _heros = {};
}

// Runs for the first drawing and again whenever the picker opens or closes. It keeps _heros, so
// the chosen team survives the switch between picker and rewards.
void IslandExporeTaskPanel::OnRefresh() {
  _init_reward = false;
  const auto info = TaskIsland()->ExploreInfo;
  Ref<TeamList> team;
  Ref<IslandList> island;
  if (info) {
    for (const auto& t : info->team_list) team = t->team_id == TeamID ? t : team;
    for (const auto& i : info->island_list) island = i->island_id == IslandID ? i : island;
  }
  // Without the expedition state, this team or this island there is nothing to draw, and the code
  // below dereferences both info and island.
  if (!team || !island) return Hide();
  Array<int32_t> busy;
  for (const auto& t : info->team_list) {
    // Heroes of a team that is exploring or has an unviewed result are taken; those listed under
    // an idle team stay available.
    if (t->state == 2 || t->state == 3) busy.Append(t->ch_hero_id_list.Copy());
  }
  // An island shares its id with a campaign chapter, so island 3 takes its title from chapter 3.
  const auto chapter = DB::TollgateChapterBaseList.Find([&](const auto& c) { return c->id == IslandID; });
  mygui_ext::SetText(_title.get(), chapter ? chapter->title : "");
  _task = DB::IslandExploreTaskMap[island->task_id];
  if (_task) SetText("times/Text", LangUtils::GetTimeStr(_task->time));
  if (_hero_mode) {
    SetActive("reward_info", false);
    SetActive("btn_expediton", false);
    Array<Ref<HeroInfo>> heroes;
    if (_select_self) {
      for (const auto& hero : PluginMM::hero->model->heroList) {
        // Busy own heroes are left out of the list altogether, whereas busy lent heroes stay
        // listed and are refused by IsHeroBusy.
        if (!busy.Contains(hero->ch_heroid())) heroes.push_back(hero);
      }
    } else {
      // Both are rebuilt from the current offer, so a withdrawn hero leaves no card and no stale
      // free time. The HeroInfo objects are requested anew too, which is why selection is matched
      // by id and owner key and not by pointer.
      _help_heros.clear();
      _offered_until.clear();
      for (const auto& offered : TaskIsland()->HelpHeroList) {
        // An absent time becomes 0, which lies before the current server time and so counts as
        // free.
        _offered_until[{offered->datail_base->ch_hero_id, offered->unique_key}] = offered->next_use_time.value_or(0);
        const Ref<HeroInfo> hero = PluginMM::hero->model->GetHeroinfoFromServer(offered->datail_base);
        // These marks send the hero to the lent place: the selection methods branch on is_other,
        // and the key and nickname are copied into the place.
        hero->is_other = true;
        hero->other_unikey = offered->unique_key;
        hero->other_nick = offered->name;
        _help_heros.push_back(hero);
      }
      heroes = _help_heros;
    }
    // The list is handed over before the picker is redrawn or shown, so that it draws the current
    // heroes.
    _select_hero_logic->AllHerolist = heroes;
    if (_select_hero_logic->LocalVisible()) {
      _select_hero_logic->updateview();
    } else {
      _select_hero_logic->SetLocalVisible(true);
    }
  } else {
    _select_hero_logic->SetLocalVisible(false);
    SetActive("reward_info", true);
    SetActive("btn_expediton", true);
    Array<Ref<ItemBoxInfo>> rewards;
    if (_task) {
      // Each entry is a pair of item id and amount: [501, 20] gives a box of 20 of item 501.
      for (const Value& pair : _task->show_award) {
        const auto box = New<ItemBoxInfo>();
        box->baseinfo = DB::EquipBaseDic[pair[0].To<int32_t>()];
        box->num = pair[1].To<int32_t>();
        rewards.push_back(box);
      }
    }
    _rewards->UpdateItems(rewards, {this, &IslandExporeTaskPanel::UpdateReward});
    _init_reward = true;
  }
  // Comes last because the count needs the _task set above.
  UpdateSelectedHeroList();
}

// The box is stored on the cell as data, where OnClick finds it again to show the item's tip.
void IslandExporeTaskPanel::UpdateReward(Weak<SceneObject> item, Ref<ItemBoxInfo> box) {
  const Weak<SceneObject> cell = mygui_ext::FindChild(item, "itembox3x");
  mygui_ext::SetData(cell, Value(box));
  ItemUtils::UpdateItemBoxBase(cell, box);
  if (box->baseinfo) mygui_ext::SetSprite(item, "bg", AtlasNameUtils::GetItemBg2(box->baseinfo->color_sort_id));
  mygui_ext::SetSprite(item, "shadow", "common/bg_item2");
  mygui_ext::SetActive(item, "full", false);
}

// Redraws the four places from _heros and recounts the conditions and the percentage. Call it
// after each change to a place, for Expedite and the tips read the stored _tally and
// _achive_conditon without counting again.
void IslandExporeTaskPanel::UpdateSelectedHeroList() {
  for (int i = 0; i < 4; ++i) {
    const SelectHeroInfo& place = _heros[i];
    const std::string node = Format("hero_item_{0}", i + 1);
    const bool filled = place.ch_hero_id != 0 && place.hbase;
    SetActive(node + "/btn_add", !filled);
    SetActive(node + "/head_hero", filled);
    if (filled) SetRawImage(node + "/head_hero/icon", AtlasNameUtils::GetHeroHeadPic(place.hbase->res_id));
  }
  // Decided by the id because RemoveFromHeroList leaves player_name in place; testing the name
  // would keep showing the former lender.
  SetText("player_name", _heros[kHelpPlace].ch_hero_id != 0 ? _heros[kHelpPlace].player_name : "");
  if (!_task) return;
  try {
    // Each hero keeps its index and an unfilled place stays default, so the lent hero is at index
    // 3 even when own places are empty.
    std::array<IslandPlace, 4> places;
    for (int i = 0; i < 4; ++i) {
      if (_heros[i].ch_hero_id >= 1) places[i] = {.base = _heros[i].hbase, .level = _heros[i].level};
    }
    // If the count throws, _tally and _achive_conditon keep their earlier values; the places above
    // are already drawn, and the failure is only logged.
    _tally = TallyIslandTask(*_task, places);
    _achive_conditon = _tally.achieved;
    const std::array<std::pair<const Optional<IslandCondition>*, const char*>, 3> conditions{
        {{&_tally.color, "color"}, {&_tally.camp, "camp"}, {&_tally.level, "lv"}}};
    for (int i = 0; i < 3; ++i) {
      const std::string node = Format("condition_item_{0}", i + 1);
      const Optional<IslandCondition>& condition = *conditions[i].first;
      // A task need not have all three conditions; the item of an absent one is hidden.
      SetActive(node, static_cast<bool>(condition));
      if (!condition) continue;
      // A camp condition of value 2 uses the sprite "gang_expedition/jtts_camp2", and two of three
      // heroes met reads "2/3".
      SetSprite(node + "/icon", Format("gang_expedition/jtts_{0}{1}", conditions[i].second, condition->value));
      SetText(node + "/num", Format("{0}/{1}", condition->count, condition->need));
    }
    SetText("btn_help/Text", Format("{0}%", _tally.percent));
  } catch (const std::exception& error) {
    Log::LogWarning(Format("the conditions of task {0}: {1}", _task->id, error.what()));
  }
}

// Tells whether a lent hero is still resting, and for how long. With a free time of 1000 and a
// server time of 940, left_time is 60 and the hero is busy; at 1000 it is 0 and the hero is free.
// Own heroes and heroes not on offer return false with left_time untouched, so callers set it
// first.
bool IslandExporeTaskPanel::IsHeroBusy(const Ref<HeroInfo>& hero, int64_t& left_time) const {
  if (_select_self) return false;
  const auto found = _offered_until.find({hero->ch_heroid(), hero->other_unikey});
  if (found == _offered_until.end()) return false;
  left_time = int64_t{found->second} - TimeUtils::GetServerTimeSec();
  return left_time > 0;
}

// The owner's key and name are written for a lent hero only; own places never need them.
void IslandExporeTaskPanel::SetToHeroList(SelectHeroInfo& place, const Ref<HeroInfo>& hero) {
  place.ch_hero_id = hero->ch_heroid();
  place.hbase = hero->base_info();
  place.level = LevelOf(*hero);
  if (hero->is_other) {
    place.unqiue_key = hero->other_unikey;
    place.player_name = hero->other_nick;
  }
}

// An id of 0 is what marks a place as empty throughout this class. The caller redraws afterwards.
void IslandExporeTaskPanel::RemoveFromHeroList(SelectHeroInfo& place) {
  place.ch_hero_id = 0;
  place.level = 0;
  place.hbase = nullptr;
  place.unqiue_key.clear();
}

// Answers a tap in the picker: a hero already in the team is taken out, another is put in. Returns
// true if the team changed and false if the tap was refused with a tip.
bool IslandExporeTaskPanel::OnSelectHeroChange(const Ref<HeroInfo>& hero) {
  const int32_t id = hero->ch_heroid();
  if (hero->is_other) {
    SelectHeroInfo& help = _heros[kHelpPlace];
    // Two lenders' heroes may share an instance id: only the same owner's takes the lent hero out again.
    if (help.ch_hero_id == id && help.unqiue_key == hero->other_unikey) {
      RemoveFromHeroList(help);
      UpdateSelectedHeroList();
      return true;
    }
    if (help.ch_hero_id != 0) {
      TaskShowTip("explore_full_team2");
      return false;
    }
    // Checked only after the removal above, so a lent hero that is already in the team can be
    // taken out whatever its free time.
    if (int64_t left = 0; IsHeroBusy(hero, left)) {
      BaseMM::notice->ShowTip(Lang::GetString("explore_zzzz_djhsy", LangUtils::GetTimeStr(left)));
      return false;
    }
    SetToHeroList(help, hero);
    UpdateSelectedHeroList();
    return true;
  }
  // The whole search for the hero comes before the search for a gap. With places 11, empty, 13, a
  // tap on 13 must clear the third place; a single pass would put 13 into the second as well.
  for (int i = 0; i < kOwnPlaces; ++i) {
    if (_heros[i].ch_hero_id != id) continue;
    RemoveFromHeroList(_heros[i]);
    UpdateSelectedHeroList();
    return true;
  }
  for (int i = 0; i < kOwnPlaces; ++i) {
    if (_heros[i].ch_hero_id != 0) continue;
    SetToHeroList(_heros[i], hero);
    UpdateSelectedHeroList();
    return true;
  }
  TaskShowTip("explore_full_team1");
  // The own places are full but the lent one is free, so that place is shaken to point the player
  // to it.
  if (_heros[kHelpPlace].ch_hero_id == 0) {
    try {
      PlayAnim("hero_item_4/content", "tanxian_team_shake");
    } catch (const std::exception&) {
      // Only a hint.
    }
  }
  return false;
}

void IslandExporeTaskPanel::OnUpdateHeroItem(Weak<SceneObject> item, Ref<HeroInfo> hero) {
  if (_select_self || !hero->is_other) return mygui_ext::SetActive(item, "player_name", false, false);
  mygui_ext::SetActive(item, "player_name", true, false);
  mygui_ext::SetText(item, "player_name", hero->other_nick);
  mygui_ext::SetActive(item, "hero_box/arrtri_info", false, false);
}

// Uses the same match as OnSelectHeroChange, so the heroes marked as selected are those that a tap
// would take out. An own and a lent hero with equal ids are not confused.
bool IslandExporeTaskPanel::IsHeroSelectedInLogic(const Ref<HeroInfo>& hero) {
  const int32_t id = hero->ch_heroid();
  if (hero->is_other) return _heros[kHelpPlace].ch_hero_id == id && _heros[kHelpPlace].unqiue_key == hero->other_unikey;
  for (int i = 0; i < kOwnPlaces; ++i) {
    if (_heros[i].ch_hero_id == id) return true;
  }
  return false;
}

int32_t IslandExporeTaskPanel::IsSelctHeroLimit(const Ref<HeroInfo>& hero) {
  int64_t left = 0;
  return IsHeroBusy(hero, left) ? ZhenrongUtils::ZhenrongHeroBusy : ZhenrongUtils::ZhenrongHeroOk;
}

void IslandExporeTaskPanel::OnSelectHeroClose() {
  // Cleared before the refresh, which then hides the picker and brings back the rewards and the
  // start button; the chosen heroes stay.
  _hero_mode = false;
  OnRefresh();
}

// By the names' marks as well as by data: the slots are told apart by their digits, a reward's box by its mark, and
// every tap is told to the guides after.
void IslandExporeTaskPanel::OnClick(const std::string& id) {
  if (id.starts_with(kPlacePrefix)) {
    // Read before _hero_mode is set: the first tap on a place only opens the picker, and a tap
    // while it is open also empties that place.
    const bool was_open = _hero_mode;
    const bool help = id == "hero_item_4";
    // Leaves before the mode changes, so an empty offer never opens an empty picker.
    if (help && TaskIsland()->HelpHeroList.empty()) return TaskShowTip("explore_no_help_hero");
    _hero_mode = true;
    _select_self = !help;
    OnRefresh();
    // In "hero_item_2" the character at index 10 is '2', which becomes _heros[1] below. A name
    // with nothing after the prefix gives '0' and fails the range check.
    const char digit = id.size() > kPlacePrefix.size() ? id[kPlacePrefix.size()] : '0';
    if (was_open && digit >= '1' && digit <= '4') {
      SelectHeroInfo& place = _heros[digit - '1'];
      if (place.ch_hero_id >= 0) RemoveFromHeroList(place);
      UpdateSelectedHeroList();
      // OnRefresh drew the picker before the place was emptied, so its selection marks need
      // another redraw.
      _select_hero_logic->updateview();
    }
  } else if (id.find("itembox3x") != std::string::npos) {
    if (const auto box = SenderData<ItemBoxInfo>(); box && box->baseinfo) PluginMM::package->ShowTip(box->baseinfo->id);
  }
  TellGuides();
}

// The three own places are required and the lent one is optional. Unmet conditions do not forbid
// the start; they only put a yes/no question before DoExpore.
void IslandExporeTaskPanel::Expedite() {
  const bool short_team = std::any_of(_heros.begin(), _heros.begin() + kOwnPlaces,
                                      [](const SelectHeroInfo& p) { return p.ch_hero_id == 0; });
  if (short_team) {
    TaskShowTip("explore_not_enough_member");
    if (FindChild("team_info", false, false)) PlayAnim("team_info", "tanxian_team_shake");
  } else if (_achive_conditon) {
    DoExpore();
  } else {
    CommonMessagePanel::ShowYesNo("", Lang::GetString("explore_conditions_tips"),
                                  {this, &IslandExporeTaskPanel::DoExpore});
  }
  TellGuides();
}

void IslandExporeTaskPanel::ShowColourNeeded() {
  // An absent condition counts as 0 and gives no tip. A colour of 4 picks the text
  // "explore_need_color_4".
  const int32_t colour = _tally.color ? _tally.color->value : 0;
  if (colour > 0) TaskShowTip(Format("explore_need_color_{0}", colour));
  TellGuides();
}

void IslandExporeTaskPanel::ShowCampNeeded() {
  const int32_t camp = _tally.camp ? _tally.camp->value : 0;
  if (camp > 0) {
    const auto row = DB::ZhenyingBaseMap[camp];
    BaseMM::notice->ShowTip(Lang::GetString("explore_need_camp", row ? row->title : ""));
  }
  TellGuides();
}

void IslandExporeTaskPanel::ShowLevelNeeded() {
  const int32_t level = _tally.level ? _tally.level->value : 0;
  if (level > 0) BaseMM::notice->ShowTip(Lang::GetString("explore_need_level", level));
  TellGuides();
}

void IslandExporeTaskPanel::ShowConditionHelp() {
  const bool help = _heros[kHelpPlace].ch_hero_id != 0;
  // Breaks the percentage down for the player: the conditions met with their share, then the SS
  // and S heroes, each count multiplied by its bonus per hero.
  std::string text = Lang::GetString("explore_tips", _tally.condition_num, _tally.condition_percent, _tally.ss_num,
                                     _tally.ss_num * ISLAND_EXPLORE_TASK_PERCENT_SS_HERO_ADD, _tally.s_num,
                                     _tally.s_num * ISLAND_EXPLORE_TASK_PERCENT_S_HERO_ADD);
  text += help ? Lang::GetString("explore_tips_help2", ISLAND_EXPLORE_TASK_PERCENT_HELP_HERO_ADD)
               : Lang::GetString("explore_tips_help1");
  CommonTipPanel::ShowTip(Lang::GetString("explore_help_title"), "", text, TextAnchor::MiddleCenter);
  TellGuides();
}

// Sends the own heroes first, then the lent one only if there is one. It changes nothing in the
// window, which waits for OnServerStartExplore.
void IslandExporeTaskPanel::DoExpore() {
  auto members = Repeated<TeamMember>::Make();
  for (int i = 0; i < kOwnPlaces; ++i) {
    const SelectHeroInfo& place = _heros[i];
    members->push_back(Make<TeamMember>([&](auto& m) {
      m.hero_id = place.hbase ? place.hbase->id : 0;
      m.ch_hero_id = place.ch_hero_id;
      m.is_help = ISLAND_EXPLOR_HERO_NOT_HELP;
    }));
  }
  if (const SelectHeroInfo& help = _heros[kHelpPlace]; help.ch_hero_id >= 1) {
    members->push_back(Make<TeamMember>([&](auto& m) {
      m.hero_id = help.hbase ? help.hbase->id : 0;
      m.ch_hero_id = help.ch_hero_id;
      m.is_help = ISLAND_EXPLOR_HERO_SET_HELP;
      // The instance id alone does not identify a lent hero, so its owner's key goes with it.
      m.unique_key = help.unqiue_key;
    }));
  }
  TaskIsland()->StartExplore(IslandID, TeamID, members);
}

void IslandExporeTaskPanel::OnServerStartExplore(int32_t error_id) {
  if (error_id == 0) return Hide();
  BaseMM::notice->ShowError(error_id);
  // Whatever the positive error, the lent hero is dropped and must be chosen again, while the
  // three own heroes stay. Other errors leave the team as it is.
  if (error_id > 0) {
    RemoveFromHeroList(_heros[kHelpPlace]);
    UpdateSelectedHeroList();
  }
}

}  // namespace dravik

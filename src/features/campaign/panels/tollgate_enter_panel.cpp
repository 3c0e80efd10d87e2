/*
 * Shows a campaign stage before the fight and leads from there to the fight, a sweep or the way
 * out. UpdateUI gathers the wave monsters into colours and bosses, then draws the enemies,
 * rewards, sweep button, advice and live bonus from them and from the campaign's progress. It can
 * run again on the open window, which the bonus countdown makes use of when it ends. Enter either
 * sends the entry at once or opens the line-up, whose answer returns through HandleReturn. The
 * room image and the town's music are tied to the window's life: UpdateUI starts the one and stops
 * the other, and OnHide puts both back.
 */
#include "features/campaign/panels/tollgate_enter_panel.h"

#include "battle/control/fight_control.h"
#include "battle/fighter/fight_utils.h"
#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "core/scene/scene_model.h"
#include "data/db/tables/activity.h"
#include "data/db/tables/campaign/battle.h"
#include "data/db/tables/campaign/tollgate.h"
#include "data/db/tables/heroes/equip.h"
#include "data/defs/common_defs.h"
#include "data/defs/open_func_defs.h"
#include "data/entity/battle.h"
#include "data/entity/equip.h"
#include "data/entity/hero.h"
#include "data/entity/item.h"
#include "data/entity/tollgate.h"
#include "features/bag/item_utils.h"
#include "features/bag/package_control.h"
#include "features/bag/package_model.h"
#include "features/campaign/tollgate_auto_fight_panel.h"
#include "features/campaign/tollgate_control.h"
#include "features/campaign/tollgate_utils.h"
#include "features/lineup/zhenrong_control.h"
#include "features/lineup/zhenrong_utils.h"
#include "features/main_city/main_city_control.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "features/task/task_guide_control.h"
#include "net/records/reward.h"
#include "resource/files/cache_manager.h"
#include "resource/lang/lang.h"
#include "resource/managers/gui_room_image.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/common_message_panel.h"
#include "ui/common/lang_utils.h"
#include "ui/common/money/money_bar_logic.h"
#include "ui/common/time/countdown.h"
#include "ui/common/tip/common_tips.h"
#include "ui/widgets/image/raw_image.h"
#include "ui/widgets/list/list.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using Elements = Array<std::pair<int32_t, int32_t>>;

// The monster_sort_id of a boss. It is also the second value of a colour pair, where it ranks the
// pair first and draws it larger.
constexpr int32_t kBoss = 2;
// The show_type of stages whose boss stands as a model in a room image instead of a flat picture.
constexpr int32_t kRoomShow = 1;
// The item whose count is shown beside the sweep button.
constexpr int32_t kSweepTicket = 21011704;
constexpr int kElementSlots = 5;
constexpr int kShownBosses = 3;
constexpr float kBossElement = 84;
constexpr float kElement = 56;
// Scenes over which the window simply closes. In other scenes leaving it leaves the scene as well.
constexpr int32_t kHomeSorts[] = {1, 5};
/// A line-up with more heroes of the colour that beats the stage's needs no advice.
constexpr int kEnoughRestraint = 3;
// Serves both as the countdown's step and as the pause after its end.
constexpr int kClockMs = 200;

/// The stage's wave monsters, wave by wave in table order.
Array<Ref<entity::TollgateWaveMonster>> WaveMonsters(int32_t tollgate_id) {
  // Follows the wave table on the outside and the monster table inside, so the result keeps the
  // order of the waves. A monster that appears in several waves is listed once for each, and
  // callers remove duplicates themselves.
  Array<Ref<entity::TollgateWaveMonster>> monsters;
  for (const auto& wave : DB::TollgateWaveBaseList) {
    if (wave->tollgate_id != tollgate_id) continue;
    for (const auto& monster : DB::TollgateWaveMonsterList) {
      if (monster->wave_id == wave->id) monsters.push_back(monster);
    }
  }
  return monsters;
}

Ref<entity::TollgateBase> CampaignStage(int32_t tollgate_id) { return DB::TollgateBaseMap[tollgate_id]; }

// The advice and the entry both read this one team, so the heroes counted are those that would
// fight.
Ref<ZhenRongDetail> CampaignLineup() {
  return PluginMM::zhenrong->GetZhenrongByWanfa(ZhenrongUtils::ZHENRONG_ATTACK, WanFaDefs::WANFA_SORT_ID_TOLLGATE);
}

// No scene counts as not being at home.
bool InHome() {
  const auto& scene = PluginMM::scene->model->SceneBase;
  return scene && std::ranges::find(kHomeSorts, scene->scene_sort_id) != std::end(kHomeSorts);
}

}  // namespace

// The ids are stored and the clicks bound here; nothing about the stage is looked up until
// UpdateUI.
TollgateEnterPanel::TollgateEnterPanel(int32_t tollgate_id, int32_t active_id)
    : MyPanel2({.tree = "tollgate_enter_panel", .mode = ShowMode::Modal}),
      tollgate_id(tollgate_id),
      active_id(active_id) {
  _money_bar = AddChild<MoneyBarLogic>("money_bar");
  _money_bar->set_mask(static_cast<int32_t>(MoneyMask::Energy));
  ClickOn(CompId::BTN_EXIT, &TollgateEnterPanel::Leave);
  ClickOn("btn_enter", &TollgateEnterPanel::Enter);
  ClickOn("btn_sweep", &TollgateEnterPanel::Sweep);
  ClickOn("elements", &TollgateEnterPanel::ShowElementsTip);
  ClickOn("item1", &TollgateEnterPanel::ShowAdditionTip);
  // These handlers are chosen by the type of the data attached to the tapped node. UpdateRewards
  // attaches an EquipItem and UpdateEnemies a MonsterBase, so attaching another type would change
  // which tip opens.
  ClickOnData<entity::EquipItem>(
      [](const Ref<entity::EquipItem>& item) { PluginMM::package->ShowTip(item->equip_id); });
  ClickOnData<entity::EquipBase>([](const Ref<entity::EquipBase>& item) { PluginMM::package->ShowTip(item->id); });
  ClickOnData<entity::MonsterBase>([](const Ref<entity::MonsterBase>& monster) {
    PluginMM::fight->ShowFighterTipsPanel(fight::FightUtils::FighterFormat(monster));
  });
  // A character update redraws the rewards alone, leaving the room image and the countdown as they
  // are.
  RefreshOn(PluginMM::character->model->EventCharacterUpdate, &TollgateEnterPanel::HandleUpdateRewards);
}

void TollgateEnterPanel::UpdateElementsItem(const Weak<SceneObject>& go, const Elements& elements) {
  // The copy is sorted, not the argument, so the member that Enter later hands to the line-up
  // keeps its own order.
  Elements sorted = elements;
  // Higher kinds come first, so bosses lead. The pairs (3,1), (1,2), (4,1) put colour 1 in the
  // first slot at size 84, colours 3 and 4 after it at 56, and hide slots four and five. Colours
  // past the fifth slot are not shown.
  sorted.Sort([](const auto& a, const auto& b) { return a.second > b.second; });
  for (int slot = 1; slot <= kElementSlots; ++slot) {
    const Weak<SceneObject> item = mygui_ext::FindChild(go, Format("item_{0}", slot));
    if (slot > sorted.size()) {
      mygui_ext::SetActive(item, false);
      continue;
    }
    const auto& [color, kind] = sorted[slot - 1];
    mygui_ext::SetActive(item, true);
    mygui_ext::SetSprite(item, AtlasNameUtils::GetMonsterIcon(color));
    const float size = kind == kBoss ? kBossElement : kElement;
    item->rectTransform()->SetSizeDelta({size, size});
  }
}

// The line-up's fight button ends up here, possibly after this window has closed, so it uses
// nothing but the ids stored at construction.
void TollgateEnterPanel::HandleReturn(Ref<ZhenRongDetail> data) {
  PluginMM::tollgate->HandleCallback(std::move(data), tollgate_id, active_id);
}

// The town's music, stopped by UpdateUI, resumes only in a loaded town scene whose campaign map is
// not showing. In any other case this window leaves the sound alone.
void TollgateEnterPanel::OnHide() {
  RemoveRoom();
  const auto& scene = PluginMM::scene->model->SceneBase;
  const bool in_town = scene && scene->scene_sort_id == SceneDefs::SCENE_SORT_ID_NORMAL_MCITY;
  if (in_town && PluginMM::scene->IsSceneLoaded() && !PluginMM::mainCity->IsTollgatePanelVisable()) {
    PluginMM::mainCity->PlayMainCitySound();
  }
}

// Each run starts from nothing: the old room and the old colours are dropped before the new ones
// are gathered. Steps added here must bear being repeated while the window is open.
void TollgateEnterPanel::UpdateUI() {
  PluginMM::tollgate->OfferTrainingAgain();
  // ShowRoom overwrites the handle to the room, so the previous one must be destroyed before that
  // or it could no longer be reached.
  RemoveRoom();
  elements.clear();
  // An unknown stage ends the drawing here, before the parts below that rely on its row.
  const Ref<entity::TollgateBase> stage = DB::TollgateBaseMap.Find(tollgate_id);
  if (!stage) return;
  const auto chapter = DB::TollgateChapterBaseList.Find([&](const auto& row) { return row->id == stage->chapter_id; });
  SetText("stage_name/title", chapter ? TollgateUtils::StageTitle(chapter->title, stage->title) : stage->title);

  const Array<Ref<entity::TollgateWaveMonster>> monsters = WaveMonsters(tollgate_id);
  Array<Ref<entity::MonsterBase>> bosses;
  // An exception in the loop ends the gathering but not the drawing: the colours and bosses found
  // up to then are still used.
  try {
    for (const auto& wave_monster : monsters) {
      const auto monster = DB::MonsterBaseMap[wave_monster->monster_id];
      // Each colour is listed once. If colour 3 was met as (3,1) and a boss of colour 3 follows,
      // the pair is replaced by (3,2) at the end of the list. A common monster met after the boss
      // changes nothing.
      const int index = elements.FindIndex([&](const auto& pair) { return pair.first == monster->color_sort_id; });
      if (index < 0) {
        elements.push_back({monster->color_sort_id, monster->monster_sort_id});
      } else if (elements[index].second == 1 && monster->monster_sort_id == kBoss) {
        elements.RemoveAt(index);
        elements.push_back({monster->color_sort_id, kBoss});
      }
      // The same boss can stand in several waves, and it is shown once.
      if (monster->monster_sort_id == kBoss && !bosses.Any([&](const auto& boss) { return boss->id == monster->id; })) {
        bosses.push_back(monster);
      }
    }
  } catch (const std::exception& e) {
    Log::LogError(std::string("get monster list data error ") + e.what());
  }
  // UpdateEnemies reads bosses[0], so it must not be reached with an empty list. The rewards and
  // the other parts are left undrawn as well.
  if (bosses.empty()) {
    return Log::LogError(Format("tollgate {0} 展示怪物头像失败，没有boss怪物，csv表错误", tollgate_id));
  }
  UpdateEnemies(*stage, monsters, bosses);
  UpdateRewards();
  TollgateUtils::UpdateTollgateAchieve(FindChild("enemy/chengjiu_info"), tollgate_id, active_id);
  UpdateElementsItem(_elements, elements);
  UpdateSweep();
  // Once the advice has been shown, later redraws do not check for it again.
  if (!_advised) UpdateRestraintAdvice(*stage);
  UpdateAddition();
  SetActive("btn_tiaozhan", false);
  // The counterpart is in OnHide, which starts the music again when the town is what remains.
  PluginMM::mainCity->StopMainCitySound();
  // The guides look again at the window now drawn: the automatic fight's lesson waits for a won stage's entry.
  PluginMM::task_guide->RecvLateUpdate.Invoke();
}

// Needs at least one boss. Exactly one of the three groups is switched on: the first for a room
// stage, otherwise the one matching the number of bosses, at most three. Five bosses use
// "threeenemy" and show the first three.
void TollgateEnterPanel::UpdateEnemies(const entity::TollgateBase& stage,
                                       const Array<Ref<entity::TollgateWaveMonster>>& monsters,
                                       const Array<Ref<entity::MonsterBase>>& bosses) {
  static constexpr std::string_view kGroups[] = {"oneenemy", "twoenemy", "threeenemy"};
  const int shown = stage.show_type == kRoomShow ? 1 : std::min(bosses.size(), kShownBosses);
  for (int group = 0; group < kShownBosses; ++group) SetActive(Format("enemy/{0}", kGroups[group]), group + 1 == shown);
  if (stage.show_type == kRoomShow) {
    SetActive("enemy/oneenemy/img", false);
    Ref<entity::MonsterBase> boss = bosses[0];
    // Among several bosses the model is the first wave monster with parent_id 0, while the tip
    // button below still carries the first boss. If there is no such monster the error is logged
    // and the room stays without a model.
    if (bosses.size() != 1) {
      const auto first = monsters.Find([](const auto& monster) { return monster->parent_id == 0; });
      boss = first ? DB::MonsterBaseMap[first->monster_id] : nullptr;
      if (!boss) Log::LogError(Format("no boss monster with parent_id zero in tollgate {0}", tollgate_id));
    }
    mygui_ext::SetData(FindChild("enemy/oneenemy/btn_monster"), bosses[0]);
    ShowRoom(boss);
  } else if (shown == 1) {
    SetActive("enemy/oneenemy/img", true);
    SetActive("enemy/oneenemy/img_skel", false);
    TollgateUtils::UpdateEnterBoss(FindChild("enemy/oneenemy"), bosses[0]);
    mygui_ext::SetData(FindChild("enemy/oneenemy/btn_monster"), bosses[0]);
  } else {
    // Two bosses fill "enemy/twoenemy/enemy1" and "enemy2", with btn_monster1 and btn_monster2
    // carrying the data for the tips. Node numbers start at 1 and the list at 0.
    const std::string group = Format("enemy/{0}", kGroups[shown - 1]);
    for (int index = 0; index < shown; ++index) {
      TollgateUtils::UpdateEnterBoss(FindChild(Format("{0}/enemy{1}", group, index + 1)), bosses[index]);
      mygui_ext::SetData(FindChild(Format("{0}/btn_monster{1}", group, index + 1)), bosses[index]);
    }
  }
  // A stage that names no background keeps the picture already there.
  if (!stage.bg_res_id.empty()) SetRawImage("enemy/bg", stage.bg_res_id);
}

// The frame is switched on even for a null boss. Each later step returns quietly when its node is
// missing, since the rest of the window works without the model.
void TollgateEnterPanel::ShowRoom(const Ref<entity::MonsterBase>& boss) {
  SetActive("enemy/oneenemy/img_skel", true);
  if (!boss) return;
  const Weak<GuiRoomImage> room =
      GuiRoomImage::CreateGuiRoomImage("tollgate_room", FindChild<RawImage>("enemy/oneenemy/img_skel"));
  if (!room) return;
  // Stored before the remaining checks, so RemoveRoom can destroy the room even when no model gets
  // placed in it.
  _room_img = room;
  const Weak<SceneObject> room_obj = room->sceneObject()->ChildCount() > 0 ? room->sceneObject()->Child(0) : nullptr;
  if (!room_obj) return;
  // A child named after the model's res_id is its own place in the room; models without one share
  // the place "one".
  Weak<SceneObject> anchor = room_obj->Find(ToText(boss->res_id));
  if (!anchor) anchor = room_obj->Find("one");
  // A model that the download after the start-up has not brought yet stays out.
  if (anchor && CacheManager::IsCached(Format("role/{0}.ab", boss->res_id))) {
    GuiRoomImage_Obj::AddObjAppear(anchor, boss->res_id);
  }
}

// Called before each redraw and on hiding. A room already gone, or never made, is no problem, as
// the weak handle is tested first.
void TollgateEnterPanel::RemoveRoom() {
  if (_room_img) _room_img->sceneObject()->DestroyNow();
  _room_img = nullptr;
}

void TollgateEnterPanel::UpdateAddition() {
  const auto live = TollgateUtils::LiveStageAdditions();
  SetActive("addition_item", !live.empty());
  // With several bonuses live, the clock follows the first of them. It is also the one that
  // ShowAdditionTip describes.
  if (!live.empty()) StartTask("_UpdateTime", _UpdateTime(FindChild("addition_item/item1/Text"), *live[0]->end_time));
}

// Waits for the countdown to end and 200 ms more, then redraws the whole window. That redraw calls
// UpdateAddition, which starts the clock for the next live bonus or hides the item when none is
// left.
Routine TollgateEnterPanel::_UpdateTime(Weak<SceneObject> text, int32_t end_time) {
  co_yield Task::Call(Countdown::Run(text, end_time, {}, kClockMs));
  co_yield kClockMs;
  UpdateUI();
}

void TollgateEnterPanel::ShowAdditionTip() {
  // The list is read again at the tap, because the bonus drawn earlier may have ended since.
  const auto live = TollgateUtils::LiveStageAdditions();
  if (live.empty()) return;
  const Ref<PackReward::AwardAdditionList>& award = live[0];
  const int32_t item_id = award->equip_id.value_or(0);
  const Ref<entity::EquipBase> item = DB::EquipBaseDic.Find(item_id);
  // Both times are in seconds, unlike the millisecond clock used for animations elsewhere.
  const int64_t left = *award->end_time - TimeUtils::GetServerTimeSec();
  CommonTipPanel2::ShowTip(Lang::GetString("addition_award_tips", item ? item->title : "0", item ? item->intro : "0",
                                           LangUtils::GetTimeStr(left)),
                           _cur_sender->sceneObject());
}

// The stage is read without a check, so its id must be in the table. UpdateUI and
// HandleUpdateRewards both make sure of that before calling.
void TollgateEnterPanel::UpdateRewards() {
  const entity::TollgateBase& stage = *DB::TollgateBaseMap.Find(tollgate_id);
  const bool passed = PluginMM::tollgate->CheckTollgateFighted(tollgate_id);
  Array<Ref<entity::EquipItem>> rewards;
  const auto add = [&](int32_t id, int32_t count, bool first) {
    const auto& item = rewards.emplace_back(New<entity::EquipItem>());
    item->equip_id = id;
    item->stack_num = count;
    item->isfirst = first;
  };
  // First-time rewards are listed only until the stage is passed, with their real counts.
  if (!passed) {
    for (const Value& entry : stage.first_reward_equips_list) {
      // A malformed entry is logged and skipped, and the rewards after it are still shown.
      if (!ItemUtils::IsItemPair(entry)) {
        Log::LogError(Format("tollgate {0} first reward {1} is no item and count", tollgate_id, entry.ToString()));
        continue;
      }
      add(entry[0].To<int32_t>(), entry[1].To<int32_t>(), true);
    }
  }
  // Ordinary rewards are kept in a list of their own so that sorting them cannot move the
  // first-time rewards from the front.
  Array<Ref<entity::EquipItem>> ordinary;
  for (const Value& entry : stage.reward_equips_list) {
    if (!entry.IsList() || entry.AsList()->empty()) {
      Log::LogError(Format("tollgate {0} reward {1} names no item", tollgate_id, entry.ToString()));
      continue;
    }
    const auto& item = ordinary.emplace_back(New<entity::EquipItem>());
    item->equip_id = entry[0].To<int32_t>();
    // Only the item is taken from an ordinary entry. The count is set to 1 whatever else the entry
    // holds.
    item->stack_num = 1;
    item->isfirst = false;
  }
  ItemUtils::GetDropPacksItems(ordinary, stage.drop_packs, 0);
  // The sort comes after the drop packs have been given the list, so it also covers what they put
  // in.
  ordinary.Sort(&TollgateUtils::compEquip);
  for (const auto& item : ordinary) rewards.push_back(item);

  const std::string first_text = Lang::GetString(passed ? "tollgate_first_hasget" : "tollgate_first_enter");
  _rewards->UpdateItems(rewards, Unowned([first_text](Weak<SceneObject> cell, Ref<entity::EquipItem> item) {
    // The item attached here is what the EquipItem click handler receives.
    mygui_ext::SetData(cell, item);
    // Set for ordinary items too, which switches the tag off on their cells.
    mygui_ext::SetActive(mygui_ext::FindChild(cell, "Text"), item->isfirst);
    if (item->isfirst) mygui_ext::SetText(cell, "Text", first_text);
    TollgateUtils::UpdateEquipItemV2(mygui_ext::FindChild(cell, "itembox2x"), item);
    TollgateUtils::UpdateRate(cell, item);
  }));
}

void TollgateEnterPanel::UpdateSweep() {
  const bool passed = PluginMM::tollgate->CheckTollgateFighted(tollgate_id);
  // Sweeping needs both the open feature and a stage already passed. When either is missing the
  // tip is hidden along with the button.
  const bool shown = IsFuncOpen(OpenFuncDefs::ID_FAST_FIGHT) && passed;
  SetActive("btns/btn_sweep_group", shown);
  SetActive("btns/tips", shown);
  if (!shown) return;
  SetText("btns/tips",
          Lang::GetString("tollgate_enter_ticket_tip", PluginMM::package->model->GetItemNum(kSweepTicket)));
  const auto& info = PluginMM::tollgate->model->tollgote_info;
  // The icon marks a stage listed in revive_tollgates, the same test by which Sweep shows a notice
  // instead of starting.
  SetActive("btns/btn_sweep/icon", info && info->revive_tollgates && info->revive_tollgates->Contains(tollgate_id));
}

// Advises a change of heroes after a defeat. The last finished fight must have been lost on this
// very stage, and the stage must still be the player's current one, so reopening an older stage
// brings no advice.
void TollgateEnterPanel::UpdateRestraintAdvice(const entity::TollgateBase& stage) {
  const TollgateModel& campaign = *PluginMM::tollgate->model;
  const auto& finish = campaign.finish_info;
  if (!finish || finish->is_win || finish->tollgate_id != tollgate_id ||
      campaign.curInfo.cur_tollgate_id != tollgate_id) {
    return;
  }
  const Ref<ZhenRongDetail> lineup = CampaignLineup();
  if (!lineup || stage.parent_sort_id != 1 || stage.is_show_failtip != 1 || stage.tollgate_color == 0) return;
  const int restraint = FightControl::GetKezhiColor(stage.tollgate_color);
  int count = 0;
  for (const auto& position : lineup->heroList) {
    // Empty positions in the line-up are passed over.
    if (position->ch_hero && position->ch_hero->base_info()->color_sort_id == restraint) ++count;
  }
  // Four heroes of the stronger colour silence the advice, while three still get it. _advised
  // stays false on this way out, so a later redraw with another line-up may yet show it.
  if (count > kEnoughRestraint) return;
  // Once an opening: the advice is for the attempt just lost, not for every redraw.
  _advised = true;
  const auto colour = [](int color) { return Lang::GetString(Format("element_color_{0}", color)); };
  CommonMessagePanel::ShowOk(
      "", Lang::GetString("tollgate_enter_failtip", colour(stage.tollgate_color), colour(restraint)), {});
}

void TollgateEnterPanel::ShowElementsTip() {
  CommonTipPanel2::ShowTip(Lang::GetString("tollgate_enter_elements"), _elements);
}

// There are two ways into the fight. While the line-up feature is closed the entry is sent at once
// with the current team; after that the line-up opens and its fight button completes the entry.
void TollgateEnterPanel::Enter() {
  const Ref<ZhenRongDetail> lineup = CampaignLineup();
  if (!IsFuncOpen(OpenFuncDefs::ID_ZHENRONG)) {
    // The line-up's own id: the teams are sorted by colour, so a place in the list names another team.
    return PluginMM::tollgate->model->SendC2M_TOLLGATE_ENTRY_NEW(tollgate_id, lineup->id, active_id, false);
  }
  const Ref<entity::TollgateBase> stage = CampaignStage(tollgate_id);
  // Hands over the colours gathered by the last UpdateUI, bosses marked by their kind, in the
  // order they were gathered.
  const auto colours = New<TollgateElements>();
  colours->elements = elements;
  // The line-up keeps this window's answer alive: a tap may close the window while the line-up opens over it, and the
  // line-up's fight button must still enter the stage.
  ZhenrongHooks fight = TollgateUtils::StageFight(
      lineup->id, tollgate_id, stage->vit,
      [self = Ref<TollgateEnterPanel>(this)](const Ref<ZhenRongDetail>& data) { self->HandleReturn(data); });
  fight.param = colours;
  PluginMM::zhenrong->ShowMain(std::move(fight));
}

// Checks the pass again by itself, although UpdateSweep hides the button for stages not passed.
void TollgateEnterPanel::Sweep() {
  if (!PluginMM::tollgate->CheckTollgateFighted(tollgate_id)) {
    return Log::LogError(Format("tollgate {0} not passed", tollgate_id));
  }
  const auto& info = PluginMM::tollgate->model->tollgote_info;
  // A stage in this list gets an explanation and the sweep window does not open.
  if (info && info->revive_tollgates && info->revive_tollgates->Contains(tollgate_id)) {
    CommonMessagePanel::ShowOk("", Lang::GetString("tollgate_sweep_notice"), {});
    return;
  }
  TollgateAutoFightPanel::ShowPanel(tollgate_id);
}

// The exit button and the back key both come here, so they cannot drift apart. Over the home
// scenes the window just hides; elsewhere there is nothing to return to beneath it, and the scene
// is left.
void TollgateEnterPanel::Leave() {
  if (InHome()) {
    PlayHide();
  } else {
    PluginMM::scene->LeaveCurrentScene();
  }
}

bool TollgateEnterPanel::OnPressBack() {
  Leave();
  // Reports the key as handled in both cases.
  return true;
}

void TollgateEnterPanel::HandleUpdateRewards() {
  // A character update can arrive while the window holds an id that is not in the table, and
  // UpdateRewards would dereference the missing row.
  if (DB::TollgateBaseMap.Find(tollgate_id)) UpdateRewards();
}

}  // namespace dravik

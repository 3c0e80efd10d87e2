/*
 * Prepares a duel and starts it. Showing the panel draws both sides with the entrance effect,
 * while news of the line-ups or the player redraws them without it. Each redraw puts
 * `_cur_zhenrong` back to the campaign's stored team; a tab or a swipe then changes it inside this
 * panel only, and `Enter` takes that team into the battle. The editor's action instead asks for
 * another team to be stored. `_teams`, the strip and the tabs share one order, so an index into
 * one serves for all three.
 */
#include "features/campaign/panels/tollgate_pvp_enter_panel.h"

#include "battle/control/fight_control.h"
#include "battle/fighter/fight_utils.h"
#include "core/log/log.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "core/scene/scene_model.h"
#include "data/db/tables/campaign/battle.h"
#include "data/db/tables/campaign/tollgate.h"
#include "data/defs/common_defs.h"
#include "data/entity/battle.h"
#include "data/entity/character.h"
#include "data/entity/tollgate.h"
#include "features/campaign/map/tollgate_map_panel.h"
#include "features/campaign/tollgate_control.h"
#include "features/campaign/tollgate_utils.h"
#include "features/hero/roster/hero_control.h"
#include "features/hero/utils/hero_cards.h"
#include "features/lineup/zhenrong_control.h"
#include "features/lineup/zhenrong_messages.h"
#include "features/lineup/zhenrong_utils.h"
#include "features/main_city/main_city_control.h"
#include "features/role/character_control.h"
#include "features/shop/shop_utils.h"
#include "resource/lang/lang.h"
#include "resource/managers/effects/partical_manager.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/widgets/controls/toggle.h"
#include "ui/widgets/list/list.h"
#include "ui/widgets/scroll/scroll_rect.h"

namespace dravik {
namespace {

using namespace ZhenrongUtils;

constexpr int32_t kCampaign = WanFaDefs::WANFA_SORT_ID_TOLLGATE;
constexpr int32_t kVersusEffect = 404073;
// The one stage whose enemy entries have their "quality" node hidden.
constexpr int32_t kNoQualityStage = 101100;
// Counted from zero, so 2 is the third monster.
constexpr int kLeader = 2;
// Places in a team entry; its nodes count from 1, `teamitem_item_1` to `teamitem_item_5`.
constexpr int kPositions = 5;

Ref<ZhenRongDetail> CampaignTeam() { return PluginMM::zhenrong->GetZhenrongByWanfa(ZHENRONG_ATTACK, kCampaign); }

/// The stage's wave monster rows, wave by wave in table order, a monster once for each of its places.
Array<Ref<entity::TollgateWaveMonster>> DuelWaveMonsters(int32_t tollgate_id) {
  Array<Ref<entity::TollgateWaveMonster>> monsters;
  // The outer loop keeps the waves in table order. If the stage has waves 10 and 11, with A and B
  // in the first and A in the second, the result is A, B, A.
  for (const auto& wave : DB::TollgateWaveBaseList) {
    if (wave->tollgate_id != tollgate_id) continue;
    for (const auto& monster : DB::TollgateWaveMonsterList) {
      if (monster->wave_id == wave->id) monsters.push_back(monster);
    }
  }
  return monsters;
}

/// The stage's wave monsters as `DuelWaveMonsters` orders them; one that the tables lack is left out with a line.
Array<Ref<entity::MonsterBase>> Monsters(int32_t tollgate_id) {
  Array<Ref<entity::MonsterBase>> monsters;
  for (const auto& monster : DuelWaveMonsters(tollgate_id)) {
    // A skipped row moves the later monsters up one place, so an index into this list may differ
    // from one into `DuelWaveMonsters`. That is why `DuelLeader` doesn't count here.
    if (DB::MonsterBaseMap.HasKey(monster->monster_id)) {
      monsters.push_back(DB::MonsterBaseMap[monster->monster_id]);
    } else {
      Log::LogError(Format("tollgate {0} wave {1} monster {2} not in MonsterBase", tollgate_id, monster->wave_id,
                           monster->monster_id));
    }
  }
  return monsters;
}

/// The enemy leader: the third wave monster, counted before any look-up as the versus screen counts it (the last of a
/// stage with fewer); none when the stage has no monster or the tables lack the leader.
Ref<entity::MonsterBase> DuelLeader(int32_t tollgate_id) {
  const Array<Ref<entity::TollgateWaveMonster>> monsters = DuelWaveMonsters(tollgate_id);
  if (monsters.empty()) return nullptr;
  // With five monsters this takes index min(2, 4) = 2; with two it takes min(2, 1) = 1, the last.
  // The empty case has to be gone by now, as it would give index -1.
  const int32_t id = monsters[std::min<int>(kLeader, monsters.size() - 1)]->monster_id;
  return DB::MonsterBaseMap.HasKey(id) ? DB::MonsterBaseMap[id] : nullptr;
}

}  // namespace

TollgatePVPEnterPanel::TollgatePVPEnterPanel(int32_t tollgate_id)
    : MyPanel2({.tree = "tollgate_pvp_enter", .mode = ShowMode::Modal}), tollgate_id(tollgate_id) {
  const Ref<ZhenrongModel>& lineups = PluginMM::zhenrong->model;
  // The player's news matters here as well as the line-ups': the nick, the head and the energy
  // shown all come from the character.
  RefreshOn(lineups->OnZhenrongUpdate, &TollgatePVPEnterPanel::UpdateZhenrong);
  RefreshOn(lineups->OnWanfaZhenrongUpdate, &TollgatePVPEnterPanel::UpdateZhenrong);
  RefreshOn(PluginMM::character->model->EventCharacterUpdate, &TollgatePVPEnterPanel::UpdateZhenrong);
  ClickOn("btn_replace", &TollgatePVPEnterPanel::ReplaceTeam);
  ClickOn("btn_enter", &TollgatePVPEnterPanel::Enter);
  ClickOnData<ZhenRongHeroInfo>(&ZhenrongUtils::ShowPlacedHero);
  // The row arrives from the clicked entry, where `UpdateMonsterItem` stored it.
  ClickOnData<entity::MonsterBase>([](const Ref<entity::MonsterBase>& monster) {
    PluginMM::fight->ShowFighterTipsPanel(fight::FightUtils::FighterFormat(monster));
  });
}

void TollgatePVPEnterPanel::OnShow() { PluginMM::mainCity->StopMainCitySound(); }

// The drawing of the showing comes with the entrance effect; the line-ups' and the player's news redraw it without.
void TollgatePVPEnterPanel::OnRefresh() { UpdateUI(true); }

// The town's music comes back only in the normal main city scene and with the campaign map not on
// screen; in any other case it stays as it is.
void TollgatePVPEnterPanel::OnHide() {
  const auto& map = PluginMM::mainCity->tollgate_map_panel();
  const bool map_shown = map && map->sceneObject() && map->sceneObject()->IsActiveInHierarchy();
  const auto& scene = PluginMM::scene->model->SceneBase;
  if (!map_shown && scene && scene->scene_sort_id == SceneDefs::SCENE_SORT_ID_NORMAL_MCITY)
    PluginMM::mainCity->PlayMainCitySound();
}

void TollgatePVPEnterPanel::UpdateZhenrong() { UpdateUI(false); }

void TollgatePVPEnterPanel::UpdateUI(bool effect) {
  const Ref<ZhenRongDetail> attack = CampaignTeam();
  // Without a campaign team nothing is drawn, the enemy side included, since `UpdateEnemy` comes
  // last.
  if (!attack) return Log::LogError("tollgate zhenrong not exist");
  SetActive("content/self", true);
  SetActive("content/other", true);
  _cur_zhenrong = attack;
  const auto& character = PluginMM::character->model->Character;
  if (character) {
    SetText("content/self/topinfo/player_name", character->nick);
    SetRawImage("content/self/topinfo/player_head/icon", AtlasNameUtils::GetRoleHeadPic(character->head_id));
  }
  _teams = PluginMM::zhenrong->model->zhenrongData->GetNormalZhenronglist();
  _team_list->UpdateItems(_teams, {this, &TollgatePVPEnterPanel::UpdateTeamItem});
  // Compared by id, so the campaign's team needn't be the same object as its entry in the list.
  // When it isn't listed, `chosen` stays -1: no tab is lit, and the strip and the power stay as
  // they were.
  const int chosen = _teams.FindIndex([&](const Ref<ZhenRongDetail>& team) { return team->id == attack->id; });
  if (chosen >= 0) ShowPower(UpdateZhenrongFight(_teams[chosen]));
  _select_tab->UpdateItems(_teams, [](Weak<SceneObject> tab, Ref<ZhenRongDetail> team) {
    // `OnChange` reads the team back from the tab.
    mygui_ext::SetData(tab, team);
    // Colour 3 gives `arena/pic_arrtri3`, and `arena/pic_arrtri3_on` for the second icon; colour 0
    // uses the general picture.
    const std::string icon = team->color != 0 ? Format("arena/pic_arrtri{0}", team->color) : "arena/pic_zhenrong_all";
    mygui_ext::SetSprite(tab, "icon1", icon);
    mygui_ext::SetSprite(tab, "icon2", icon + "_on");
  });
  for (int index = 0; index < _teams.size(); ++index) {
    if (const Weak<Toggle> tab = _select_tab->GetItem(index)->GetComponent<Toggle>()) tab->set_isOn(index == chosen);
  }
  if (chosen >= 0) {
    if (const Weak<ScrollRect> strip = FindChild<ScrollRect>("content/self/teamcontent", false, false)) {
      // The strip jumps to the team here; only a tab or a swipe animates it.
      strip->MoveToTarget(_team_list->GetItem(chosen), true, false);
    }
  }
  UpdateEnemy(effect);
}

void TollgatePVPEnterPanel::UpdateEnemy(bool effect) {
  // A stage missing from the table leaves the enemy side as it was.
  if (!DB::TollgateBaseMap.HasKey(tollgate_id)) return;
  const auto& stage = DB::TollgateBaseMap[tollgate_id];
  const Array<Ref<entity::MonsterBase>> monsters = Monsters(tollgate_id);
  // Without a leader the stage's own title and the plain head stand for the enemy, as on the versus screen.
  const Ref<entity::MonsterBase> leader = DuelLeader(tollgate_id);
  SetRawImage("content/other/topinfo/player_head/icon",
              leader ? AtlasNameUtils::GetMonsterHeadIcon(leader->res_id) : "head_11101");
  SetText("content/other/topinfo/power/Text", stage->fight_capacity);
  SetText("content/other/topinfo/player_name", leader ? leader->title : stage->title);
  FindChild<List>("content/other/teamcontent/teamlist")
      ->UpdateItems(monsters, {this, [this](Weak<SceneObject> go, Ref<entity::MonsterBase> monster) {
    UpdateMonsterItem(go, monster);
    // Has to follow `UpdateMonsterItem`, which fills the entry, so that the hiding has the last
    // word.
    if (tollgate_id == kNoQualityStage) mygui_ext::SetActive(go, "quality", false);
  }});
  const auto chapter = DB::TollgateChapterBaseList.Find([&](const auto& row) { return row->id == stage->chapter_id; });
  SetText("bg/Text", TollgateUtils::StageTitle(chapter ? chapter->title : "", stage->title));
  const auto& character = PluginMM::character->model->Character;
  if (character) SetText("btnlist/ticket/text", Format("#577{0}/{1}", character->vit, character->max_vit));
  SetText("btnlist/btn_enter/price", Format("#577{0}", stage->vit));
  if (effect) BaseMM::partical->PlayLoopEffect(kVersusEffect, FindChild("content")->transform());
}

void TollgatePVPEnterPanel::UpdateTeamItem(Weak<SceneObject> go, Ref<ZhenRongDetail> info) {
  mygui_ext::SetData(go, info);
  // The name is more than a label: `OnDrag` and `OnEndDrag` accept only ids that begin with
  // "teamitem".
  go->name = Format("teamitem{0}", _teams.IndexOf(info));
  for (int position = 1; position <= kPositions; ++position) {
    const Weak<SceneObject> slot = mygui_ext::FindChild(go, Format("teamitem_item_{0}", position));
    // Places count from 1 and `heroList` from 0, so place 3 reads `heroList[2]`. In a team of
    // three, places 4 and 5 are drawn as empty.
    if (position <= info->heroList.size()) {
      const Ref<ZhenRongHeroInfo>& record = info->heroList[position - 1];
      TollgateUtils::UpdateTollgateHeroBox(slot, record, 0);
      if (record->ch_hero) {
        HeroUtils::updateTupoLevelBox(mygui_ext::FindChild(slot, "tupolevelbox", false, false), record->ch_hero);
      }
    } else {
      // Everything in the slot goes off first and the "add" picture then comes back; in the other
      // order it would be hidden too.
      mygui_ext::SetChildsActive(slot, false);
      mygui_ext::SetActive(slot, "add", true, false);
      mygui_ext::SetSprite(slot, "add", AtlasNameUtils::GetMonsterBg(1));
    }
  }
}

void TollgatePVPEnterPanel::UpdateMonsterItem(Weak<SceneObject> go, Ref<entity::MonsterBase> monster) {
  mygui_ext::SetData(go, monster);
  if (monster->quality == 0) Log::LogError("怪物的品阶为0，csv表错误不能正确显示界面");
  TollgateUtils::UpdateMonster(go, monster);
  mygui_ext::SetActive(go, "tupolevelbox", false, false);
}

// A power below 1 hides the whole line and leaves the old text in it, so no zero is shown.
void TollgatePVPEnterPanel::ShowPower(int32_t power) {
  SetActive("content/self/topinfo/power", power >= 1);
  if (power >= 1) SetText("content/self/topinfo/power/Text", power);
}

void TollgatePVPEnterPanel::Choose(int index, bool animate) {
  // Also absorbs the -1 that `OnEndDrag` passes on after a short swipe when the chosen team isn't
  // in the list.
  if (index < 0 || index >= _teams.size()) return;
  if (const Weak<ScrollRect> strip = FindChild<ScrollRect>("content/self/teamcontent", false, false)) {
    strip->MoveToTarget(_team_list->GetItem(index), true, animate);
  }
  for (int tab = 0; tab < _select_tab->ItemCount(); ++tab) {
    if (const Weak<Toggle> toggle = _select_tab->GetItem(tab)->GetComponent<Toggle>()) toggle->set_isOn(tab == index);
  }
  _cur_zhenrong = _teams[index];
  ShowPower(UpdateZhenrongFight(_cur_zhenrong));
}

void TollgatePVPEnterPanel::OnChange(const std::string& id) {
  if (!_select_tab || !_cur_event_data || !_cur_event_data->item) return;
  const Ref<ZhenRongDetail> team = mygui_ext::FindData<ZhenRongDetail>(_cur_event_data->item->sceneObject());
  const Weak<Toggle> toggle = _cur_event_data->item->sceneObject()->GetComponent<Toggle>();
  // Only a tab that is now on counts; one going off must not take the choice back to its own team.
  if (!team || (toggle && !toggle->isOn())) return;
  _cur_zhenrong = team;
  if (const Weak<ScrollRect> strip = FindChild<ScrollRect>("content/self/teamcontent", false, false)) {
    strip->MoveToTarget(_team_list->GetItem(_teams.IndexOf(team)), true, true);
  }
  // The stored power, as the tab tells it.
  SetActive("content/self/topinfo/power", team->fight_capacity != 0);
  if (team->fight_capacity != 0) SetText("content/self/topinfo/power/Text", team->fight_capacity);
}

// Moves the strip sideways with the finger and keeps its height. The choice changes only in
// `OnEndDrag`.
void TollgatePVPEnterPanel::OnDrag(const std::string& id) {
  if (!id.starts_with("teamitem") || !_cur_event_data || !_cur_event_data->drag_data) return;
  const Weak<RectTransform> strip = _team_list->sceneObject()->rectTransform();
  Vector2 position = strip->AnchoredPosition();
  position.x += _cur_event_data->drag_data->delta.x;
  strip->SetAnchoredPosition(position);
}

void TollgatePVPEnterPanel::OnEndDrag(const std::string& id) {
  if (!id.starts_with("teamitem") || !_cur_event_data || !_cur_event_data->drag_data) return;
  const int index = _teams.IndexOf(_cur_zhenrong);
  const Weak<SceneObject> item = _team_list->GetItem(std::max(index, 0));
  // Without an entry to measure, a width of 1 makes nearly any movement count as a swipe.
  const float width = item ? item->rectTransform()->Size().x : 1;
  const float distance = _cur_event_data->drag_data->cur_pos.x - _cur_event_data->drag_data->start_pos.x;
  int next = index;
  // A third of an entry's width is needed to change teams. At a width of 600, a swipe of 250 to
  // the right goes to the previous team and one of 250 to the left to the next, while 150 keeps
  // the current one. The max and min hold the result inside the list at either end.
  if (std::abs(distance) >= width / 3)
    next = distance > 0 ? std::max(index - 1, 0) : std::min(index + 1, _teams.size() - 1);
  // Past the first or last team the strip goes back to the chosen one.
  Choose(next, true);
}

// Opens the editor on the campaign's stored team, not on the one chosen by tab or swipe; an id of
// 0 stands for no team.
void TollgatePVPEnterPanel::ReplaceTeam() {
  const Ref<ZhenRongDetail> team = CampaignTeam();
  PluginMM::zhenrong->ShowMain({
      .SelectTeamId = team ? team->id : 0,
      .Wanfaid = kCampaign,
      .tollgateid = tollgate_id,
      .Btn1_text = Lang::GetString("tollgate_pvp_confirm"),
      .Btn1_callback = {this, &TollgatePVPEnterPanel::HandleEnter},
  });
}

void TollgatePVPEnterPanel::Enter() {
  const auto& character = PluginMM::character->model->Character;
  if (!DB::TollgateBaseMap.HasKey(tollgate_id)) {
    return Log::LogError(Format("tollgate {0} not in TollgateBase", tollgate_id));
  }
  const auto& stage = DB::TollgateBaseMap[tollgate_id];
  if (!_cur_zhenrong) return;
  // Energy equal to the price is enough: 5 against a price of 5 goes on, 4 opens the purchase
  // panel instead of the battle. While the character isn't there, this check is passed over.
  if (character && character->vit < stage->vit) return ShopUtils::ShowBuyVitEnterPanel();
  // The team goes along explicitly, since the chosen one may differ from the campaign's stored
  // team.
  PluginMM::tollgate->model->EnterDuel(tollgate_id, _cur_zhenrong, Monsters(tollgate_id));
}

void TollgatePVPEnterPanel::HandleEnter(const Ref<ZhenRongDetail>& data) {
  const Ref<ZhenRongDetail> team = CampaignTeam();
  // The team is already the stored one, so there is nothing to send and a redraw is enough. For
  // another team only the request goes out here; the redraw is left to the line-up events the
  // constructor subscribes to. A null `data` does nothing.
  if (team && data && team->id == data->id) return UpdateUI(false);
  if (data) PluginMM::zhenrong->model->SendSetAttack(data->id, kCampaign);
}

}  // namespace dravik

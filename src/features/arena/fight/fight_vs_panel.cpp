/*
 * Sets a defence line-up against one of the player's own normal line-ups and starts a test battle
 * between them. Each drawing fills `_teams` and builds both the tabs and the strip of cards from
 * it, so that an index means the same line-up in each. `_cur_zhenrong` is the choice they share: a
 * tab change or an ended swipe sets it, then the power figure follows, and the fight button reads
 * it. The swipe arithmetic and the lighting of tabs are left to LineupCarousel.
 */
#include "features/arena/fight/fight_vs_panel.h"

#include "battle/replay/pvp_simulate_control.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/defs/common_defs.h"
#include "data/entity/character.h"
#include "features/arena/arena_control.h"
#include "features/arena/arena_messages.h"
#include "features/arena/fight/lineup_carousel.h"
#include "features/campaign/tollgate_utils.h"
#include "features/gang/gang_control.h"
#include "features/gang/gang_messages.h"
#include "features/gang/gang_model.h"
#include "features/hero/roster/hero_info.h"
#include "features/hero/utils/hero_cards.h"
#include "features/lineup/zhenrong_control.h"
#include "features/lineup/zhenrong_info.h"
#include "features/lineup/zhenrong_model.h"
#include "features/lineup/zhenrong_utils.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "resource/lang/lang.h"
#include "resource/managers/effects/partical_manager.h"
#include "ui/common/money/money_bar_logic.h"
#include "ui/common/notice_control.h"
#include "ui/common/prefab_utils.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/widgets/controls/toggle.h"
#include "ui/widgets/list/list.h"
#include "ui/widgets/scroll/scroll_rect.h"

namespace dravik {
namespace {

constexpr int32_t kFightMoneyMask = 3;  // Gold and silver.
constexpr int32_t kFightVersusEffect = 404073;
// Both the number of hero slots drawn on a card and the number of heroes that a line-up needs
// before it may fight.
constexpr int kFightPositions = 5;
// The scroll view around the strip; the list of cards is its child `teamlist`.
constexpr std::string_view kStripView = "state_vs/self/teamcontent";

}  // namespace

// Inside the body the name `defence_detail` means the parameter, which has already been moved
// from, so code added here must read `this->defence_detail` instead.
FightVsPanel::FightVsPanel(Ref<ZhenRongDetail> defence_detail, int32_t wanfa_id)
    : MyPanel2({.tree = "fight_vs_panel", .mode = ShowMode::Modal}),
      wanfa_id(wanfa_id),
      defence_detail(std::move(defence_detail)) {
  _money_bar = AddChild<MoneyBarLogic>("money_bar");
  _money_bar->set_mask(kFightMoneyMask);
  ClickOn("btn_fight", &FightVsPanel::Fight);
}

Ref<FightVsPanel> FightVsPanel::ShowVsPanel(const Ref<ZhenRongDetail>& defence_detail, int32_t wanfa_id) {
  return ShowNew<FightVsPanel>(defence_detail, wanfa_id);
}

// No event redraws it: the versus motion comes with the drawing that follows the showing. UpdateVsZhenrong redraws it
// without the motion, though no screen asks for that.
void FightVsPanel::OnRefresh() {
  UpdateArenaVs(true);
  // Modes other than these two leave the caption as it stands.
  if (wanfa_id == WanFaDefs::WANFA_SORT_ID_ARENA_DEFENCE) {
    SetText("state_vs/other/Text", Lang::GetString("commonplayer_wanfa_title2"));
  } else if (wanfa_id == WanFaDefs::WANFA_SORT_ID_CHAMPION_SHIP_DEFENCE) {
    SetText("state_vs/other/Text", Lang::GetString("commonplayer_wanfa_title3"));
  }
}

void FightVsPanel::UpdateArenaVs(bool need_anim) {
  // A hidden panel draws nothing, so `_teams` and the chosen attacker also keep their former
  // values.
  if (!LocalVisible()) return;
  SetActive("state_vs", true);
  _teams = PluginMM::zhenrong->model->zhenrongData->GetNormalZhenronglist();
  // Whatever the edited mode, the arena's attack line-up attacks first.
  _cur_zhenrong =
      PluginMM::zhenrong->GetZhenrongByWanfa(ZhenrongUtils::ZHENRONG_ATTACK, WanFaDefs::WANFA_SORT_ID_ARENA);
  // Matched by id, so that a separate object for the same line-up is still found. With no attack
  // line-up, or one that is not among the normal ones, this is -1: no tab is then lit and the
  // strip is not moved.
  const int current = _cur_zhenrong ? _teams.FindIndex([&](const auto& t) { return t->id == _cur_zhenrong->id; }) : -1;
  LineupCarousel::FillTabs(_tabs.get(), _teams, current);

  const Weak<SceneObject> top = _top;
  if (PluginMM::gang->HasGang()) {
    mygui_ext::SetTextAndActive(top, "gang_name", PluginMM::gang->model->gang_info->gang_info->title.value_or(""));
  } else {
    mygui_ext::SetActive(top, "gang_name", false);
  }
  if (const auto& role = PluginMM::character->model->Character) {
    PrefabUtils::UpdateRoleHead(mygui_ext::FindChild(top, "player_head"), *role);
    mygui_ext::SetText(top, "player_name", role->nick);
  }
  UpdatePower();
  // The points stay blank until the arena's information has arrived.
  const auto& arena = PluginMM::arena->model->arena_info;
  mygui_ext::SetText(top, "arena_points/text_points", arena && arena->arena ? ToText(*arena->arena->score) : "");

  // The cards have to exist before the strip can be moved to one of them, hence this order.
  _strip.get()->UpdateItems(_teams, {this, &FightVsPanel::UpdateZhenrong});
  MoveStrip(current, false);
  if (defence_detail) {
    FindChild<List>("state_vs/other/teamcontent/teamlist")
        ->UpdateItems(defence_detail->heroList, {this, &FightVsPanel::UpdateHeroList});
  }
  if (need_anim) {
    PlayAnim("state_vs");
    const Weak<SceneObject> effect = FindChild("state_vs/effect");
    // The effect loops, so the earlier one is cleared before it is played again; otherwise
    // repeated drawings could pile up effects on the same node.
    BaseMM::partical->ClearEffect(effect->transform());
    BaseMM::partical->PlayLoopEffect(kFightVersusEffect, effect->transform());
  }
}

// A capacity of 0 hides the whole power block, and so does having no attacker at all.
void FightVsPanel::UpdatePower() {
  const int32_t power = _cur_zhenrong ? _cur_zhenrong->fight_capacity : 0;
  mygui_ext::SetActive(_top.get(), "power", power != 0);
  if (power != 0) mygui_ext::SetText(_top.get(), "power/Text", power);
}

// Binds a card to its line-up for the drag handlers. OnEndDrag knows a card by the name prefix set
// here and takes the line-up from the data set here, so the two must change together; the third
// card is named `item teamitem2`.
void FightVsPanel::UpdateZhenrong(Weak<SceneObject> item, Ref<ZhenRongDetail> data) {
  mygui_ext::SetData(item, data);
  item->name = Format("item teamitem{0}", _teams.IndexOf(data));
  for (int position = 0; position < kFightPositions; ++position) {
    const Weak<SceneObject> slot = mygui_ext::FindChild(item, Format("heroitem{0}", position));
    // Slots beyond the line-up's places are hidden: with three places, `heroitem0` to `heroitem2`
    // show and the last two do not. The check after it keeps the index below within the list.
    slot->SetActive(position < data->heroList.size());
    if (position >= data->heroList.size()) continue;
    const Ref<ZhenRongHeroInfo>& place = data->heroList[position];
    mygui_ext::SetData(slot, place);
    TollgateUtils::UpdateTollgateHero(slot, place, data->color);
    // A place can be without a hero, and then has no level box to fill.
    if (place->ch_hero) HeroUtils::updateTupoLevelBox(mygui_ext::FindChild(slot, "tupolevelbox"), place->ch_hero);
  }
}

void FightVsPanel::UpdateHeroList(Weak<SceneObject> item, Ref<ZhenRongHeroInfo> data) {
  mygui_ext::SetData(item, data);
  TollgateUtils::UpdateTollgateHero(item, data, _cur_zhenrong ? _cur_zhenrong->color : 0);
  if (data->ch_hero) HeroUtils::updateTupoLevelBox(mygui_ext::FindChild(item, "tupolevelbox"), data->ch_hero);
}

// An index outside `_teams` is ignored, which covers both the -1 of a failed lookup and an empty
// list.
void FightVsPanel::MoveStrip(int index, bool animate) {
  if (index < 0 || index >= _teams.size()) return;
  FindChild<ScrollRect>(kStripView)->MoveToTarget(_strip.get()->GetItem(index), true, animate);
}

void FightVsPanel::UpdateZhenrongChange() {
  // The tabs carry the line-ups that FillTabs bound to them, so the selected tab's data is the new
  // attacker itself. Without such data the former attacker stays.
  const Ref<ZhenRongDetail> team = _tabs.get()->GetFirstSelectedData().As<ZhenRongDetail>();
  if (!team) return;
  _cur_zhenrong = team;
  MoveStrip(_teams.IndexOf(team), true);
  UpdatePower();
}

// Serves two groups of toggles: the tabs choose the attacker, while `content` only repaints its
// rows and scrolls to the selected one.
void FightVsPanel::OnChange(const std::string& id) {
  if (id == "zhenrong_selecttab") return UpdateZhenrongChange();
  if (id != "content") return;
  const Weak<SceneObject> content = FindChild("state_select/content");
  for (const Ref<SceneObject>& row : content->Children()) {
    const Weak<Toggle> toggle = row->GetComponent<Toggle>();
    if (!toggle) continue;
    if (toggle->isOn()) {
      // The selected row loses its plain background, and each other row gets it back if it was
      // hidden.
      mygui_ext::SetActive(row, "bg", false, false);
    } else if (const Weak<SceneObject> bg = mygui_ext::FindChild(row, "bg", false, false); bg && !bg->IsActiveSelf()) {
      bg->SetActive(true);
    }
  }
  FindChild<List>("state_select/content")->MoveToFirstSelectedItem(true, true);
}

// The id is not looked at: whatever control reports the drag, the strip follows it.
void FightVsPanel::OnDrag(const std::string& /*id*/) {
  LineupCarousel::DragStrip(_strip->sceneObject(), _cur_event_data);
}

void FightVsPanel::OnEndDrag(const std::string& id) {
  // Drags that end anywhere but on a card choose nothing.
  if (!id.starts_with("item teamitem")) return;
  const Optional<LineupCarousel::Swipe> swipe =
      LineupCarousel::SwipeOf(_strip.get(), _teams, SenderData<ZhenRongDetail>(), _cur_event_data);
  if (!swipe) return;
  // A short drag lands on the card it was made on, and that card's line-up becomes the attacker
  // even if another was chosen before.
  const int chosen = swipe->to;
  // Unlike the arena's versus page, which snaps a swipe past the first or last line-up back, this strip starts no
  // scroll then and stays where the drag left it.
  if (!swipe->past_end) MoveStrip(chosen, true);
  // The tab is lit to match, so that tabs, strip and power all show the same line-up whichever way
  // it was chosen.
  LineupCarousel::LightTab(_tabs.get(), chosen);
  _cur_zhenrong = _teams[chosen];
  UpdatePower();
}

void FightVsPanel::Fight() {
  if (!_cur_zhenrong) return;
  // A place counts only if it holds a hero with an id above 0. Four heroes and one empty place
  // give 4, which is below 5, so the player gets a tip and no battle is requested. Only the
  // attacker is counted.
  const int heroes = static_cast<int>(std::ranges::count_if(
      *_cur_zhenrong->heroList, [](const auto& place) { return place->ch_hero && place->ch_hero->heroid() > 0; }));
  if (heroes < kFightPositions) return BaseMM::notice->ShowTip(Lang::GetString("arena_vs_fightvs"));
  // The test battle is of the defender's mode, which the server judges.
  PluginMM::pvp_test->model->TestPVP(_cur_zhenrong->id, defence_detail->id, defence_detail->sort_id);
}

}  // namespace dravik

/*
 * Presents one finished expedition from the message stored in Result, which must be set through
 * OpenWith before the panel is drawn, since the handlers read it. OnRefresh fills in the rewards,
 * the heroes and the like button from it. A like is sent to the model and shown as given when the
 * model's event comes back, while confirming requests the reward and closes the panel.
 */
#include "features/island/island_expore_result_panel.h"

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/heroes/equip.h"
#include "data/defs/city_defs.h"
#include "data/entity/item.h"
#include "features/bag/item_utils.h"
#include "features/campaign/tollgate_utils.h"
#include "features/hero/hero_model.h"
#include "features/hero/roster/hero_control.h"
#include "features/hero/utils/hero_cards.h"
#include "features/island/island_explore_control.h"
#include "features/island/island_messages.h"
#include "resource/lang/lang.h"
#include "resource/managers/effects/partical_manager.h"
#include "ui/widgets/list/list.h"

namespace dravik {

using namespace PackIslandExplore;
using namespace IslandExploreDefs;

namespace {

constexpr int32_t kLikeGlow = 404297;
// The fourth place is the lent hero's, so this number also tells whether there was help at all.
constexpr int kResultPlaces = 4;

const Ref<IslandExploreModel>& ResultIsland() { return PluginMM::island->model; }

}  // namespace

IslandExporeResultPanel::IslandExporeResultPanel()
    : MyPanel2({.tree = "gang_expedition_result", .background = BackgroundMode::SolidColor}) {
  ClickOn("btn_zan", &IslandExporeResultPanel::Like);
  ClickOn("btn_ok", &IslandExporeResultPanel::Collect);
  RefreshOn(ResultIsland()->EventLikeUpdate, &IslandExporeResultPanel::OnLike);
}

void IslandExporeResultPanel::OnHide() {
  // The glow belongs to the result just shown. Clearing the reference also lets OnLike start a new
  // one for a later result.
  if (_effect) BaseMM::partical->ReleaseAndForget(_effect);
  _effect = nullptr;
}

void IslandExporeResultPanel::OnRefresh() {
  // Reset for each draw, so that a like given for an earlier result does not block this one.
  _liked = false;
  const bool normal = Result->award_type == ISLAND_AWARD_ID_FOR_NORMAL;
  mygui_ext::SetText(_title.get(), Lang::GetString(normal ? "explore_normal_result" : "explore_perfect_result"));
  SetActive("icon_prefect", !normal);
  _rewards->UpdateItems(Result->award_equip, {this, &IslandExporeResultPanel::UpdateReward});
  const auto& heroes = Result->hero_datail;
  for (int i = 0; i < kResultPlaces; ++i) {
    const Weak<SceneObject> place = FindChild(Format("hero_item{0}", i + 1));
    // Places beyond the heroes that went are hidden: with three heroes, hero_item4 is switched off
    // and the loop moves on before it can read past the end.
    place->SetActive(i < heroes.size());
    if (i >= heroes.size()) continue;
    // The hero is built from the details in the result message, not looked up by id in the
    // player's roster.
    const auto hero = PluginMM::hero->model->GetHeroinfoFromServer(heroes[i]->datail_base);
    HeroUtils::updateHeroItem(mygui_ext::FindChild(place, "hero_box"), hero);
  }
  // Needs a full party of four. With fewer heroes the like button, the name and the right-hand
  // part are hidden or emptied, clearing what an earlier result left.
  const bool with_help = heroes.size() == kResultPlaces;
  if (with_help) {
    const auto& help = heroes[kResultPlaces - 1];
    // The name appears only if the fourth hero is marked as help; the like button does not depend
    // on that mark.
    SetText("help_name", help->is_help == 1 ? *help->name : std::string());
    _like->SetActive(true);
    UpdateIsLike(Result->like == 1);
  } else {
    _like->SetActive(false);
    SetText("help_name", "");
  }
  SetActive("precent_info", !normal);
  // The percentage is shown for a perfect result alone, so its text is left untouched while its
  // node is hidden.
  if (!normal) SetText("precent_info/num", Format("{0}%", Result->perfect_percent));
  SetActive("right", with_help);
}

void IslandExporeResultPanel::UpdateReward(Weak<SceneObject> item, Ref<rewardEquip> equip) {
  const auto box = New<ItemBoxInfo>();
  box->baseinfo = DB::EquipBaseDic[equip->equip_id];
  box->num = equip->equip_num;
  mygui_ext::SetData(mygui_ext::FindChild(item, "itembox3x"), Value(box));
  TollgateUtils::UpdateEquipItemV3(item, Make<entity::EquipItem>([&](auto& e) {
    e.equip_id = equip->equip_id;
    e.stack_num = equip->equip_num;
  }));
}

// Keeps the flag and the button in step: the "on" node is lit while a like can still be given and
// goes dark once it has been.
void IslandExporeResultPanel::UpdateIsLike(bool is_like) {
  _liked = is_like;
  SetActive("btn_zan/on", !is_like);
}

void IslandExporeResultPanel::OnLike(int32_t team_id) {
  // The event carries a team id, and a like for another team must not change this window.
  if (!Result || team_id != Result->team_id) return;
  // At most one glow runs at a time; a repeated event reuses it instead of stacking a second loop.
  if (!_effect) {
    _effect = BaseMM::partical->PlayLoopEffect(kLikeGlow, _like->transform());
    if (_effect) _effect->BindUI();
  }
  UpdateIsLike(true);
}

void IslandExporeResultPanel::Like() {
  // Sends the request without touching the button. _liked changes when the model's event reaches
  // OnLike, so the window does not show a like that was not confirmed.
  if (!_liked) ResultIsland()->GiveLike(Result->team_id);
}

void IslandExporeResultPanel::Collect() {
  // Requests the reward by the result's team id and closes at once, without waiting for the
  // answer.
  ResultIsland()->GetExploreReward(Result->team_id);
  Hide();
}

}  // namespace dravik

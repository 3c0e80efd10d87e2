/*
 * Shows how a single stronghold fight ended, from the result that the war model holds. OnShow
 * starts the looping effect and OnRefresh fills in the title, the score and both fighters; neither
 * does anything without a result. No message is subscribed to here, so the result has to be in the
 * model before the window is shown. The hero cards are built and drawn by the detail window's
 * static methods, which keeps both windows alike.
 */
#include "features/gangwar/result/gang_war_finish_panel.h"

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "features/boss/world/world_boss_messages.h"
#include "features/gangwar/detail/gang_war_detail_panel.h"
#include "features/gangwar/gang_war_control.h"
#include "features/gangwar/gang_war_model.h"
#include "features/gangwar/gangwar_messages.h"
#include "features/hero/hero_id_level.h"
#include "features/role/other/other_player_control.h"
#include "net/records/character.h"
#include "resource/lang/lang.h"
#include "resource/managers/effects/partical_manager.h"
#include "ui/common/partical_def.h"
#include "ui/common/prefab_utils.h"
#include "ui/widgets/list/list.h"

namespace dravik {

using namespace PackGangWar;

GangWarFinishPanel::GangWarFinishPanel()
    : MyPanel2({.tree = "gang_pvp_result2", .mode = ShowMode::Modal}), _model(PluginMM::gangwar->model) {
  ClickOn("btn_ok", &GangWarFinishPanel::Leave);
  // As the stronghold's window: the tap opens the owner's hero as the other players' hero card does, at its own
  // level, fetched first where it is not yet known, and not at the cell's level as the boards open theirs.
  ClickOnData<HeroIdLevel>([](const Ref<HeroIdLevel>& hero) {
    PluginMM::other->ShowOtherPlayerHeroPanel(hero->unique_key, hero->ch_hero_id);
  });
}

void GangWarFinishPanel::OnShow() {
  if (!_model->finish_info) return;
  // Cleared before it is played, so that an effect already on the node does not remain beside the
  // new loop.
  BaseMM::partical->ClearEffect(_effect->transform());
  BaseMM::partical->PlayLoopEffect(ParticalDef::ID_ARENA_VS, _effect->transform());
}

void GangWarFinishPanel::OnRefresh() {
  const Ref<B2C_GANG_WAR_FIGHT_RESULT>& finish = _model->finish_info;
  if (!finish) return;
  SetText("score_info/content/Text", finish->get_score);
  SetText("title_win/title",
          Lang::GetString(finish->is_win ? "gangwar_finish_title_win" : "gangwar_finish_title_lose"));
  // Draws either fighter into a node of the same layout. The member and its appear must be
  // present; an absent name or guild title is drawn blank.
  const auto draw_side = [](const Weak<SceneObject>& side, const Ref<fightResultMemberInfo>& member) {
    const auto& appear = member->appear;
    PrefabUtils::UpdatePlayerHead(mygui_ext::FindChild(side, "rolehead"), appear);
    mygui_ext::SetText(side, "gang_name", appear->gang_title.value_or(""));
    mygui_ext::SetText(side, "player_name", appear->nick.value_or(""));
    mygui_ext::SetText(side, "pow_info/number", member->fight_capacity);
    // The owner's key goes into the cards together with the heroes and their hit points, as the
    // tap on a hero needs to know whose it is.
    mygui_ext::FindChild<List>(side, "team_info")
        ->UpdateItems(GangWarDetailPanel::HeroCards(member->heros, member->hero_hp_list, appear->uk.value_or("")),
                      Unowned(&GangWarDetailPanel::UpdateHeros));
  };
  draw_side(_other.get(), finish->enemy_result);
  draw_side(_self.get(), finish->own_result);
}

void GangWarFinishPanel::Leave() {
  PluginMM::scene->LeaveCurrentScene();
  PlayHide();
}

// Leaves the battle scene as the confirmation does, but without starting the window's own hiding.
bool GangWarFinishPanel::OnPressBack() {
  PluginMM::scene->LeaveCurrentScene();
  return true;
}

}  // namespace dravik

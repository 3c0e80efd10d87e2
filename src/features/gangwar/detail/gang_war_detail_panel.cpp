/*
 * Draws one stronghold's defender from the server's answer in `data` and leads the player into the
 * attack on it. Opening stores the answer, and drawing, attacking and unlocking read it from
 * there, so it must be set before they run. The attack goes through the line-up editor: its button
 * requests the fight, and its closing gives the lock back. The card helpers are static, so they
 * work without an open panel.
 */
#include "features/gangwar/detail/gang_war_detail_panel.h"

#include "core/module/plugin_mm.h"
#include "data/db/tables/heroes/hero.h"
#include "data/defs/common_defs.h"
#include "data/entity/hero.h"
#include "features/boss/world/world_boss_messages.h"
#include "features/gang/gang_control.h"
#include "features/gang/gang_messages.h"
#include "features/gangwar/gang_war_control.h"
#include "features/gangwar/gang_war_model.h"
#include "features/gangwar/gangwar_messages.h"
#include "features/gangwar/main/gang_war_main_panel.h"
#include "features/hero/hero_id_level.h"
#include "features/hero/utils/hero_cards.h"
#include "features/hero/utils/hero_utils.h"
#include "features/lineup/zhenrong_control.h"
#include "features/lineup/zhenrong_panel.h"
#include "features/lineup/zhenrong_utils.h"
#include "features/role/other/other_player_control.h"
#include "net/records/character.h"
#include "resource/lang/lang.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/prefab_utils.h"
#include "ui/framework/rect_ext.h"
#include "ui/widgets/effects/clip_slider.h"
#include "ui/widgets/list/list.h"

namespace dravik {

using namespace PackGangWar;

namespace {

// The two operations of the pre-attack lock request: Attack sends the first as the editor opens,
// HandleCloseZhenrong the second as it closes.
constexpr int32_t kLockAdd = 1;
constexpr int32_t kLockRemove = 2;

/// The hit points left over the whole; a record of no total reads as down.
float HpShare(const heroHp& hp) {
  // Both counts are cast to float before the division, so 300 of 1200 gives 0.25 where whole
  // numbers would give 0.
  return hp.total_hp > 0 ? static_cast<float>(hp.cur_hp) / static_cast<float>(hp.total_hp) : 0.0F;
}

}  // namespace

GangWarDetailPanel::GangWarDetailPanel() : MyPanel2({.tree = "stronghold_detail_tips"}) {
  ClickOn("head", &GangWarDetailPanel::ShowDefender);
  ClickOn("btn_attack", &GangWarDetailPanel::Attack);
  RefreshOn(UIBehaviour::BordcastEvent, &GangWarDetailPanel::click_fn);
  // The war's cells carry the instance: the tap opens the owner's hero as the other players' hero card does, at its
  // own level, fetched first where it is not yet known, and not at the cell's level as the boards open theirs.
  ClickOnData<HeroIdLevel>([](const Ref<HeroIdLevel>& hero) {
    PluginMM::other->ShowOtherPlayerHeroPanel(hero->unique_key, hero->ch_hero_id);
  });
}

Ref<GangWarDetailPanel> GangWarDetailPanel::ShowPanel(const Ref<B2C_GANG_WAR_VIEW_OCCUPY>& data) {
  return ShowOne<GangWarDetailPanel>(data);
}

bool GangWarDetailPanel::IsShown() {
  const Ref<GangWarDetailPanel> shown = FindOne<GangWarDetailPanel>();
  return shown && shown->IsShow();
}

int32_t GangWarDetailPanel::OccupyId() const { return data->occupy_data->occupy_id; }

void GangWarDetailPanel::OnHide() {
  // The war window can be absent when this panel hides, and then there is no mask to clear.
  if (const Ref<GangWarMainPanel> war = GangWarMainPanel::Shown()) war->ShowMask(false);
}

// Closes the panel on a click whose sender's object is named "gang_pvp" and ignores other events
// and senders, so that name has to match the object in the tree.
void GangWarDetailPanel::click_fn(UIBehaviour& sender, std::string_view type, const Ref<UIEventData>& /*event*/) {
  if (type == UIEvent::Click && sender.OwningObject().name == "gang_pvp") PlayHide();
}

// Walks the defence by position and pairs each hero id with the level at the same index; a missing
// level counts as 0. Without a hero record the result is an empty list.
Array<Ref<HeroIdLevel>> GangWarDetailPanel::HeroCards(const Ref<PackWorldBoss::Heros>& heros,
                                                      const SharedArray<Ref<heroHp>>& hero_hp_list,
                                                      const std::string& unique_key) {
  Array<Ref<HeroIdLevel>> cards;
  if (!heros) return cards;
  const auto& levels = heros->hero_lvs;
  for (int i = 0; i < heros->hero_ids.size(); ++i) {
    const Ref<HeroIdLevel> card = New<HeroIdLevel>(heros->hero_ids[i], i < levels.size() ? levels[i] : 0, unique_key);
    // A hero without a health record of its place matches none, and shows an empty bar.
    if (i < hero_hp_list.size()) {
      // The roster id comes from the health record at the hero's own index, so both lists must be
      // in the same order. With five heroes and three records, cards 0 to 2 get an id and a share,
      // and the last two keep the values they were created with.
      card->ch_hero_id = hero_hp_list[i]->ch_hero_id;
      const Ref<heroHp> hp =
          hero_hp_list->Find([&](const Ref<heroHp>& h) { return h->ch_hero_id == card->ch_hero_id; });
      if (hp) card->hp_perc = HpShare(*hp);
    }
    cards.push_back(card);
  }
  return cards;
}

void GangWarDetailPanel::OnRefresh() {
  // The occupy data and the defender's appearance are read without a test and must be present in
  // the answer. The name, the key and the scores are optional and fall back to empty text.
  const gangOccupyData& o = *data->occupy_data;
  const Weak<SceneObject>& player = _player.get();
  mygui_ext::SetText(player, "player_name", o.appear->nick.value_or(""));
  mygui_ext::SetText(player, "zhanli_info/power", o.fight_capacity);
  PrefabUtils::UpdatePlayerHead(mygui_ext::FindChild(player, "head"), o.appear);

  const bool online = o.online == 1;
  SetSprite("state/pic", online ? "gang_pvp/pic_green_dot" : "gang_pvp/red_dot");
  SetText("state/Text", Lang::GetString(online ? "gangwar_player_online" : "gangwar_player_offline"));
  SetText("attack_times/number", o.left_num);

  // The attack button needs three things at once: a stronghold of another guild, an application
  // for the war where its state is known, and a defender with hit points left. Health of 0, 0 and
  // 40 is enough for the last.
  const auto& enter = PluginMM::gangwar->model->enter_info;
  // A defender whose health list the server left out has none standing.
  const bool alive = o.hero_hp_list && o.hero_hp_list->Any([](const Ref<heroHp>& hp) { return hp->cur_hp > 0; });
  // Before the war's state is known, only the guild and the defenders' health decide.
  SetActive("btn_attack", o.gang_id != PluginMM::gang->SelfGangId() && (!enter || enter->is_apply != 0) && alive);

  // An absent score becomes empty text, which keeps it apart from a real score of 0.
  const auto optional_text = [](const Optional<int32_t>& value) { return value ? ToText(*value) : std::string(); };
  SetText("text1", Lang::GetString("gangwar_player_remainscore", optional_text(o.left_attack_score)));
  SetText("text", Lang::GetString("gangwar_player_killscore", optional_text(o.kill_score)));

  // The cards take the defender's key along, because a tap on a hero needs the owner as well as
  // the hero.
  _team->UpdateItems(HeroCards(o.heros, o.hero_hp_list, o.appear->uk.value_or("")),
                     Unowned(&GangWarDetailPanel::UpdateHeros));
}

void GangWarDetailPanel::UpdateHeros(Weak<SceneObject> item, Ref<HeroIdLevel> data) {
  // The card is attached to the item as its data, which the tap handler set in the constructor
  // receives.
  mygui_ext::SetData(item, data);
  const Ref<entity::HeroBase> row = DB::HeroBaseMap.Find(data->hero_id);
  // The pictures and the level text need the hero's table row and are skipped without one; the
  // level box, the bar and the grey state are set either way.
  if (row) {
    mygui_ext::SetSprite(item, "bg", AtlasNameUtils::GetMonsterBg(row->color_sort_id));
    mygui_ext::SetSprite(item, "border", AtlasNameUtils::GetMonsterBorder(row->color_sort_id));
    mygui_ext::SetRawImage(item, "icon", AtlasNameUtils::GetHeroHeadPic(row->res_id));
    mygui_ext::SetSprite(item, "quality", AtlasNameUtils::GetHeroQualityPic_BIG(row->quality, false));
    mygui_ext::SetText(item, "level", Format("Lv.{0}", HeroUtils::GetUpDisplayLevel(data->level, row)));
  }
  HeroUtils::updateTupoLevelBox(mygui_ext::FindChild(item, "tupolevelbox"), data->level, data->hero_id);
  mygui_ext::FindChild<ClipSlider>(item, "hp_info/Image")->SetValue(data->hp_perc);
  // The test for grey is exact: 1 of 1000 hit points gives 0.001 and keeps the colours, while a
  // fallen hero gives 0 and turns grey.
  rect_ext::SetGrayAll(item, data->hp_perc == 0, true, false);
}

void GangWarDetailPanel::ShowDefender() {
  PluginMM::other->ShowOtherPlayerPanel(data->occupy_data->appear->uk.value_or(""),
                                        WanFaDefs::WANFA_SORT_ID_GANG_WAR_ATTACK, ZhenrongUtils::ZHENRONG_ATTACK);
}

// Gathers the defender's line-up, the player's own attack line-up and the war's rules, and opens
// the editor with them. No fight is requested here; that waits for the editor's button.
void GangWarDetailPanel::Attack() {
  const gangOccupyData& o = *data->occupy_data;
  const std::string uk = o.appear->uk.value_or("");
  const Ref<GangWarModel>& model = PluginMM::gangwar->model;
  Ref<ZhenRongDetail> enemy;
  // The defender's line-up is looked up under the defence mode, in data already fetched. If it is
  // missing, that is logged and the editor still opens, with a null enemy.
  if (const Ref<OtherRoleInfo> info = PluginMM::other->GetPlayerInfo(uk, WanFaDefs::WANFA_SORT_ID_GANG_WAR_DEFENCE,
                                                                     ZhenrongUtils::ZHENRONG_ATTACK)) {
    enemy = info->zhengrongData->GetZhenrong(ZhenrongUtils::ZHENRONG_ATTACK, WanFaDefs::WANFA_SORT_ID_GANG_WAR_DEFENCE);
  } else {
    Log::LogError("playerinfo not get uk {0}", uk);
  }

  const Ref<ZhenRongDetail> own =
      PluginMM::zhenrong->GetZhenrongByWanfa(ZhenrongUtils::ZHENRONG_ATTACK, WanFaDefs::WANFA_SORT_ID_GANG_WAR_ATTACK);
  const Ref<GangWarZhenrongData> rules = New<GangWarZhenrongData>();
  // The rules get their own copy of the used heroes, so the editor does not work on the model's
  // list.
  if (model->used_hero_list) rules->used_hero = model->used_hero_list->ch_hero_ids.Copy();
  // While the cycle is not known the line-up keeps the one it was made for, and its heroes with it.
  if (model->enter_info) {
    rules->other_params = ToText(model->enter_info->cycle);
  } else if (own) {
    rules->other_params = own->other_param;
  }

  if (enemy) {
    // Places in the line-up can be empty, and their order need not follow the health list, so each
    // hero is matched by roster id. One without a record keeps its position's data as it was.
    for (const Ref<ZhenRongHeroInfo>& position : enemy->heroList) {
      if (!position->ch_hero) continue;
      const int32_t roster = position->ch_hero->ch_heroid();
      const Ref<heroHp> hp = o.hero_hp_list.Copy().Find([&](const Ref<heroHp>& h) { return h->ch_hero_id == roster; });
      if (hp) position->data = New<ZhenrongHeroHp>(hp->cur_hp, hp->total_hp);
    }
  }

  const Ref<ZhenrongPanel> editor = PluginMM::zhenrong->ShowMain({
      .SelectTeamId = own ? own->id : 0,
      .Wanfaid = WanFaDefs::WANFA_SORT_ID_GANG_WAR_ATTACK,
      .tollgateid = 0,
      .param = rules,
      .EnemyZhenrong = enemy,
      .ShowJuanzhou = false,
      .ShowAutoTeam = true,
      .Btn1_text = Lang::GetString("gangwar_btn_fight"),
      .Btn1_callback = {this, &GangWarDetailPanel::HandleAttack},
  });
  // The close handler is set on the editor that ShowMain returns, so it can only follow the
  // opening.
  editor->OncloseCallback = {this, &GangWarDetailPanel::HandleCloseZhenrong};
  if (o.gang_id != PluginMM::gang->SelfGangId()) model->SendC2B_SET_PRE_ATTACK_LOCK(o.occupy_id, kLockAdd);
}

void GangWarDetailPanel::HandleAttack(const Ref<ZhenRongDetail>& /*zhenrong_data*/) {
  // The request carries the stronghold's id alone; the line-up that the editor hands over is not
  // sent from here.
  PluginMM::gangwar->model->SendC2M_GANG_WAR_START_PK(OccupyId());
}

void GangWarDetailPanel::HandleCloseZhenrong() {
  // The id is read from `data` at closing time, so `data` must still hold the stronghold that was
  // locked when the editor opened.
  PluginMM::gangwar->model->SendC2B_SET_PRE_ATTACK_LOCK(OccupyId(), kLockRemove);
}

}  // namespace dravik

/*
 * Draws the health bar over a world boss battle, the result window after it and the list of past
 * killers, all from the replies the model holds. Health updates move the bar, and a finish with no
 * health left raises the kill banner, which leads to the result window by its timer or by a tap.
 * The result window then leaves the scene or sends a new entry with the stored line-up. Each
 * drawing method checks that its reply is there first and otherwise leaves the window as it
 * stands.
 */
#include <algorithm>
#include <charconv>

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "data/db/tables/campaign/battle.h"
#include "data/defs/character_defs.h"
#include "data/defs/common_defs.h"
#include "data/entity/battle.h"
#include "data/entity/item.h"
#include "features/bag/item_utils.h"
#include "features/bag/package_control.h"
#include "features/boss/boss_hp_bar.h"
#include "features/boss/world/panels/world_boss_fight_hp_panel.h"
#include "features/boss/world/panels/world_boss_finish_panel.h"
#include "features/boss/world/world_boss_control.h"
#include "features/boss/world/world_boss_messages.h"
#include "features/campaign/tollgate_utils.h"
#include "features/lineup/zhenrong_control.h"
#include "features/lineup/zhenrong_info.h"
#include "features/lineup/zhenrong_utils.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "features/role/counter_model.h"
#include "features/role/system_model.h"
#include "features/shop/shop_utils.h"
#include "net/records/counters.h"
#include "platform/animation/clip_player.h"
#include "resource/lang/lang.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/common_message_panel.h"
#include "ui/common/lang_utils.h"
#include "ui/common/notice_control.h"
#include "ui/common/ui_utils.h"
#include "ui/widgets/effects/clip_slider.h"
#include "ui/widgets/image/image.h"
#include "ui/widgets/list/list.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using namespace PackWorldBoss;

// How long the kill banner waits before the result window opens by itself.
constexpr int kBannerMs = 1000;
constexpr int32_t kRateSort = 6;

int32_t TicketsLeft() { return UsesLeft(PluginMM::conter->GetCounter(CounterDefs::COUNTER_BASE_ID_WORLD_BOSS)); }

// The store against the count, not the tickets left, which stop at 0: a count past the store still challenges.
bool NoTicketLeft() {
  const Ref<PackCounters::counter> counter = PluginMM::conter->GetCounter(CounterDefs::COUNTER_BASE_ID_WORLD_BOSS);
  // A missing counter counts as having no ticket, so PlayAgain turns to the ticket item instead of
  // sending an entry.
  return !counter || *counter->now_storeup_count == *counter->count;
}

}  // namespace

WorldBossFightHpPanel::WorldBossFightHpPanel()
    : MyPanel2({.tree = "boss_fight_hp", .depth = PanelDepth::BossHud}), _model(PluginMM::world_boss->model) {
  RefreshOn(_model->RecvBossHp, &WorldBossFightHpPanel::HandleHpChange);
  // HandleFinish takes no argument and reads the model's finish_info, so the model has to store
  // the finish before it raises this event.
  RefreshOn(_model->RecvWorldBossFinish, &WorldBossFightHpPanel::HandleFinish);
  ClickOn("taofa_sucess", &WorldBossFightHpPanel::OpenFinish);
}

void WorldBossFightHpPanel::OnInit() { UIUtils::SetPanelOnUIFightLayer(this); }

void WorldBossFightHpPanel::OnRefresh() {
  // Hidden before the check below, so that no banner stays up even when the boss's info has not
  // come.
  _banner->SetActive(false);
  const Ref<B2C_WORLD_BOSS_INFO>& boss = _model->boss_info;
  if (!boss) return;
  BossHpBar::Start(*this, go_harmtext, *boss->color, *boss->hp, *boss->max_hp);
}

void WorldBossFightHpPanel::SetRoleHarm(int32_t harm) { BossHpBar::SetHarm(*this, go_harmtext, harm); }

void WorldBossFightHpPanel::PlayTextAnim() {
  // The node or its clip player may be absent; the damage then changes without a pulse.
  if (const Weak<ClipPlayer> player = go_harmtext ? go_harmtext->GetComponent<ClipPlayer>() : nullptr) player->Play();
}

void WorldBossFightHpPanel::HandleHpChange(const Ref<M2C_WORLD_BOSS_HP_UPDATE>& update) {
  BossHpBar::SetHp(*this, *update->hp, *update->max_hp);
}

void WorldBossFightHpPanel::HandleFinish() {
  const Ref<B2C_WORLD_BOSS_FINISH>& finish = _model->finish_info;
  // A battle that ends with health left on the boss shows no banner, and this panel opens no
  // result window for it.
  if (!finish || *finish->hp != 0) return;
  BossHpBar::ShowKill(*this, finish->killer_nick.value_or(""));
  // Started under a name, because OpenFinish stops the wait by that same name.
  StartTask("_AnimHide", _AnimHide());
}

Routine WorldBossFightHpPanel::_AnimHide() {
  co_yield kBannerMs;
  SetActive("taofa_sucess", false);
  WorldBossFinishPanel::ShowPanel();
}

// A tap ends the banner's wait, so that one finish opens, not a second after the first.
void WorldBossFightHpPanel::OpenFinish() {
  StopTask("_AnimHide");
  SetActive("taofa_sucess", false);
  WorldBossFinishPanel::ShowPanel();
}

WorldBossFinishPanel::WorldBossFinishPanel() : MyPanel2(Dialog("boss_result")), _model(PluginMM::world_boss->model) {
  ClickOnData<entity::EquipItem>(&ItemUtils::ShowTipOf);
  ClickOn("btn_return", &WorldBossFinishPanel::Leave);
  ClickOn("btn_play", &WorldBossFinishPanel::PlayAgain);
  // A change of the counters rewrites the play button's ticket count alone and leaves the rest of
  // the result as drawn.
  RefreshOn(PluginMM::conter->model->CountersChangeEvent, &WorldBossFinishPanel::UpdateCounter);
}

std::string WorldBossFinishPanel::GetEvaluate(int32_t evaluate) { return LangUtils::GetQualityIcon(evaluate); }

void WorldBossFinishPanel::UpdateUI() {
  const Ref<B2C_WORLD_BOSS_FINISH> finish = _model->finish_info;
  const Ref<B2C_WORLD_BOSS_INFO> boss = _model->boss_info;
  // All three are needed: the finish for the result, the boss's info for its star and colour, and
  // the counter for the play button. If one is missing, nothing is drawn.
  if (!finish || !boss || !PluginMM::conter->GetCounter(CounterDefs::COUNTER_BASE_ID_WORLD_BOSS)) return;
  const Ref<entity::MonsterBase> monster = WorldBossControl::BossRow(*finish->boss_id);
  const std::string title = monster ? monster->title : "";
  const bool killed = *finish->hp == 0;
  // The killer's key is compared only when the health is 0. An absent key reads as empty text, so
  // a kill without a named killer is not matched to a player who has a key.
  const bool by_player = killed && finish->killer_unique_key.value_or("") == PluginMM::character->model->OwnKey();
  SetText("title", Lang::GetString(killed ? "world_boss_finish_title1" : "world_boss_finish_title2"));
  // Three cases: with 500 health left the line is the boss's title alone; at 0 it is the first
  // status text for the player's own kill and the second for a kill by another.
  SetText("item1/Text", !killed     ? title
                        : by_player ? Lang::GetString("world_boss_finish_status1", title)
                                    : Lang::GetString("world_boss_finish_status2", title));

  const Weak<SceneObject>& block = _block.get();
  if (monster)
    mygui_ext::SetRawImage(mygui_ext::FindChild(block, "boss/raw_head"),
                           AtlasNameUtils::GetBossHeadIcon(monster->pic_id));
  // The colour and the stars come from the boss's info, while the health figures below come from
  // the finish.
  mygui_ext::SetSprite(block, "progress_bar/icon_element", AtlasNameUtils::GetMonsterIcon(*boss->color));
  mygui_ext::SetSprite(block, "progress_bar/slider", AtlasNameUtils::GetMonsterBar(*boss->color));
  mygui_ext::SetText(block, "progress_bar/percent",
                     Format("{0}/{1}", LangUtils::GetNumStr(*finish->hp), LangUtils::GetNumStr(*finish->max_hp)));
  if (const auto slider = mygui_ext::FindChild<ClipSlider>(block, "progress_bar/slider")) {
    slider->SetValues(0, BossHpBar::Share(*finish->hp, *finish->max_hp));
  }
  // Capped, so a star number above the most the list is meant for adds no further items.
  mygui_ext::FindChild<List>(block, "star_group")->UpdateCount(std::min(*boss->star, WorldBossControl::kMostStars));

  std::string damage = Lang::GetString("world_boss_finish_harm", *finish->harm);
  // An absent grade, or one of 0 or less, adds no second line to the damage.
  if (finish->evaluate.value_or(0) > 0) {
    damage += "\n" + Lang::GetString("world_boss_newevaluate", GetEvaluate(*finish->evaluate));
  }
  SetText("item2/times", damage);
  FindChild<List>("item3/scroll_rect_item/item_group")
      ->UpdateItems(ItemUtils::GetItemlist3(finish->equips), {[](Weak<SceneObject> cell, Ref<entity::EquipItem> item) {
    TollgateUtils::UpdateEquipItemV2(cell, item);
  }});
  UpdateCounter();
  // Asked last, once the window is drawn, and only after the player's own kill.
  if (by_player) PluginMM::system->CheckShowRatePanel(kRateSort);
}

void WorldBossFinishPanel::UpdateCounter() {
  SetText("item4/btn_group/btn_play/Text", Lang::GetString("world_boss_finish_btn", TicketsLeft()));
}

void WorldBossFinishPanel::Leave() { PluginMM::scene->LeaveCurrentScene(); }

void WorldBossFinishPanel::PlayAgain() {
  const Ref<B2C_WORLD_BOSS_INFO> boss = _model->boss_info;
  if (!boss) return;
  const int64_t now = TimeUtils::GetServerTimeSec();
  // The boss rests strictly between the two times. With an end of 1000 and a next start of 4600, a
  // tap at 1600 is refused with 3000 seconds to go, while one at exactly 1000 or 4600 goes on.
  if (*boss->end_time < now && now < *boss->next_time) {
    return BaseMM::notice->ShowTip(
        Lang::GetString("world_boss_enter_unopen", LangUtils::GetTimeStr(*boss->next_time - now)));
  }
  // Checked after the rest, so a player is not sent to use or buy a ticket while the boss cannot
  // be fought.
  if (NoTicketLeft()) return ShopUtils::UseItemOrBuy(WorldBossControl::kTicketItem);
  // The attack line-up kept for this mode is used as it is, without opening the editor. If there
  // is none, the tap ends here.
  const Ref<ZhenRongDetail> lineup =
      PluginMM::zhenrong->GetZhenrongByWanfa(ZhenrongUtils::ZHENRONG_ATTACK, WanFaDefs::WANFA_SORT_ID_WORLD_BOSS);
  if (!lineup) return;
  const int32_t lineup_id = lineup->id;
  const Action<> enter{this, [this, lineup_id] { _model->SendC2B_WORLD_BOSS_ENTRY(lineup_id); }};
  // When the boss has changed and the last killer was another player, a message comes first and
  // the entry is sent only from its callback. The player who made the kill goes straight in. An
  // absent flag counts as no change.
  if (boss->boss_change.value_or(false) && boss->last_killer_uk.value_or("") != PluginMM::character->model->OwnKey()) {
    const Ref<entity::MonsterBase> monster = WorldBossControl::BossRow(*boss->boss_id);
    const std::string title = monster ? monster->title : "";
    CommonMessagePanel::ShowOk("", Lang::GetString("world_boss_kill_tip", title, title), enter);
    return;
  }
  enter();
}

WorldBossKillerPanel::WorldBossKillerPanel()
    : MyPanel2({.tree = "boss_killer_panel", .background = BackgroundMode::SolidColor}),
      _model(PluginMM::world_boss->model) {}

void WorldBossKillerPanel::OnRefresh() {
  const Ref<B2C_WORLD_BOSS_GET_KILLERS_INFO>& killers = _model->killer_info;
  if (!killers) return;
  // The list is updated even when it is empty, so rows from an earlier reply do not stay beside
  // the empty notice.
  SetActive("no_info", killers->killers.empty());
  _killers->UpdateItems(killers->killers, {[](Weak<SceneObject> item, Ref<KillerInfo> killer) {
    const DateTime at = TimeUtils::GetTimeFromStamp(*killer->timestamp);
    // Both parts are padded to two digits: five past nine reads 09:05.
    mygui_ext::SetText(item, "title1", Format("{0:00}:{1:00}", at.Hour(), at.Minute()));
    mygui_ext::SetText(item, "title2", *killer->nick);
    mygui_ext::SetText(item, "title3", *killer->gang_title);
  }});
}

}  // namespace dravik

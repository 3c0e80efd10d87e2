/*
 * Shows what a won stage gave and reveals it in steps: the rewards, the achievement, then the
 * bonus badges. The refresh takes the result from the tollgate model into `finish_info` and
 * `equipItems`, draws the list with its boxes hidden and starts the reveal task last. That task
 * and the fight-again path both work from these stored values, so they depend on a refresh that
 * found a result. From here the player leaves the scene or fights the same stage again, directly
 * or by way of the line-up window.
 */
#include "features/campaign/panels/tollgate_pass_reward_panel.h"

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "data/db/tables/activity.h"
#include "data/db/tables/campaign/tollgate.h"
#include "data/defs/common_defs.h"
#include "data/defs/mode_defs.h"
#include "data/defs/open_func_defs.h"
#include "data/entity/activities/activity.h"
#include "data/entity/item.h"
#include "data/entity/tollgate.h"
#include "features/activity/period/period_activity_control.h"
#include "features/bag/item_utils.h"
#include "features/bag/package_control.h"
#include "features/bag/package_messages.h"
#include "features/campaign/tollgate_control.h"
#include "features/campaign/tollgate_utils.h"
#include "features/lineup/zhenrong_control.h"
#include "features/lineup/zhenrong_utils.h"
#include "features/role/system_model.h"
#include "net/records/reward.h"
#include "platform/animation/clip_player.h"
#include "resource/lang/lang.h"
#include "resource/managers/effects/partical_manager.h"
#include "ui/common/partical_def.h"
#include "ui/framework/rect_ext.h"
#include "ui/widgets/image/image.h"
#include "ui/widgets/list/list.h"

namespace dravik {
namespace {

using namespace TollgateDefs;

constexpr int kRewardShowDelayMs = 700;
constexpr int kAchieveDelayMs = 100;
constexpr int32_t kRevealed = 8;
constexpr int32_t kAchieveEffect = 404114;
constexpr float kRewardEffectSeconds = 3;
// The same occasion as the rating request of `TollgatePassOKPanel`.
constexpr int32_t kRewardRateSort = 4;

Ref<entity::TollgateBase> StageOf(int32_t id) { return DB::TollgateBaseMap.Find(id); }

// Line and activity stages use their own title, while an event stage is prefixed with its event's.
// Event "Ruins" and stage "3" give "Ruins-3", or "-3" when no event is found. Any other parent is
// logged and gives an empty title.
std::string Title(const entity::TollgateBase& stage) {
  switch (stage.parent_sort_id) {
    case PARENT_SORT_ID_LINE:
    case PARENT_SORT_ID_ACTIVE: return stage.title;
    case PARENT_SORT_ID_EVENT: {
      // The stage row does not name its event here; the link table leads from the stage id to the
      // event id.
      const auto owner = DB::EventTollgateList.Find([&](const auto& row) { return row->tollgate_id == stage.id; });
      // An event that its table lacks is logged by the look-up and leaves the event's half of the title empty.
      const Ref<entity::EventBase> event = owner ? DB::EventBaseMap[owner->event_id] : nullptr;
      return Format("{0}-{1}", event ? event->title : "", stage.title);
    }
    default: Log::LogError(Format("invalid parent_sort_id tollgate_id {0}", stage.id)); return "";
  }
}

}  // namespace

TollgatePassRewardPanel::TollgatePassRewardPanel(bool hide_bg, int32_t active_id)
    : MyPanel2({.tree = "tollgate_pass_result_panel_v2", .mode = ShowMode::Modal}),
      hide_bg(hide_bg),
      active_id(active_id) {
  ClickOnData<entity::EquipItem>(&ItemUtils::ShowTipOf);
  ClickOn("btn_leave", [] { PluginMM::scene->LeaveCurrentScene(); });
  ClickOn("btn_next", &TollgatePassRewardPanel::FightAgain);
}

// Over another result the window shows without its own ground.
void TollgatePassRewardPanel::OnShow() {
  if (!hide_bg) return;
  // Only the image component is switched off, since deactivating the object would hide the whole
  // window with it.
  if (const auto background = sceneObject()->GetComponent<Image>()) background->set_enabled(false);
  for (const char* part : {"bg", "title_info", "wenli"}) SetActive(part, false);
}

// No event redraws it: the reveal of the rewards follows the drawing of the showing.
void TollgatePassRewardPanel::OnRefresh() {
  // Kept as a member because the reveal and the fight-again path read it long after this call.
  finish_info = PluginMM::tollgate->model->finish_info;
  if (!finish_info) return Log::LogError("finish_info null fail");
  const auto stage = StageOf(finish_info->tollgate_id);
  SetText("text_info/Text", Lang::GetString("tollgate_rewardpass_title", Title(*stage)));
  rect_ext::SetGrayAll(FindChild("title"), false, true, false);
  SetActive("content/result", false);
  SetActive("desc", false);
  // An event stage is offered neither a fight again nor its event's next stage here: the event's own window, which
  // the way back to the town opens, leads on.
  SetActive("btn_list/btn_next", stage->sort_id != SORT_ID_PVP && stage->parent_sort_id != PARENT_SORT_ID_EVENT &&
                                     IsFuncOpen(OpenFuncDefs::ID_REPLAY_FIGHT));
  SetActive("btn_list/btn_retry", false);
  SetActive("btn_list/btn_leave", true);
  // Emptied first, so a repeated refresh does not add the same rewards twice.
  equipItems.clear();
  for (const auto& added : finish_info->reward_equips_ex) {
    const auto& item = equipItems.emplace_back(New<entity::EquipItem>());
    item->equip_id = added->equip_id;
    item->stack_num = added->equip_num;
    item->ch_equip_id = added->ch_equip_id.value_or(0);
  }
  // Has to come before the list is filled: `_UpdateAdditionItem` pairs entry i with list item i,
  // so the order may not change afterwards.
  equipItems.Sort(&TollgatePassRewardPanel::compEquip);
  _rewards->UpdateItems(equipItems, &TollgatePassRewardPanel::UpdateReward);
  // Hidden until `_UpdateChengjiu` decides, after the rewards, whether the row is shown.
  SetActive("chengjiu_info", false);
  StartTask("_UpdatePanel", _UpdatePanel());
}

// Draws the item completely and then hides the box, so the reveal only has to show it. The
// "reward" badge stays hidden unless `_UpdateAdditionItem` finds a bonus for the item.
void TollgatePassRewardPanel::UpdateReward(Weak<SceneObject> item, Ref<entity::EquipItem> data) {
  const Weak<SceneObject> box = mygui_ext::FindChild(item, "itembox3x");
  TollgateUtils::UpdateEquipItemV3(box, data);
  TollgateUtils::UpdateRate(item, data);
  mygui_ext::SetActive(box, false);
  mygui_ext::SetActive(mygui_ext::FindChild(item, "reward"), false);
}

int32_t TollgatePassRewardPanel::compEquip(const Ref<entity::EquipItem>& a, const Ref<entity::EquipItem>& b) {
  return TollgateUtils::compEquip(a, b);
}

// Runs the steps strictly in turn, with the rating request last so that it does not cover the
// reveal.
Routine TollgatePassRewardPanel::_UpdatePanel() {
  co_yield kRewardShowDelayMs;
  co_yield Task::Call(TollgateControl::_PlayListAnim(_rewards.get(), true, kRevealed));
  co_yield kAchieveDelayMs;
  co_yield Task::Call(_UpdateChengjiu());
  co_yield 0;
  _UpdateAdditionItem(_rewards.get());
  const auto stage = StageOf(finish_info->tollgate_id);
  // Asked only on a first clear of a stage whose row has `show_rate` 1; a missing `is_first`
  // counts as no.
  if (finish_info->is_first.value_or(false) && stage && stage->show_rate == 1) {
    PluginMM::system->CheckShowRatePanel(kRewardRateSort);
  }
}

// Flattens the rates of all live additions into one list and marks the items they raise. If
// several rates name the same item, the first one found is used and they are not added up.
void TollgatePassRewardPanel::_UpdateAdditionItem(const Weak<List>& list) {
  const auto live = TollgateUtils::LiveStageAdditions();
  if (live.empty() || !list) return;
  Array<Ref<PackReward::AdditionValue>> rates;
  for (const auto& award : live) {
    for (const auto& rate : award->addition_value) rates.push_back(rate);
  }
  // Bounded by both counts, so neither an entry without a list item nor an item without an entry
  // is touched.
  for (int i = 0; i < equipItems.size() && i < list->ItemCount(); ++i) {
    const Ref<entity::EquipItem>& item = equipItems[i];
    const auto rate = rates.Find([&](const auto& pair) { return pair && *pair->id == item->equip_id; });
    if (!rate) continue;
    // The bonus is counted in whole items, rounded half to even as the server does.
    const float bonus = *rate->value * static_cast<float>(item->stack_num);
    // At a rate of 0.25, a stack of 2 gives 0.5, which rounds to 0 and shows no badge. A stack of
    // 3 gives 0.75, rounds to 1 and shows "+25%". The badge names the rate and not the number of
    // items.
    if (std::nearbyint(bonus) < 1) continue;
    const Weak<SceneObject> badge = mygui_ext::FindChild(list->GetItem(i), "reward");
    mygui_ext::SetActive(badge, true);
    mygui_ext::SetText(badge, "Text", Format("+{0:F0}%", *rate->value * 100));
    if (const Weak<ClipPlayer> player = badge->GetComponent<ClipPlayer>()) player->Play();
    BaseMM::partical->PlayOnceEffect(ParticalDef::ID_TOLLGATE_ADDITION, badge->transform(), {}, kRewardEffectSeconds);
  }
}

// Chooses one of four cases, and their order matters. A gain of this battle comes first, so it is
// celebrated even if the later tests would already count it as held. Next, an activity stage whose
// achievement is held hides the row. Then a stage with an achievement still open shows it as not
// reached, and everything else hides the row.
Routine TollgatePassRewardPanel::_UpdateChengjiu() {
  const auto stage = StageOf(finish_info->tollgate_id);
  const Weak<SceneObject> row = FindChild("chengjiu_info");
  const auto& info = PluginMM::tollgate->model->tollgote_info;
  if (finish_info->achieve_id.value_or(0) >= 1) {
    TollgateUtils::UpdateAchiveResult(row, stage->achieve_id, stage->id, true);
    PlayAnim("chengjiu_info");
    BaseMM::partical->PlayOnceEffect(kAchieveEffect, row->transform(), {}, kRewardEffectSeconds);
  } else if (active_id >= 1 && PluginMM::period_activity->IsAchieveGot(active_id, stage->id)) {
    SetActive("chengjiu_info", false);
  } else if (info && info->achieves && !info->achieves->Contains(stage->id) && stage->achieve_id >= 1) {
    TollgateUtils::UpdateAchiveResult(row, stage->achieve_id, stage->id, false);
    mygui_ext::FindChild(row, "left_img")->transform()->SetLocalScale({1, 1, 1});
    PlayAnim("chengjiu_info");
  } else {
    SetActive("chengjiu_info", false);
  }
  // The only suspension in this function, and what makes it a coroutine that `_UpdatePanel` can
  // wait for.
  co_yield 0;
}

// Runs when the line-up window calls back, and sends the chosen line-up to the stage just won.
void TollgatePassRewardPanel::HandleReturn(Ref<ZhenRongDetail> data) {
  PluginMM::tollgate->HandleCallback(std::move(data), finish_info->tollgate_id, active_id);
}

// Repeats the stage in one of two ways. While the line-up function is closed, the entry is sent at
// once with the present attack line-up. Otherwise the line-up window opens, and the fight goes on
// only through its callback to `HandleReturn`.
void TollgatePassRewardPanel::FightAgain() {
  const int32_t tollgate_id = finish_info->tollgate_id;
  const auto lineup =
      PluginMM::zhenrong->GetZhenrongByWanfa(ZhenrongUtils::ZHENRONG_ATTACK, WanFaDefs::WANFA_SORT_ID_TOLLGATE);
  if (!IsFuncOpen(OpenFuncDefs::ID_ZHENRONG)) {
    // The line-up's own id: the teams are sorted by colour, so a place in the list names another team.
    return PluginMM::tollgate->model->SendC2M_TOLLGATE_ENTRY_NEW(tollgate_id, lineup->id, active_id, false);
  }
  // Read from the stage's row, so the line-up window gets the same stage's `vit` along with its
  // id.
  const int32_t vit = DB::TollgateBaseMap[tollgate_id]->vit;
  PluginMM::zhenrong->ShowMain(TollgateUtils::StageFight(
      lineup->id, tollgate_id, vit, {this, [this](const Ref<ZhenRongDetail>& data) { HandleReturn(data); }}));
}

bool TollgatePassRewardPanel::OnPressBack() {
  // Back does what "btn_leave" does: it leaves the scene instead of returning to a panel beneath.
  PluginMM::scene->LeaveCurrentScene();
  return true;
}

}  // namespace dravik

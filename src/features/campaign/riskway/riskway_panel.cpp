/*
 * Draws a track of milestone rows beside the picture of one hero, plus a button for a timed
 * reward, and turns clicks into fetch requests to the riskway model. The model's update events
 * lead back into UpdateRiskway and UpdateTimeReward, which recompute the window's state from the
 * replies. UpdateRiskway settles _next_fetch_id before the list is drawn, since row drawing and
 * click handling both branch on it. _hero_id follows the row in focus or scrolled to, and decides
 * which hero a click on the npc opens.
 */
#include "features/campaign/riskway/riskway_panel.h"

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/time/time_formatter.h"
#include "data/db/tables/campaign/tollgate.h"
#include "data/db/tables/heroes/hero.h"
#include "data/entity/equip.h"
#include "data/entity/hero.h"
#include "data/entity/tollgate.h"
#include "features/bag/package_control.h"
#include "features/campaign/riskway/riskway_control.h"
#include "features/campaign/tollgate_control.h"
#include "features/hero/hero_model.h"
#include "features/hero/roster/hero_control.h"
#include "platform/animation/clip_player.h"
#include "resource/lang/lang.h"
#include "resource/managers/effects/partical_manager.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/common_message_panel.h"
#include "ui/common/notice_control.h"
#include "ui/common/time/countdown.h"
#include "ui/text/text.h"
#include "ui/widgets/effects/clip_slider.h"
#include "ui/widgets/image/raw_image.h"
#include "ui/widgets/list/list.h"
#include "ui/widgets/scroll/scroll_rect.h"
#include "util/time/time_utils.h"

namespace dravik {

using entity::RiskWay;

namespace {

constexpr int32_t kFetchEffect = 404413;
constexpr int32_t kTimeRewardEffect = 404148;
/// A hero of this quality or more takes its fragments without asking.
constexpr int32_t kAskBelowQuality = 4;

RiskwayModel& Riskway() { return *PluginMM::riskway->model; }

}  // namespace

RiskwayPanel::RiskwayPanel() : MyPanel2({.tree = "adventure_panel", .background = BackgroundMode::SolidColor}) {
  RefreshOn(Riskway().EventRiskwayInfoUpdate, &RiskwayPanel::UpdateRiskway);
  RefreshOn(Riskway().EventTimeRewardInfoUpdate, &RiskwayPanel::UpdateTimeReward);
  RefreshOn(PluginMM::hero->model->OnHeroUpdate, &RiskwayPanel::OnHeroUpdate);
  ClickOn("btn_time_reward", &RiskwayPanel::ClickTimeReward);
  ClickOn("npc", &RiskwayPanel::ClickNpc);
  // The row delivered here is the one that OnInitRiskItem attached to the item with SetData.
  ClickOnData<RiskWay>({this, [this](const Ref<RiskWay>& row) { ClickRiskItem(*row); }});
}

std::pair<int32_t, int32_t> RiskwayPanel::ParseHashTableAsEquipInfo(const ValueTable& table) {
  // Key and value are parsed apart, so text that is no number becomes 0 on its own side and leaves
  // the other as it is.
  if (!table || table->empty()) return {0, 0};
  const auto& [key, value] = *table->begin();
  return {TryParse<int32_t>(key).value_or(0), TryParse<int32_t>(value.ToString()).value_or(0)};
}

// A showing builds the rows anew, against the campaign's progress as it stands; without it the window closes.
void RiskwayPanel::OnShow() {
  _hero_id = 0;
  // Makes the next UpdateRiskway fill the list instead of repainting it.
  _inited_item = false;
  const auto& progress = PluginMM::tollgate->model->tollgote_info;
  if (!progress) return Hide();
  // IsReached compares with this value, taken once for the showing: a stage passed while the
  // window is open moves no milestone until the next OnShow.
  _passed_tollgate_id = progress->pass_tollgate_id;
}

void RiskwayPanel::OnRefresh() {
  if (!PluginMM::tollgate->model->tollgote_info) return;
  UpdateRiskway();
  UpdateTimeReward();
}

void RiskwayPanel::OnHide() {
  BaseMM::partical->ReleaseAndForget(_time_reward_effect);
  BaseMM::partical->ReleaseAndForget(_risk_reward_effect);
  BaseMM::partical->ReleaseAndForget(_hero_effect);
}

bool RiskwayPanel::IsReached(const RiskWay& row) const { return _passed_tollgate_id >= row.tollgate_id; }

void RiskwayPanel::UpdateRiskway() {
  BaseMM::partical->ReleaseAndForget(_risk_reward_effect);
  if (!Riskway().RiskWayInfo) return;
  _fetched_risk_id = PluginMM::riskway->FetchedRiskId();
  _next_fetch_id = 0;
  bool stop = false;
  int reached = 0;
  // The loop runs on after the focus is settled, because `reached` counts the whole list. Say row
  // 3 was fetched last, rows 4 to 7 are reached and 6 has a reward: the focus moves over 4 and 5
  // and stops at 6. If rows 5 onwards are not reached it stays on 4, and 4 is taken even when it
  // is not reached itself.
  for (const Ref<RiskWay>& row : DB::RiskWayList) {
    const bool is_reached = IsReached(*row);
    if (is_reached) ++reached;
    if (stop || row->id <= _fetched_risk_id || (_next_fetch_id != 0 && !is_reached)) continue;
    _next_fetch_id = row->id;
    stop = row->has_reward == 1;
  }
  const int rows = DB::RiskWayList.size();
  // With 9 rows, 3 reached give 3 / 10 = 0.3. All 9 are set to 1 outright, since the division
  // would end at 0.9.
  _slide->SetValue(reached == rows ? 1.0F : static_cast<float>(reached) / static_cast<float>(rows + 1));

  if (!_inited_item) {
    _item_list->UpdateItems(DB::RiskWayList, {this, &RiskwayPanel::OnInitRiskItem});
    _inited_item = true;
  } else {
    _item_list->RepaintItems();
  }
  // Nothing can be in focus in an empty table, and back() below needs a row.
  if (DB::RiskWayList.empty()) return;
  const Ref<RiskWay> focus = _next_fetch_id >= 1 ? DB::RiskWayMap[_next_fetch_id] : DB::RiskWayList.back();
  // Set ahead of UpdateHero, which picks the picture by _hero_id.
  _hero_id = focus->bg_hero_id;
  _desc->set_text(focus->hero_desc);
  UpdateHero(focus->hero_effect);
  StartTask("selection", Selection(focus->id));
}

void RiskwayPanel::OnInitRiskItem(Weak<SceneObject> item, Ref<RiskWay> row) {
  mygui_ext::SetData(item, row);
  mygui_ext::SetText(item, "item_title", row->title);
  mygui_ext::SetActive(item, "itembox", false);
  const bool has_reward = row->has_reward == 1;
  mygui_ext::SetActive(item, "run_box", !has_reward);
  mygui_ext::SetActive(item, "head", has_reward);
  if (has_reward) {
    // An id of 0 comes from an empty or unparsable reward table: it is logged with the row's id,
    // and no hero is drawn.
    if (ParseHashTableAsEquipInfo(row->rewards).first <= 0) Log::LogError("冒险之路表错误，id{0}", row->id);
    else RiskwayControl::DrawRewardHero(mygui_ext::FindChild(item, "head"), *row);
  } else {
    mygui_ext::SetRawImage(item, "run_box/icon", row->left_pic);
    mygui_ext::SetText(item, "run_box/Text", row->left_desc);
  }
  if (row->id != _next_fetch_id) return;
  // Just the focus row gets here. The earlier effect is released first, so that drawing the row
  // again leaves no second loop running.
  BaseMM::partical->ReleaseAndForget(_risk_reward_effect);
  if (IsReached(*row)) {
    _risk_reward_effect =
        BaseMM::partical->PlayLoopEffect(kFetchEffect, mygui_ext::FindChild(item, "head")->transform());
  }
}

void RiskwayPanel::UpdateHero(int32_t effect) {
  // A hero missing from the table keeps the previous picture, while the effect is still replaced.
  if (DB::HeroBaseMap.HasKey(_hero_id)) {
    mygui_ext::SetRawImage(_hero_img.get(), AtlasNameUtils::GetHeadCardImage(DB::HeroBaseMap[_hero_id]->res_id));
  }
  BaseMM::partical->ReleaseAndForget(_hero_effect);
  if (effect > 0) _hero_effect = BaseMM::partical->PlayLoopEffect(effect, _hero_img->transform());
}

Routine RiskwayPanel::Selection(int32_t way_id) {
  // Yields once, so that the scroll comes a step after UpdateRiskway has handed the rows to the
  // list.
  co_yield 0;
  ScrollTo(way_id);
}

void RiskwayPanel::ScrollTo(int32_t way_id) {
  if (const Weak<SceneObject> item = _item_list->FindItemByData(DB::RiskWayMap[way_id])) {
    _scroll_rect->MoveToTarget(item, true, true);
  }
}

void RiskwayPanel::OnScrollStop(const std::string& id) {
  if (_scroll_rect->IsDraging()) return;
  const Weak<RectTransform> nearest = _scroll_rect->GetNearestSnapItem();
  const Ref<RiskWay> row = nearest ? mygui_ext::FindData<RiskWay>(nearest) : nullptr;
  // Rows are compared by hero, so stopping at another row with the same hero neither redraws the
  // picture nor replays the animation.
  if (!row || row->bg_hero_id == _hero_id) return;
  _desc->set_text(row->hero_desc);
  _hero_id = row->bg_hero_id;
  UpdateHero(row->hero_effect);
  _img_anim->Play("npc_show");
}

void RiskwayPanel::UpdateTimeReward() {
  // Everything is reset before the early return below, so a missing reply or a finished series
  // leaves no ready flag, countdown or effect behind.
  _can_fetch_time_reward = false;
  _time_equip_id = 0;
  BaseMM::partical->ReleaseAndForget(_time_reward_effect);
  StopTask("time_reward");
  const auto& info = Riskway().TimeRewardInfo;
  // With rewarded_id 2 and rows 1 to 5 this finds row 3. Null, when no reply has come or no row is
  // left, hides the button.
  const Ref<entity::TimeReward> next =
      info ? DB::TimeRewardList.Find([&](const auto& row) { return row->id > info->rewarded_id; }) : nullptr;
  _time_reward_item->SetActive(next && next->id >= 1);
  if (!next || next->id < 1) return;
  StartTask("time_reward", _CountTimeReward(info->cd_expire));
  const auto [item, count] = ParseHashTableAsEquipInfo(next->rewards);
  mygui_ext::SetRawImage(_time_reward_item.get(), "icon", AtlasNameUtils::GetEquipIcon(item));
  mygui_ext::SetText(_time_reward_item.get(), "number", count);
  _time_equip_id = item;
}

Routine RiskwayPanel::_CountTimeReward(int32_t cd_expire) {
  // The reward is ready at the moment itself, not a second after it.
  Countdown countdown(mygui_ext::FindChild(_time_reward_item.get(), "Text"), cd_expire, &Countdown::WriteClock);
  // A cd_expire already in the past skips the loop, and the reward is ready at once. Until the
  // loop ends, a click shows the item's tip instead of fetching.
  while (countdown.Update() > 0) {
    _time_text->SetActive(true);
    co_yield Countdown::kStepMs;
  }
  _can_fetch_time_reward = true;
  BaseMM::partical->ReleaseAndForget(_time_reward_effect);
  _time_reward_effect = BaseMM::partical->PlayLoopEffect(kTimeRewardEffect, _time_reward_item->transform());
  _time_text->SetActive(false);
}

void RiskwayPanel::ClickTimeReward() {
  if (_can_fetch_time_reward) return Riskway().FetchTimeReward();
  if (_time_equip_id > 0) PluginMM::package->ShowTip(_time_equip_id);
}

void RiskwayPanel::ClickNpc() {
  if (_hero_id > 0) ShowTips(_hero_id);
}

void RiskwayPanel::ClickRiskItem(const RiskWay& row) {
  const Ref<entity::HeroBase> hero = RiskwayControl::RewardHero(row);
  // A row out of focus is never fetched: it scrolls into view and explains itself, by its hero or
  // by the stage it waits for.
  if (row.id != _next_fetch_id) {
    ScrollTo(row.id);
    if (row.has_reward == 1 && hero) return ShowTips(hero->id);
    if (row.has_reward == 0 && DB::TollgateBaseMap.HasKey(row.tollgate_id)) {
      BaseMM::notice->ShowTip(
          Lang::GetString("mcity_risk_tips", DB::TollgateBaseMap[row.tollgate_id]->title, row.left_desc));
    }
    return;
  }
  if (row.has_reward != 1) return;
  // The server decides whether the milestone is reached.
  const int32_t way_id = row.id;
  // An owned hero of quality 3 asks first; one of quality 4, or one not owned, is fetched
  // directly. The callback captures the id alone, so it does not depend on `row` once the dialog
  // is answered.
  if (hero && PluginMM::hero->model->HasHeroByheroid(hero->id) && hero->quality < kAskBelowQuality) {
    CommonMessagePanel::ShowYesNo("", Lang::GetString("heros_change_fruit2"),
                                  {this, [way_id] { Riskway().FetchRiskwayReward(way_id); }});
    return;
  }
  Riskway().FetchRiskwayReward(way_id);
}

void RiskwayPanel::ShowTips(int32_t heroid) {
  // A hero that the table lacks (its look-up logged it) opens nothing.
  if (const Ref<HeroInfo> hero = PluginMM::hero->model->CreateHeroInfoByHeroBase(heroid))
    PluginMM::hero->ShowInfoPanel(hero);
}

}  // namespace dravik

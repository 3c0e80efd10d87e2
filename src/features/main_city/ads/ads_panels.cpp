/*
 * Runs the town's advert offer: an overlay that follows the airship on screen, and a dialog to
 * watch adverts and claim a chest. AdsBehavior creates the overlay on its first UpdateAdsInfo and
 * moves it each frame; pressing the overlay opens the dialog. Both panels take the wait and the
 * count of watched adverts from the ads model, and whether an advert is loaded from the main
 * city's list. They share one countdown routine, which each runs as its own "update_ads" task.
 */
#include "features/main_city/ads/ads_panels.h"

#include "core/app/app.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/report/report_manager.h"
#include "data/db/tables/gift.h"
#include "data/entity/item.h"
#include "data/entity/store/gift.h"
#include "features/main_city/ads/ads_info.h"
#include "features/main_city/main_city_control.h"
#include "platform/render/camera.h"
#include "platform/scene/rect_transform.h"
#include "resource/lang/lang.h"
#include "resource/managers/effects/partical_instance.h"
#include "resource/managers/effects/partical_manager.h"
#include "startup/ads/ad_messages.h"
#include "ui/common/notice_control.h"
#include "ui/common/reward/common_reward_panel.h"
#include "ui/common/time/countdown.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/text/text.h"
#include "ui/widgets/effects/clip_slider.h"

namespace dravik {
namespace {

constexpr int32_t kChestEffect = 404290;
constexpr int32_t kPlayEffect = 404291;
// Only for the preview in ClaimChest; what the player receives comes from GetReward.
constexpr int32_t kChestItems[] = {21011702, 21010119, 21010322, 21010549};
constexpr int kImageMs = 4000;

// Before the model has data the wait is 0, which reads as no wait at all.
int CdTime() {
  const auto& data = PluginMM::ads->model->data;
  return data ? data->cd_time.value_or(0) : 0;
}

// Before the model has data no advert counts as watched.
int Times() {
  const auto& data = PluginMM::ads->model->data;
  return data ? data->times.value_or(0) : 0;
}

/// Counts in `label` down to the next town advert, read once, with `counting` shown while it counts and `after`
/// once it may be watched.
Routine CountToNextAdvert(Weak<SceneObject> label, Weak<SceneObject> counting, Weak<SceneObject> after) {
  const auto show = [&](bool count) {
    if (counting) counting->SetActive(count);
    if (after) after->SetActive(!count);
  };
  Countdown countdown(label, CdTime(), Countdown::InText("mcity_ads_tips"));
  // With no wait left the loop is skipped, and the call after it shows `after` at once.
  while (countdown.Update() > 0) {
    show(true);
    co_yield Countdown::kStepMs;
  }
  show(false);
}

/// The town's advert unit is loaded.
bool TownAdsReady() {
  const Ref<entity::AdsConfig> row = DB::AdsConfigMap.Find(ToInt(AdsViewType::mcity));
  // Several placements may share a unit, so the match is by network type and id and not by
  // placement. A missing config row means not ready.
  return row && PluginMM::mainCity->AdsInfoList.Find([&](const Ref<AdsInfo>& info) {
    return info->ad_type == row->ads_type && info->ad_sid == row->ads_id && info->status == AdsInfo::AdsStatus::ready;
  }) != nullptr;
}

}  // namespace

REGISTER_COMPONENT(AdsBehavior);

AdsHeadPanel::AdsHeadPanel()
    : MyPanel2({.tree = "ads_head_panel", .depth = PanelDepth::HeadInfo, .uncheck_show_hide_time = true}) {
  ClickOn("btn", &AdsHeadPanel::Play);
}

void AdsHeadPanel::UpdateUI() {
  // Hidden first, so that no old countdown stays visible; the task shows it again if there is
  // still a wait.
  mygui_ext::SetActive(_times.get(), false);
  if (TownAdsReady()) {
    SetActive("invalid", false);
    StartTask("update_ads", UpdateAds());
  } else {
    SetActive("invalid", true);
    // A countdown left running would show the label again beside the "invalid" mark.
    StopTask("update_ads");
  }
}

// The label is also the part shown while counting, and nothing replaces it afterwards.
Routine AdsHeadPanel::UpdateAds() { return CountToNextAdvert(_times, _times, nullptr); }

void AdsHeadPanel::Play() {
  ReportManager::Instance()->ReportCustomAction("ads_click", {});
  ShowNew<AdsRewardTipsPanel>();
}

AdsRewardTipsPanel::AdsRewardTipsPanel()
    : MyPanel2(Dialog("ads_reward_tips", {.closes_on = {CompId::OUTSIDE}, .closes_on_press_below = true})) {
  ClickOn("btn_play", &AdsRewardTipsPanel::PlayAdvert);
  ClickOn("btn_reward", &AdsRewardTipsPanel::ClaimChest);
}

void AdsRewardTipsPanel::OnShow() {
  _effect = nullptr;
  SetActive("a", false);
  SetActive("b", true);
  // The play button's loop is started only if none is held, so a repeated showing does not stack a
  // second one.
  if (!_effect2 && _btn_play) {
    _effect2 = BaseMM::partical->PlayLoopEffect(kPlayEffect, _btn_play->transform());
    if (_effect2) _effect2->BindUI();
  }
  StartTask("update_img", UpdateImg());
  // The chest glows only once it can be claimed, under the same condition that ClaimChest tests.
  if (Times() >= kChestTimes && _chest_icon) {
    _effect = BaseMM::partical->PlayLoopEffect(kChestEffect, _chest_icon->transform());
    if (_effect) _effect->BindUI();
  }
  StartTask("update_ads", UpdateAds());
}

void AdsRewardTipsPanel::OnRefresh() {
  const int times = Times();
  SetActive("reward_info", true);
  // Three adverts watched fill the slider to 0.3 and read "3/10".
  _slider->SetValue(static_cast<float>(times) / kChestTimes);
  SetText("reward_info/percent", Format("{0}/{1}", times, kChestTimes));
}

// Both effects loop, so they would go on playing unless released here.
void AdsRewardTipsPanel::OnHide() {
  ParticalInstance::ReleaseAndForget(_effect);
  ParticalInstance::ReleaseAndForget(_effect2);
}

// Swaps the two pictures without end, four seconds each, so a full turn takes eight; `b` comes
// first, as OnShow sets it.
Routine AdsRewardTipsPanel::UpdateImg() {
  for (;;) {
    SetActive("b", true);
    SetActive("a", false);
    co_yield kImageMs;
    SetActive("a", true);
    SetActive("b", false);
    co_yield kImageMs;
  }
}

// The play button is hidden while the wait runs and returns when it ends.
Routine AdsRewardTipsPanel::UpdateAds() { return CountToNextAdvert(_times_text, _times, _btn_play); }

void AdsRewardTipsPanel::PlayAdvert() {
  // Asked again at the press, because the unit's status can change while the dialog is open. On
  // failure the dialog stays.
  if (!TownAdsReady()) return BaseMM::notice->ShowTip(Lang::GetString("mcity_ads_invalid"));
  PluginMM::mainCity->PlayAds(AdsViewType::mcity);
  Hide();
}

void AdsRewardTipsPanel::ClaimChest() {
  // At ten adverts or more the chest is claimed and the dialog closes. Below that, a reward window
  // previews the items, one of each, and this dialog stays open.
  if (Times() >= kChestTimes) {
    PluginMM::ads->model->GetReward(2);
    return Hide();
  }
  Array<Ref<entity::EquipItem>> items;
  for (const int32_t equip_id : kChestItems) {
    const auto& item = items.emplace_back(New<entity::EquipItem>());
    item->equip_id = equip_id;
    item->stack_num = 1;
  }
  CommonRewardPanel::ShowPanel({.title = Lang::GetString("task_tip_ads_ten_tips"),
                                .buttonstr = Lang::GetString("task_tip12"),
                                .equiplist = std::move(items),
                                .get_status = CommonRewardPanel::kClaimable,
                                .showclose = false,
                                .showanim = false});
}

void AdsBehavior::UpdateAdsInfo() {
  if (!_panel) {
    _panel = ShowNew<AdsHeadPanel>();
  }
  // The overlay is redrawn only while visible; its own OnRefresh calls the same UpdateUI.
  if (_panel->Visible()) _panel->UpdateUI();
}

void AdsBehavior::OnUpdate() {
  const Weak<Camera> camera = Camera::Main();
  if (!_panel || !camera || !camera->IsActiveAndEnabled()) return;
  // The viewport position is a fraction of the screen, so it is scaled to the screen size: x 0.5
  // on a width of 1000 becomes 500.
  const Vector3 viewport = camera->WorldToViewportPoint(transform()->Position());
  if (_panel->Visible())
    _panel->cachedRectTransform()->SetAnchoredPosition(
        {viewport.x * App::ScreenSize.x, viewport.y * App::ScreenSize.y});
}

void AdsBehavior::Play() {
  if (_panel) _panel->Play();
}

// Dropping the reference lets a later UpdateAdsInfo build a new overlay.
void AdsBehavior::Release() {
  if (_panel && _panel->IsShow()) _panel->Hide();
  _panel = nullptr;
}

}  // namespace dravik

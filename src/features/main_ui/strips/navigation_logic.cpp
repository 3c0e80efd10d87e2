/*
 * Shows how long the second building team remains and animates a new grant flying into the strip.
 * UpdateUI chooses between the two: true starts the presentation, which finishes by calling
 * UpdateUI(false), and that draws the lasting state with its countdown. A model update plays the
 * flight when the total time is positive, whereas an ordinary refresh goes straight to the lasting
 * state.
 */
#include "features/main_ui/strips/navigation_logic.h"

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/task/task.h"
#include "features/main_city/main_city_control.h"
#include "features/main_city/main_city_model.h"
#include "features/task/sign/sign_panel_new.h"
#include "platform/host/clock.h"
#include "resource/lang/lang.h"
#include "resource/managers/effects/partical_manager.h"
#include "resource/managers/sound_manager.h"
#include "ui/common/partical_def.h"
#include "ui/common/time/countdown.h"
#include "ui/common/tip/common_tips.h"
#include "ui/framework/panel/ui_manager.h"
#include "ui/widgets/image/image.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

constexpr float kBlackAlpha = 0.703125F;
constexpr double kFlightSeconds = 0.8;

MainCityModel& Town() { return *PluginMM::mainCity->model; }

// Uses the largest unit that fits and drops the remainder: 3599 seconds give 59 with the first
// text, 5400 give 1 with the second and 86400 give 1 with the third.
std::string GrantText(int32_t seconds) {
  if (seconds < 3600) return Lang::GetString("mainui_secondteam_1", seconds / 60);
  if (seconds < 86400) return Lang::GetString("mainui_secondteam_2", seconds / 3600);
  return Lang::GetString("mainui_secondteam_3", seconds / 86400);
}

/// "01:02:05" from an hour left, else "02:05".
void WriteTimeLeft(std::string& out, int64_t left) {
  TimeUtils::Write_Time_By_Seconds(out, static_cast<int32_t>(left), left >= 3600);
}

}  // namespace

NavigationLogic::NavigationLogic() {
  RefreshOn(Town().EventSecondTeamUpdate, &NavigationLogic::HandleSecondTeamUpdate);
  ClickOn("item", &NavigationLogic::Explain);
}

void NavigationLogic::HandleSecondTeamUpdate() { UpdateUI(Town().SecondTeamTotalTime > 0); }

void NavigationLogic::Explain() {
  BaseMM::sound->PlayUISound("click");
  CommonTipPanel2::ShowTip(Lang::GetString("mainui_secondteam_tip"), _cur_sender->sceneObject());
}

void NavigationLogic::UpdateUI(bool isupdate) {
  if (isupdate) {
    StartTask("_UpdateSecondTeam", _UpdateSecondTeam());
    return;
  }
  // An expiry below 1 means no team: the item is hidden and no countdown starts.
  const int32_t expire = Town().SecondTeamExpire;
  SetActive("navigation_list/item", expire >= 1);
  if (expire >= 1) StartTask("_TimeDown", _TimeDown(expire));
  // Also clears away what the presentation put up, since the flight ends through this path.
  SetActive("team_get_tips", false);
  SetActive("bg_black", false);
}

Routine NavigationLogic::_TimeDown(int32_t expire) {
  co_yield Task::Call(Countdown::Run(FindChild("navigation_list/item/Text"), expire, &WriteTimeLeft));
  SetActive("navigation_list/item", false);
}

Routine NavigationLogic::_UpdateSecondTeam() {
  // The sign-in window is this class; a lookup by the name "SignPanel" found none and never waited.
  while (const Ref<SignPanelNew> sign = UIManager::FindPanel<SignPanelNew>()) {
    // The window is looked up anew every 200 ms, so the wait ends when it is hidden as well as
    // when it is gone.
    if (!sign->Visible()) break;
    co_yield 200;
  }
  const Weak<SceneObject> tip = FindChild("team_get_tips");
  const Weak<SceneObject> black = FindChild("bg_black");
  const Vector3 destination = FindChild("startpos")->transform()->Position();
  // The flight moves the tip itself, so a later reading could give the destination instead of the
  // start. A zero vector stands for not yet taken.
  if (initpos == Vector3()) initpos = tip->transform()->Position();
  const Weak<Image> shade = black->GetComponent<Image>();
  shade->set_color(Color(0, 0, 0, kBlackAlpha));
  // An earlier flight leaves the tip at scale 0.2 on the destination, so scale and position are
  // reset before it is shown.
  tip->transform()->SetLocalScale(Vector3(1));
  tip->transform()->SetPosition(initpos);
  tip->SetActive(true);
  black->SetActive(true);
  SetText("team_get_tips", GrantText(Town().SecondTeamTotalTime));
  BaseMM::partical->PlayOnceEffect(ParticalDef::ID_SECOND_TEAM, sceneObject()->transform(), {}, 3.0F);
  PlayAnim();
  co_yield 350;

  const double start = HostClock::RealTime();
  while (true) {
    // Driven by elapsed time, not by a count of frames: after 0.4 s the rate is 0.5, the tip is
    // halfway at scale 0.6 and the shade has half its alpha. The clamp makes a late frame land
    // exactly on the destination.
    const float rate = std::clamp(static_cast<float>((HostClock::RealTime() - start) / kFlightSeconds), 0.0F, 1.0F);
    tip->transform()->SetPosition(initpos + (destination - initpos) * rate);
    shade->set_color(Color(0, 0, 0, kBlackAlpha * (1 - rate)));
    tip->transform()->SetLocalScale(Vector3(1 - 0.8F * rate));
    if (rate >= 1) {
      UpdateUI(false);
      co_return;
    }
    co_yield 0;
  }
}

}  // namespace dravik

/*
 * Draws the town's two building teams and turns taps on them into actions of the town. A refresh
 * is one full redraw of both items, which restarts a countdown for each team at work; when that
 * countdown ends it asks for the same redraw, so the bar moves on without a new event. Taps read
 * the status list afresh instead of keeping the one last drawn. Drawing and taps both need a list
 * of exactly two teams and do nothing to the items otherwise.
 */
#include "features/main_ui/bars/left_logic.h"

#include "core/log/log.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/defs/open_func_defs.h"
#include "features/main_city/building_team_status.h"
#include "features/main_city/main_city_control.h"
#include "features/main_city/main_city_model.h"
#include "features/main_ui/main_ui_control.h"
#include "features/main_ui/main_ui_panel.h"
#include "platform/animation/clip_player.h"
#include "resource/lang/lang.h"
#include "resource/managers/effects/partical_instance.h"
#include "resource/managers/effects/partical_manager.h"
#include "ui/common/lang_utils.h"
#include "ui/common/time/countdown.h"
#include "ui/common/tip/common_tips.h"
#include "ui/widgets/image/image.h"
#include "util/math/easing.h"
#include "util/time/time_utils.h"
#include "util/tween/tween_utils.h"

namespace dravik {
namespace {

constexpr int32_t kIdleEffect = 404219;
constexpr int32_t kWorkingEffect = 404218;
constexpr int32_t kSecondTeamEffect = 404232;
constexpr Color kLockedTint{0.5019608F, 0.5019608F, 0.5019608F, 1};
// The second team's tip follows an end that the town may move and closes with the tip, which Countdown::Follow does
// not: it steps by itself.
constexpr int32_t kTeamStepMs = 300;

MainCityControl& Town() { return *PluginMM::mainCity; }

// Colours both icon objects alike; one that the item lacks is skipped.
void Tint(const Weak<SceneObject>& item, const Color& color) {
  for (const char* id : {"icon", "icon/pic"}) {
    if (const Weak<Image> image = mygui_ext::FindChild<Image>(item, id)) image->set_color(color);
  }
}

// Within the free speed-up the work can be finished at once.
void WriteWorkLeft(std::string& out, int64_t left) {
  // The comparison is strict, so with exactly FREE_SPEED_SECOND left the free caption already
  // shows.
  if (left > MainCityControl::FREE_SPEED_SECOND) {
    LangUtils::WriteTimeStr(out, left);
  } else {
    // The string still holds the last time written, and the caption is appended to it.
    out.clear();
    Lang::AppendStringList(out, "mcity_tip_free", {});
  }
}

}  // namespace

void LeftLogic::AddRedFlags(LeftMenuType type, bool add) {
  // `Item1` gives "LeftLogic/item1", the same lower-case name by which the base finds the icon's
  // object.
  const std::string id = "LeftLogic/" + ToLower(EnumName(type));
  if (add) UILogic::AddFlag(id, -40, -30);
  else UILogic::RemoveFlag(id);
}

void LeftLogic::InitInfos() {
  // The array must have its size first, as `AddMenu` writes straight to the type's index.
  InitMenu(ToInt(LeftMenuType::Count));
  AddMenu(LeftMenuType::Item1, true, OpenFuncDefs::ID_MAOXIAN);
  AddMenu(LeftMenuType::Item2, true, OpenFuncDefs::ID_MAOXIAN);
}

}  // namespace dravik

namespace dravik {

LeftLogic::LeftLogic() {
  RefreshOn(Town().EventTeamStatusUpdate);
  RefreshOn(Town().model->EventGetSecondTeam, &LeftLogic::OnGetSecondTeam);
  ClickOn("arrow", &LeftLogic::Fold);
  ClickOn("item1", &LeftLogic::TapFirstTeam);
  ClickOn("item2", &LeftLogic::TapSecondTeam);
}

void LeftLogic::HandleTeamStatusUpdate() {
  if (Town().IsAllBuildingMaxLevel()) {
    SetActive("content", false);
    return;
  }
  SetActive("content", true);
  const auto& teams = Town().GetBuildingTeamStatus();
  // The calls below index 0 and 1 without a check of their own.
  if (teams.size() != 2) {
    Log::LogError("status list invalid not two count");
    return;
  }
  UpdateItem(FindChild("content/item_list/item1"), teams[0], 0);
  UpdateItem(FindChild("content/item_list/item2"), teams[1], 1);
}

// Everything that a former status may have left running is stopped first, whatever the new status
// is, so a team that turns from working to idle or locked keeps no clock, turn or effect. The
// index is part of the task's name: team 0 owns "_TimeDown0", and its clock stops without touching
// the other team's.
void LeftLogic::UpdateItem(const Weak<SceneObject>& item, const Ref<BuilddingTeamStatus>& data, int index) {
  const std::string task = Format("_TimeDown{0}", index);
  StopTask(task);
  const Weak<SceneObject> pic = mygui_ext::FindChild(item, "icon/pic");
  // Stopped and rewound, the turn leaves its pose, which is set upright.
  if (const Weak<ClipPlayer> player = pic->GetComponent<ClipPlayer>()) player->Stop();
  pic->transform()->SetLocalRotation(Quaternion());
  // Each redraw starts a loop below, so without this the loops would pile up on the item.
  BaseMM::partical->ClearEffect(item->transform());
  using Status = BuilddingTeamStatus::Status;
  const bool working = data->status == Status::working;
  mygui_ext::SetActive(item, "Text", working);
  mygui_ext::SetActive(item, "lock", data->status == Status::unopen);
  Tint(item, data->status == Status::unopen ? kLockedTint : Color::White());
  // A locked team shows its lock and the grey tint, with neither an effect nor a clock.
  if (data->status == Status::unopen) return;
  BaseMM::partical->PlayLoopEffect(working ? kWorkingEffect : kIdleEffect, item->transform());
  if (!working) return;
  if (const Weak<ClipPlayer> player = pic->GetComponent<ClipPlayer>()) player->Play("icon_pic_rot");
  // The task keeps the end it is given here; an end that moves is taken up by the next redraw,
  // which stops this task and starts another.
  StartTask(task, _TimeDown(mygui_ext::FindChild(item, "Text"), data->expire));
}

Routine LeftLogic::_TimeDown(Weak<SceneObject> text, int32_t expire) {
  co_yield Task::Call(Countdown::Run(text, expire, &WriteWorkLeft, kTeamStepMs));
  co_yield 1000;
  // The redraw stops the task of this very name, so nothing may follow it here.
  HandleTeamStatusUpdate();
}

void LeftLogic::UpdateUI(bool onshow) {
  if (!onshow) PlayAnim("content", isshow ? showanim : hideanim);
}

void LeftLogic::Fold() {
  // The flag flips before the animation is chosen: from true it becomes false, and the fold-in
  // plays.
  isshow = !isshow;
  UpdateUI(false);
}

void LeftLogic::TapFirstTeam() {
  const auto& teams = Town().GetBuildingTeamStatus();
  if (teams.size() == 2) Town().OnClickBuildingTeam(teams[0]);
}

void LeftLogic::TapSecondTeam() {
  const auto& teams = Town().GetBuildingTeamStatus();
  if (teams.size() != 2) return;
  if (teams[1]->status != BuilddingTeamStatus::Status::unopen) {
    const int64_t left = Town().model->SecondTeamExpire - TimeUtils::GetServerTimeSec();
    const auto tip = CommonTipPanel2::ShowTip(LangUtils::GetTimeStr(left), sceneObject());
    if (!IsTaskRuning("ticket_timedown")) StartTask("ticket_timedown", ticket_timedown(tip));
  }
  Town().OnClickBuildingTeam(teams[1]);
}

// Follows the second team's end for as long as the tip shows. The wait at the start lets the tip
// come on screen first; the loop below takes a tip that is not shown as a reason to stop.
Routine LeftLogic::ticket_timedown(Ref<CommonTipPanel2> tip) {
  // However it ends, the tip closes with it.
  Task::SetLeave([tip] { tip->PlayHide(); });
  while (!tip->sceneObject() || !tip->sceneObject()->IsActiveInHierarchy()) co_yield 0;
  // The tip keeps the text it shows, and is drawn and placed again for each new one.
  const Countdown::Writer write = [tip](std::string& out, int64_t left) {
    LangUtils::WriteTimeStr(out, left);
    tip->set_text(out);
  };
  int32_t expire = Town().model->SecondTeamExpire;
  Countdown countdown(tip->FindChild("content"), expire, write);
  int64_t drawn = -1;
  while (true) {
    co_yield kTeamStepMs;
    if (!tip->IsShow()) co_return;
    // A moved end needs a new countdown: if the town changes 5000 to 8600, the next step drops the
    // old one and counts to 8600.
    if (Town().model->SecondTeamExpire != expire) {
      expire = Town().model->SecondTeamExpire;
      countdown = Countdown(tip->FindChild("content"), expire, write);
    }
    const int64_t left = countdown.Update();
    if (left < 0) co_return;
    // At a step of 300 ms the same second comes up three or four times, and the tip is placed
    // again only for the first of them. The initial -1 equals no time that gets here, so the first
    // one is drawn too.
    if (std::exchange(drawn, left) != left) tip->updateview();
  }
}

void LeftLogic::OnGetSecondTeam() { StartTask("OnGetSecondTeam", FlyToSecondTeam()); }

Routine LeftLogic::FlyToSecondTeam() {
  struct Flight : Object {
    Weak<ParticalInstance> effect;
  };
  // The leave action is set before the effect exists, so both share this object: the action sees
  // whatever effect was stored by the time it runs.
  const auto flight = New<Flight>();
  Weak<ParticalInstance>* effect = &flight->effect;
  // Set ahead of the first early return, so the teams' status is updated even when there is no
  // screen to fly over.
  Task::SetLeave([flight] {
    if (flight->effect) BaseMM::partical->ReleaseInstance(flight->effect);
    PluginMM::mainCity->UpdateBuildingTeamStatus();
  });
  const Ref<MainUIPanel> screen = PluginMM::mainUI->mainui_panel;
  if (!screen || !screen->sceneObject()) co_return;
  *effect = BaseMM::partical->PlayLoopEffect(kSecondTeamEffect, screen->sceneObject()->transform());
  co_yield 600;
  // The effect may have gone during the wait.
  if (!*effect) co_return;
  // Read after the wait, so the flight goes to where the item stands at that moment.
  const Vector3 target = FindChild("content/item_list/item2")->transform()->Position();
  co_yield Task::Call(TweenUtils::MovePos((*effect)->transform(), target, 0.3F, false, easing::Linear::easeNone));
}

}  // namespace dravik

/*
 * Shows one sign-in activity a page of eight days at a time, with one day featured beside them.
 * The panel gets its data, claims and asks again through the three functions it is built with.
 * Each refresh fills signinfo, picks the page around the current day, draws its slots and then the
 * featured day, whose tasks run the countdown and ask for new state once it is over. An
 * OnDataUpdate for the same activity starts the next refresh.
 */
#include "features/task/sign/sign_panel_new.h"

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/heroes/hero.h"
#include "data/entity/activities/task.h"
#include "data/entity/hero.h"
#include "features/bag/item_utils.h"
#include "features/bag/package_control.h"
#include "features/hero/hero_model.h"
#include "features/hero/roster/hero_control.h"
#include "features/hero/roster/hero_info.h"
#include "features/hero/utils/skill_utils.h"
#include "features/task/sign_control.h"
#include "resource/lang/lang.h"
#include "resource/managers/effects/partical_instance.h"
#include "resource/managers/effects/partical_manager.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/lang_utils.h"
#include "ui/common/prefab_utils.h"
#include "ui/common/time/countdown.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

constexpr int kPageDays = 8;
constexpr int32_t kClaimableEffect = 404251;
/// The asks for the activity's state when its countdown has run out: at most one a turn of the key "updateshop".
constexpr int32_t kTimeOutAskMs = 2000;
// The time-out is looked for at this step, and shows no time.
constexpr int32_t kTimeOutStepMs = 500;

// Callers take 0 as no hero or no effect, which is also what a day without show_conf gives.
int32_t ConfInt(const entity::SignDetail& row, std::string_view key) {
  return row.show_conf ? row.show_conf->Get(key).To<int32_t>() : 0;
}

}  // namespace

SignPanelNew::SignPanelNew(std::function<void(SignPanelInfo&)> fill,
                           std::function<void(const Ref<entity::SignDetail>&)> claim, std::function<void()> time_out)
    : MyPanel2(Dialog("sign_panel_new")),
      UpdateSignInfo(std::move(fill)),
      GetRewardCallback(std::move(claim)),
      TimeOutCallback(std::move(time_out)),
      signinfo(New<SignPanelInfo>()) {
  RefreshOn(PluginMM::sign->model->OnDataUpdate, &SignPanelNew::signupdate);
  ClickOn("skillbox", &SignPanelNew::ShowSkillTip);
  ClickOnData(&SignPanelNew::TapDay);
}

// Allows one time-out ask per showing: updateSignTime sets the mark, and it is cleared here.
void SignPanelNew::OnShow() { m_sendreq = false; }

void SignPanelNew::OnRefresh() {
  if (UpdateSignInfo) UpdateSignInfo(*signinfo);
  updateview();
}

void SignPanelNew::signupdate(int32_t signid) {
  // OnDataUpdate names the activity that changed; a change to another one is ignored.
  if (signid == signinfo->unique_id) OnRefresh();
}

// Gives the index of the first claimable day, else of the first waiting one, else of the last. An
// empty list gives -1, which updateview raises to 0.
int SignPanelNew::getCurDay() const {
  const auto& days = signinfo->signlist;
  const int claimable =
      days.FindIndex([](const auto& row) { return row->status == entity::SignDetail::CAN_GET_REWARD; });
  if (claimable >= 0) return claimable;
  const int waiting =
      days.FindIndex([](const auto& row) { return row->status == entity::SignDetail::CANNOT_GET_REWARD; });
  return waiting >= 0 ? waiting : days.size() - 1;
}

void SignPanelNew::updateview() {
  const auto& days = signinfo->signlist;
  // Integer division finds the page's first index: day index 10 gives 10 / 8 * 8 = 8, so slots 1
  // to 8 stand for indices 8 to 15.
  const int page = std::max(getCurDay(), 0) / kPageDays * kPageDays;
  // Collected over the whole page before updateShow, which reads it to choose between the
  // countdown and a fixed line.
  have_redflag = false;
  for (int k = 1; k <= kPageDays && page + k - 1 < days.size(); ++k) {
    const Ref<entity::SignDetail>& row = days[page + k - 1];
    updateSignItem(FindChild(Format("signlist/signitem{0}", k)), row);
    if (row->status == entity::SignDetail::CAN_GET_REWARD) have_redflag = true;
  }
  if (days.empty()) return;
  // The first waiting hero day on the page is featured, otherwise the page's last day. With 14
  // days and the page starting at 8 that is index min(15, 13) = 13.
  Ref<entity::SignDetail> featured;
  for (int i = page; i < page + kPageDays && i < days.size() && !featured; ++i) {
    if (ConfInt(*days[i], "hero_id") >= 1 && days[i]->status == entity::SignDetail::CANNOT_GET_REWARD)
      featured = days[i];
  }
  updateShow(featured ? featured : days[std::min(page + kPageDays - 1, days.size() - 1)]);
}

void SignPanelNew::updateSignItem(const Weak<SceneObject>& slot, const Ref<entity::SignDetail>& row) {
  mygui_ext::SetData(slot, Value(row));
  if (const Ref<ItemBoxInfo> reward = ItemUtils::FirstItem(row->rewards)) {
    const Weak<SceneObject> box = mygui_ext::FindChild(slot, "itembox");
    ItemUtils::UpdateItemBoxBase(box, reward);
    // An item the tables lack has no colour to draw; the rest of the page is drawn.
    if (reward->baseinfo) {
      mygui_ext::SetSprite(box, "bg", AtlasNameUtils::GetItemBg2(reward->baseinfo->color_sort_id));
      mygui_ext::SetSprite(box, "shadow", "common/bg_item2");
    }
  }
  mygui_ext::SetText(slot, "days/number", row->sign_days);
  mygui_ext::SetActive(slot, "sign", row->status == entity::SignDetail::HAVE_GET_REWARD);
  // The slot is drawn anew at every refresh, so a day claimed since must lose the effect it had.
  BaseMM::partical->ClearEffect(slot->transform());
  if (row->status == entity::SignDetail::CAN_GET_REWARD) {
    if (const Weak<ParticalInstance> effect = BaseMM::partical->PlayLoopEffect(kClaimableEffect, slot->transform())) {
      effect->BindUI();
    }
  }
}

void SignPanelNew::updateShow(const Ref<entity::SignDetail>& row) {
  const Value pic = row->show_conf ? row->show_conf->Get("pic_id") : Value();
  const std::string pic_id = pic.IsNone() ? "" : pic.To<std::string>();
  const int32_t hero_id = ConfInt(*row, "hero_id");
  const int32_t effect_id = ConfInt(*row, "effect_id");
  _picture->SetActive(true);
  // These parts may still be on from the day shown before, so all four are hidden first and each
  // is turned on below when this day has it.
  for (const std::string_view hidden : {"speed", "desc_pic", "desc_text", "skill_info"}) SetActive(hidden, false);
  if (!pic_id.empty()) SetRawImage("bg/img", pic_id);
  // A hero the tables lack (the look-up logs it) is left out; the rest of the featured day is drawn.
  const Ref<entity::HeroBase> base = hero_id != 0 ? DB::HeroBaseMap[hero_id] : nullptr;
  const Ref<HeroInfo> hero = base ? PluginMM::hero->model->CreateHeroInfoByHeroBase(base) : nullptr;
  if (hero) {
    // Set after pic_id's picture, so the hero's card takes its place.
    SetRawImage("bg/img", AtlasNameUtils::GetHeadCardImage(base->res_id));
    SetActive("skill_info", true);
    const Weak<SceneObject> skillbox = _skillbox;
    // The main skill at its own level; the line below it gives the total. A hero sent without its levels shows 0.
    const SharedArray<int32_t>& levels = hero->ch_info->skill_levels;
    PrefabUtils::UpdateNewSkillbox(skillbox, hero->skilinfo(), 1, levels.empty() ? 0 : levels[0]);
    SetText("skill_info/level/Text", SkillUtils::GetSkillTotalLevel(hero));
    // ShowSkillTip takes the hero from here when the box is clicked.
    mygui_ext::SetData(skillbox, Value(hero));
    const Weak<SceneObject> img = _picture;
    BaseMM::partical->ClearEffect(img->transform());
    if (effect_id >= 1) {
      if (const Weak<ParticalInstance> effect = BaseMM::partical->PlayLoopEffect(effect_id, img->transform())) {
        effect->BindUI();
      }
    }
    SetActive("speed", true);
    SetText("speed/Text", LangUtils::GetHeroSpeed(base));
  }
  if (!row->desc.empty()) {
    SetActive("desc_text", true);
    SetText("desc_text", row->desc);
  }
  if (!row->desc_pic.empty()) {
    SetActive("desc_pic", true);
    SetRawImage("desc_pic", row->desc_pic);
  }
  const bool waits = row->status == entity::SignDetail::CANNOT_GET_REWARD;
  SetActive("times", waits);
  // Both tasks may still run for the day shown before. They are stopped ahead of the return, so
  // that a claimed or claimable day is left with neither.
  StopTask("times");
  StopTask("time_out");
  if (!waits) return;
  SetActive("times/icon_clock", !have_redflag);
  if (have_redflag) {
    SetText("times/Text", Lang::GetString("sign_tip9"));
  } else {
    StartTask("times",
              Countdown::Run(FindChild("times/Text"), row->can_sign_time, Countdown::InText("sign_tip2", true)));
  }
  StartTask("time_out", updateSignTime(row));
}

Routine SignPanelNew::updateSignTime(Ref<entity::SignDetail> row) {
  // Asks once the time is out, and shows no time.
  for (;;) {
    // The key's turn is taken at every step, passed or not, so that the time-out waits for the first turn after it.
    const bool may_ask = TimeUtils::CheckFreq("updateshop", kTimeOutAskMs);
    // The mark is exchanged after the two tests, so it is set only when the time is out and the
    // turn was given. With can_sign_time at 1000 nothing is asked at 1000; from 1001 on the first
    // step that gets the turn asks. The loop then runs on without asking again.
    if (row->can_sign_time < TimeUtils::GetServerTimeSec() && may_ask && !std::exchange(m_sendreq, true) &&
        TimeOutCallback) {
      TimeOutCallback();
    }
    co_yield kTimeOutStepMs;
  }
}

void SignPanelNew::TapDay(const Ref<entity::SignDetail>& row) {
  // The status does not change here: the claim goes out through the callback, and a later update
  // redraws the panel. A claimed or waiting day shows its reward instead.
  if (row->status == entity::SignDetail::CAN_GET_REWARD) {
    if (GetRewardCallback) GetRewardCallback(row);
  } else if (const Ref<ItemBoxInfo> reward = ItemUtils::FirstItem(row->rewards); reward && reward->baseinfo) {
    PluginMM::package->ShowTip(reward->baseinfo->id);
  }
}

void SignPanelNew::ShowSkillTip() {
  if (const Ref<HeroInfo> hero = SenderData<HeroInfo>()) PluginMM::hero->ShowSkillTip(hero);
}

}  // namespace dravik

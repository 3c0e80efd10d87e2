/*
 * Draws the month's sign-in calendar and sends what a tap on a day asks for. OnRefresh redraws the
 * page from the model's daysignInfo, and StateOf sorts each day by the signed and login lists held
 * there. updateItem and TapDay both go by StateOf, so what a day shows and what a tap on it does
 * agree. A tap changes no state here: the request goes out through SignModel, and the page is
 * redrawn when OnDaySignUpdate fires.
 */
#include "features/task/sign/day_sign_logic.h"

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/unlock/func_open_control.h"
#include "data/db/tables/task.h"
#include "data/defs/open_func_defs.h"
#include "data/defs/task_defs.h"
#include "data/entity/activities/task.h"
#include "features/bag/item_utils.h"
#include "features/bag/package_control.h"
#include "features/bag/package_model.h"
#include "features/bag/tips_utils.h"
#include "features/task/sign/sign_messages.h"
#include "features/task/sign_control.h"
#include "resource/lang/lang.h"
#include "resource/managers/effects/partical_instance.h"
#include "resource/managers/effects/partical_manager.h"
#include "startup/login/login_control.h"
#include "startup/login/server_info.h"
#include "startup/sdk/sdk_control.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/time/countdown.h"
#include "ui/widgets/list/list.h"
#include "util/settings/my_player_prefs.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

constexpr int32_t kToSignEffect = 404152;
constexpr std::string_view kQuestionDot = "DaySignLogic/btn_question";
constexpr float kQuestionDotX = -14;
constexpr float kQuestionDotY = -19;

const ServerConfigInfo& Config() { return *BaseMM::login->model->ServerConfigInfo; }

// A list that was not sent counts as holding no day.
bool Contains(const SharedArray<int32_t>& days, int32_t day) { return days && days->Contains(day); }

void ShowRewardTip(const entity::DailySign& row) {
  const Ref<ItemBoxInfo> reward = ItemUtils::FirstItem(row.rewards);
  if (reward && reward->baseinfo) PluginMM::package->ShowTip(reward->baseinfo->id);
}

}  // namespace

DaySignLogic::DaySignLogic() {
  RefreshOn(PluginMM::sign->model->OnDaySignUpdate);
  ClickOn("btn_question", &DaySignLogic::OpenQuestion);
  ClickOn("btn_facebook", [] { PluginMM::sdk->OpenFacebook(); });
  ClickOn("btn_vk", [] { PluginMM::sdk->OpenVk(); });
  ClickOnData(&DaySignLogic::TapDay);
}

void DaySignLogic::OnInit() { m_model = PluginMM::sign->model; }

int32_t DaySignLogic::LatestLogin() const {
  const auto& login_day = m_model->daysignInfo->login_day;
  return login_day.empty() ? 0 : login_day[login_day.size() - 1];
}

// Being signed is tested first, since a signed login day stands in both lists. With logins 1, 3
// and 7 and only 1 signed, day 1 is signed, 3 and 7 can be signed, 5 can be made up and 9 is still
// to come. With no login yet the latest is 0, so no day can be made up. Needs daysignInfo to be
// set.
DaySignLogic::DayState DaySignLogic::StateOf(const entity::DailySign& row) const {
  const auto& info = *m_model->daysignInfo;
  if (Contains(info.signed_day, row.day_num)) return DayState::kSigned;
  if (Contains(info.login_day, row.day_num)) return DayState::kToSign;
  return row.day_num <= LatestLogin() ? DayState::kMakeUp : DayState::kLater;
}

void DaySignLogic::OnRefresh() {
  if (!m_model || !m_model->daysignInfo) return;
  const auto& info = *m_model->daysignInfo;
  SetText("sign_times/text", Format(Lang::GetString("sign_tip3"), info.signed_day.size()));
  // A refresh may come while the countdown runs, so it is started only when none is running.
  if (!IsTaskRuning("day_left")) {
    StartTask("day_left", Countdown::RunToDaysEnd(FindChild("times"), Countdown::InText("sign_tip4", true)));
  }

  // updateItem keeps the first day to sign that it draws, so the last refresh's day must be
  // dropped before the list is drawn.
  _first_to_sign = nullptr;
  const auto days = DB::DailySignList.Where([&](const auto& row) { return row->month_num == info.my_month; });
  const Weak<List> list = FindChild<List>("itemlist");
  list->UpdateItems(days, {this, &DaySignLogic::updateItem});
  const int32_t latest = LatestLogin();
  // With nothing to sign the list moves to the latest login day; with no login at all it is not
  // moved.
  const Ref<entity::DailySign> target =
      _first_to_sign ? _first_to_sign
                     : days.Find([&](const auto& row) { return latest > 0 && row->day_num == latest; });
  if (target) list->MoveToItem(Value(target), true, false);

  SetActive("btn_facebook", IsFuncOpen(OpenFuncDefs::ID_FACE_BOOK) && !Config().facebook_url.empty());
  SetActive("btn_vk", !Config().vk_url.empty());
  const std::string& url = Config().google_question_url;
  if (SetFuncOpen("btn_question", OpenFuncDefs::ID_WENJUAN))
    mygui_ext::SetCommButtonGray(FindChild("btn_question"), url.empty());
  // The clicked mark is kept per address, so a new questionnaire address brings the dot back.
  if (!url.empty() && !MyPlayerPrefs::GetBoolean(SignModel::QuestionClickedKey(url))) {
    AddFlag(kQuestionDot, kQuestionDotX, kQuestionDotY);
  } else {
    RemoveFlag(kQuestionDot);
  }
}

void DaySignLogic::updateItem(Weak<SceneObject> item, Ref<entity::DailySign> row) {
  // TapDay is handed this row when the item is clicked.
  mygui_ext::SetData(item, Value(row));
  item->name = Format("signitem{0}", row->day_num);
  if (const Ref<ItemBoxInfo> reward = ItemUtils::FirstItem(row->rewards)) {
    const Weak<SceneObject> box = mygui_ext::FindChild(item, "itembox");
    ItemUtils::UpdateItemBoxBase(box, reward);
    // An item the tables lack has no colour to draw; the rest of the calendar is drawn.
    if (reward->baseinfo) {
      mygui_ext::SetSprite(box, "bg", AtlasNameUtils::GetItemBg2(reward->baseinfo->color_sort_id));
      mygui_ext::SetSprite(box, "shadow", "common/bg_item2");
    }
  }
  mygui_ext::SetText(item, "days/number", row->day_num);
  const DayState state = StateOf(*row);
  mygui_ext::SetActive(item, "sign", state == DayState::kSigned);
  mygui_ext::SetActive(item, "icon_buqian", state == DayState::kMakeUp);
  // An earlier draw may have left its effect on the item, and the day may have been signed since.
  BaseMM::partical->ClearEffect(item->transform());
  if (state == DayState::kToSign) {
    if (!_first_to_sign) _first_to_sign = row;
    if (const Weak<ParticalInstance> effect = BaseMM::partical->PlayLoopEffect(kToSignEffect, item->transform())) {
      effect->BindUI();
    }
  }
}

void DaySignLogic::MakeUp(const Ref<entity::DailySign>& row) const {
  // The count is taken at the press: a player without a card pays the diamonds.
  const int64_t held = PluginMM::package->model->GetEquipNumberByID(DailySignDefs::USE_EQUIP_ID);
  // The action holds the model, the row and the count but not this page. With no card held it
  // sends 1, to pay in diamonds; with two held it sends 0.
  const Weak<SignModel> sign = m_model;
  TipsUtils::CheckItemOKAndBuy(DailySignDefs::USE_EQUIP_ID, DailySignDefs::USE_EQUIP_NUM, DailySignDefs::USE_GOLD_NUM,
                               "", [](std::string cost) {
    return Format(Lang::GetString("sign_tip5"), cost);
  }, Action<>{sign, [sign, row, held] { sign->SendDaySign(row->month_num, row->day_num, held <= 0 ? 1 : 0); }}, "");
}

void DaySignLogic::OpenQuestion() {
  const std::string& url = Config().google_question_url;
  // Marked before updateRedFlag, which reads the mark to decide the dot.
  MyPlayerPrefs::SetBoolean(SignModel::QuestionClickedKey(url), true);
  RemoveFlag(kQuestionDot);
  m_model->updateRedFlag();
  PluginMM::sdk->OpenQuestion();
}

void DaySignLogic::TapDay(const Ref<entity::DailySign>& row) {
  // StateOf reads daysignInfo, which the model drops at a day change until the answer comes.
  if (!m_model->daysignInfo) return;
  switch (StateOf(*row)) {
    case DayState::kToSign: m_model->SendDaySign(row->month_num, row->day_num, 0); return;
    case DayState::kMakeUp: MakeUp(row); return;
    default: ShowRewardTip(*row); return;
  }
}

}  // namespace dravik

/*
 * Draws the season's challenge tab from the model's `lantu_info`: daily and round task cards with
 * a wish card while the season runs, and a countdown to the next season once it has ended.
 * `UpdateCard` picks the state by server time and fills `_card_list`, through which a claimed
 * reward later finds its card. A reward flips that card and a star gain counts the wish card up,
 * each in a routine of its own. `canclick` is the lock they share: a flip holds it, and meanwhile
 * presses are dropped and the redraw for a season update waits.
 */
#include "features/task/season/lantu_tiaozhan_logic.h"

#include <numbers>

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/unlock/func_open_control.h"
#include "data/db/tables/task.h"
#include "data/entity/activities/task.h"
#include "features/task/season/lantu_control.h"
#include "features/task/season/lantu_messages.h"
#include "features/task/season/lantu_panels.h"
#include "features/task/task_guide_control.h"
#include "resource/lang/lang.h"
#include "resource/managers/effects/partical_manager.h"
#include "ui/common/lang_utils.h"
#include "ui/common/notice_control.h"
#include "ui/common/partical_def.h"
#include "ui/common/time/countdown.h"
#include "ui/widgets/effects/clip_slider.h"
#include "ui/widgets/image/image.h"
#include "util/settings/my_player_prefs.h"
#include "util/time/time_utils.h"
#include "util/tween/tween_utils.h"

namespace dravik {

using namespace PackLantu;

namespace {

// Splits the season's tasks by `order`: `UpdateCard` takes those above 10 as daily cards and those
// below 10 as round cards, so a task of exactly 10 enters neither list.
constexpr int32_t kChallengeDailyOrder = 10;
constexpr int kDailyCards = 3;
constexpr int kRoundCards = 5;
constexpr float kHalfTurnSeconds = 0.3F;
// The pause between the two half turns of a flip, in which the gained stars are shown; a whole
// flip thus takes about 0.3 + 0.4 + 0.3 = 1 second.
constexpr int kShowGainMs = 400;
constexpr float kCountUpSeconds = 1.2F;
constexpr float kBurstSeconds = 3;
/// A stale season or a daily card's end asks for the season at most this often.
constexpr int32_t kAskAgainMs = 2000;
constexpr std::string_view kAskKey = "lantu_info";
// Holds the server time, in seconds, of the last hint or the last hiding of the tab. `OnShow` and
// `ShowDailyHint` both compare it with the present to decide whether today's hint is still due.
constexpr std::string_view kShowTimeKey = "lantu_flag_showtime";
constexpr std::string_view kHintFlag = "LantuTiaozhanLogic/content/state1/btn_title";
constexpr std::string_view kWishCard = "content/state1/wish_card";

// Null when the table has no row of this id, so callers test the result before they read it.
Ref<entity::LantuBase> CardRow(int32_t id) {
  return DB::LantuBaseList.Find([&](const auto& row) { return row->id == id; });
}

/// The last row's stars: beyond them the wish card shows "MAX".
int32_t LastStars() { return DB::LantuVisionBaseList.empty() ? 0 : DB::LantuVisionBaseList.back()->star_num; }

void SortByOrder(Array<Ref<LantuTask>>& cards) {
  cards.Sort([](const auto& a, const auto& b) { return a->order - b->order; });
}

// A zero divisor gives 0, so a task without a target or a level without a span draws an empty bar
// instead of passing an infinity or NaN on to the widget.
float Ratio(float a, float b) { return b == 0 ? 0 : a / b; }

/// Past the last level the stars run beyond the span, and the bar stays full.
void FillBar(const Weak<SceneObject>& card, float rate) {
  if (const Weak<Image> bar = mygui_ext::FindChild<Image>(card, "progress_bar")) {
    bar->set_fillAmount(std::clamp(rate, 0.0F, 1.0F));
  }
}

}  // namespace

// Here, not at each showing: a listener added again at every opening of the window would be heard once more each time.
LantuTiaozhanLogic::LantuTiaozhanLogic() : _model(PluginMM::lantu->model) {
  RefreshOn(_model->OnRecvReward, &LantuTiaozhanLogic::HandleRecvReward);
  RefreshOn(_model->OnRecvLantuUpdate, &LantuTiaozhanLogic::HandleLantuUpdate);
  RefreshOn(_model->OnRecvLantuInfo, &LantuTiaozhanLogic::UpdateUI);
  ClickOn("btn_title", &LantuTiaozhanLogic::ShowDailyHint);
  ClickOn("wish_icon", &LantuTiaozhanLogic::OpenWishCard);
}

void LantuTiaozhanLogic::OnShow() {
  // Each showing starts with the lock open, whatever state the last one left it in.
  canclick = true;
  if (!_model->lantu_info) return;
  UpdateCard(true);
  const int64_t seen = MyPlayerPrefs::GetInt(kShowTimeKey, 0);
  // With nothing stored yet, `seen` is 0, which no present day matches, so the first showing puts
  // up the red dot.
  if (TimeUtils::CheckTwoTimeStampOneDay(seen, TimeUtils::GetServerTimeSec())) {
    RemoveFlag(kHintFlag);
  } else {
    AddFlag(kHintFlag, FlagType::RedDot, {}, false, -20, -20);
  }
}

void LantuTiaozhanLogic::OnHide() {
  PluginMM::lantu->UpdateRedFlag(true);
  // Hiding the tab counts as having seen the hint: neither the red dot nor the tip of
  // `ShowDailyHint` comes again on the same server day, even if the title was never pressed.
  UpdateFlagShowTime();
  PluginMM::lantu->StopTask();
}

void LantuTiaozhanLogic::UpdateFlagShowTime() { MyPlayerPrefs::SetInt(kShowTimeKey, TimeUtils::GetServerTimeSec()); }

void LantuTiaozhanLogic::AskForSeason() {
  int32_t wait_sec = 0;
  // A refused ask leaves the time still to wait in `wait_sec`, in seconds, while the delay below
  // is in milliseconds; hence the factor of 1000.
  if (TimeUtils::CheckFreq(kAskKey, kAskAgainMs, wait_sec)) {
    _model->SendC2M_LANTU_INFO();
    return;
  }
  // Asked a moment ago: ask once more when the turn comes; a later ask meanwhile replaces this one.
  DelayCall(wait_sec * 1000, "_AskForSeason", Action<>{this, &LantuTiaozhanLogic::AskForSeason});
}

// With `updatevision` false the wish card is left as it stands, so a redraw after a season update
// doesn't overwrite a count-up that may be running on it.
void LantuTiaozhanLogic::UpdateCard(bool updatevision) {
  // Emptied before the early returns below, so that a reward arriving after one of them can't flip
  // a card that this call hasn't drawn.
  _card_list.clear();
  const auto& info = _model->lantu_info;
  if (!info) return;
  const int64_t now = TimeUtils::GetServerTimeSec();
  // Tested before the season's end, as a season past its refresh is usually past its end too and
  // would otherwise show the waiting state. With an end of 1000 and a refresh of 1500, time 1000
  // still draws cards, 1200 the countdown, and 1501 asks for new data and draws nothing.
  if (info->refresh_time < now) {
    AskForSeason();
    return;
  }
  if (info->end_time < now) {
    SetActive("content/state1", false);
    SetActive("content/state2", true);
    const Weak<SceneObject> card = FindChild("content/state2/wish_card");
    const auto [a, b] = PluginMM::lantu->GetLantuVisionStar();
    FillBar(card, Ratio(static_cast<float>(a), static_cast<float>(b)));
    if (info->vision->star < LastStars()) {
      mygui_ext::SetText(card, "wish_star/number", b);
      mygui_ext::SetText(card, "wish_star/percent", Format("{0}/{1}", a, b));
    } else {
      mygui_ext::SetText(card, "wish_star/number", "MAX");
      mygui_ext::SetText(card, "wish_star/percent", Format("{0}/-", a));
    }
    // A countdown already running is left to go on; redraws come more often than the time it
    // counts to changes.
    if (!IsTaskRuning("_UpdateNextTime")) {
      StartTask("_UpdateNextTime", _UpdateNextTime(FindChild("content/state2/times/text"), info->refresh_time));
    }
    return;
  }
  SetActive("content/state1", true);
  SetActive("content/state2", false);

  // A state without its card list holds no cards, and fails the count as any other wrong count does.
  const Array<Ref<LantuTask>> cards = info->tasks.Copy();
  Array<Ref<LantuTask>> daily = cards.Where([](const auto& card) { return card->order > kChallengeDailyOrder; });
  // A wrong count ends the redraw. Here no card is drawn or listed; at the round count below, the
  // three daily cards already are, but the wish card isn't reached.
  if (daily.size() != kDailyCards) {
    Log::LogError("daily task count not equal 3");
    return;
  }
  // The order decides the slot: tasks of orders 13, 11 and 12 go to `card1` to `card3` as 11, 12,
  // 13. The first one's end time then serves the single countdown above all three.
  SortByOrder(daily);
  const Weak<SceneObject> top = FindChild("content/state1/top");
  // A daily card without an end has no countdown: counting to time 0 would ask for the season at every redraw.
  if (daily[0]->end_time && !IsTaskRuning("_UpdateDailyEndtime")) {
    StartTask("_UpdateDailyEndtime",
              _UpdateDailyEndtime(mygui_ext::FindChild(top, "btn_title/text"), *daily[0]->end_time));
  }
  for (int i = 0; i < kDailyCards; ++i) {
    const Weak<SceneObject> item = mygui_ext::FindChild(top, Format("mission_list/card{0}", i + 1));
    UpdateLantuTask(item, daily[i]);
    _card_list.push_back(item);
  }

  Array<Ref<LantuTask>> round = cards.Where([](const auto& card) { return card->order < kChallengeDailyOrder; });
  if (round.size() != kRoundCards) {
    Log::LogError("round task count not equal 5");
    return;
  }
  SortByOrder(round);
  for (int i = 0; i < kRoundCards; ++i) {
    const Weak<SceneObject> item = FindChild(Format("content/state1/mission_card{0}", i + 1));
    UpdateLantuTask(item, round[i]);
    _card_list.push_back(item);
  }
  if (updatevision) UpdateVision();
}

void LantuTiaozhanLogic::UpdateLantuTask(const Weak<SceneObject>& item, const Ref<LantuTask>& data) {
  // Binds the task to the card. `OnClick` and `HandleRecvReward` read it back from there, so a
  // card must be drawn through this method for presses and rewards to find it.
  mygui_ext::SetData(item, Value(data));
  const Ref<entity::LantuBase> row = CardRow(data->id);
  const bool round = data->order < kChallengeDailyOrder + 1;
  mygui_ext::SetSprite(item, "top", round ? Format("lantu/title_arrtri{0}", data->order) : "lantu/title_arrtri1");
  mygui_ext::SetActive(item, "number", round);
  mygui_ext::SetActive(item, "icon_times", !round);
  if (round && row) mygui_ext::SetText(item, "number", row->loop_first);
  // Without a table row the card shows a gain of 0 and keeps the title, text and icon it had
  // before.
  const int32_t stars = row ? row->star_num : 0;
  if (row) {
    mygui_ext::SetText(item, "title", row->title);
    mygui_ext::SetText(item, "text", row->tip);
    mygui_ext::SetRawImage(item, "icon", row->res_id);
  }
  mygui_ext::SetText(item, "text2", Format("#603+{0}", stars));
  // The same objects are drawn again and again with other tasks, so every part that a status
  // switches is first set back; otherwise a new task would keep the finished look of the one
  // before.
  mygui_ext::SetActive(item, "text4", false);
  mygui_ext::SetActive(item, "bg_finish", false);
  mygui_ext::SetActive(item, "text", true);
  mygui_ext::SetActive(item, "text2", true);
  // Cleared before the status is looked at: a card no longer claimable loses its loop, and one
  // that still is doesn't gather a second.
  BaseMM::partical->ClearEffect(item->transform());

  // Status 1 is claimable: the button carries the stars in its price, so the plain star text goes.
  // The progress bar stays, as only status 2 hides it.
  if (data->status == 1) {
    BaseMM::partical->PlayLoopEffect(ParticalDef::ID_LANTU_FANPAI, item->transform());
    mygui_ext::SetActive(item, "btn_get_reward", true);
    mygui_ext::SetText(item, "btn_get_reward/price", Format("#603+{0}", stars));
    mygui_ext::SetActive(item, "text2", false);
  } else {
    mygui_ext::SetActive(item, "btn_get_reward", false);
  }
  if (data->status == 2) {
    mygui_ext::SetActive(item, "exp_bar", false);
    mygui_ext::SetActive(item, "bg_finish", true);
    mygui_ext::SetSprite(item, "bg_finish", "lantu/bg_font_finish");
    mygui_ext::SetActive(item, "text", false);
    mygui_ext::SetActive(item, "text2", false);
    mygui_ext::SetActive(item, "text4", true);
    mygui_ext::SetText(item, "text4", Lang::GetString(round ? "lantu_task_end" : "lantu_main_daily_done"));
  } else {
    mygui_ext::SetActive(item, "exp_bar", true);
    mygui_ext::SetSprite(item, "bg_font", "lantu/bg_mission_card");
    if (const Weak<ClipSlider> slider = mygui_ext::FindChild<ClipSlider>(item, "exp_bar/slider")) {
      // A task at 3 of 12 fills a quarter of the slider.
      slider->SetValues(0, Ratio(static_cast<float>(data->value), static_cast<float>(data->target)));
    }
    mygui_ext::SetText(item, "exp_bar/percent", Format("{0}/{1}", data->value, data->target));
  }
}

void LantuTiaozhanLogic::DrawWishProgress(const Weak<SceneObject>& card, float v, int32_t b, bool max) const {
  // The fraction is cut off, so a running count shows whole stars only: 7.9 still reads 7.
  const int32_t shown = static_cast<int32_t>(v);
  mygui_ext::SetText(card, "wish_star/number", max ? std::string("MAX") : ToText(b));
  mygui_ext::SetText(card, "text1", max ? Format("{0}/-", shown) : Format("{0}/{1}", shown, b));
}

// Draws the wish card at rest, without a count-up.
void LantuTiaozhanLogic::UpdateVision() {
  const auto& info = _model->lantu_info;
  if (!info) return;
  const Weak<SceneObject> card = FindChild(kWishCard);
  const auto [a, b] = PluginMM::lantu->GetLantuVisionStar();
  FillBar(card, Ratio(static_cast<float>(a), static_cast<float>(b)));
  DrawWishProgress(card, static_cast<float>(a), b, info->vision->star >= LastStars());
  mygui_ext::SetActive(card, "text2", false);
  // Once the season has ended the prompt to buy is hidden, and nothing below may show it again.
  if (TimeUtils::GetServerTimeSec() >= info->end_time) {
    mygui_ext::SetActive(card, "text3", false);
    return;
  }
  // A purchase flag that isn't set counts as not bought, here as in `OpenWishCard`.
  const bool bought = info->vision->is_vision_buy.value_or(0) == 1;
  mygui_ext::SetActive(card, "text3", !bought);
  const Weak<SceneObject> prompt = mygui_ext::FindChild(card, "text3");
  BaseMM::partical->ClearEffect(prompt->transform());
  if (!bought) BaseMM::partical->PlayLoopEffect(ParticalDef::ID_LANTU_ADVANCE, prompt->transform());
}

void LantuTiaozhanLogic::HandleLantuUpdate(const Ref<M2C_LANTU_UPDATE>& /*record*/) {
  StartTask("_HandleLantuUpdate", _HandleLantuUpdate());
}

// Looks every 100 ms whether a flip has let go of the lock, since a redraw in the middle of one
// would change the card's content before it has turned.
Routine LantuTiaozhanLogic::_HandleLantuUpdate() {
  while (!canclick) co_yield 100;
  UpdateCard(false);
}

void LantuTiaozhanLogic::HandleRecvReward(int32_t id) {
  if (!canclick) return;
  // The search goes by the task bound to each card, which is still the claimed one because the
  // card hasn't been redrawn. If no listed card holds the id, nothing flips.
  for (const Weak<SceneObject>& item : _card_list) {
    const Ref<LantuTask> task = mygui_ext::FindData<LantuTask>(item);
    if (task && task->id == id) {
      StartTask("_ScrollCard", _ScrollCard(item, id, task));
      return;
    }
  }
}

Routine LantuTiaozhanLogic::_ScrollCard(Weak<SceneObject> item, int32_t id, Ref<LantuTask> data) {
  const Weak<LantuTiaozhanLogic> self(this);
  // The exits below don't reset `canclick` themselves and rely on this handler, or the tab would
  // stay deaf to presses. It holds the logic weakly, because the routine may end after the logic
  // is gone.
  Task::SetLeave([self] {
    if (self) self->canclick = true;
  });
  while (!canclick) co_yield 0;
  canclick = false;
  if (!item) co_return;
  BaseMM::partical->ClearEffect(item->transform());
  constexpr float kQuarter = std::numbers::pi_v<float> / 2;
  for (TweenUtils::Progress turn(kHalfTurnSeconds, true, nullptr);;) {
    const float r = std::clamp(turn.Step(), 0.0F, 1.0F);
    if (!item) co_return;
    // The width runs from 1 through 0 to -1, which looks like a turn: at a third of the time the
    // sine is 0.5 and the card is edge-on, and at the end it stands mirrored. `item` is tested
    // after each wait, as it may have been destroyed meanwhile.
    item->transform()->SetLocalScale({1 - 2 * std::sin(r * kQuarter), 1, 1});
    if (r >= 1) break;
    co_yield 0;
  }
  const auto& info = _model->lantu_info;
  // The task now in the claimed one's place is found by its `order`, since its id may differ. It
  // is read only here, after the first half turn, to use what the model holds by then.
  const Ref<LantuTask> successor =
      info ? info->tasks.Copy().Find([&](const auto& card) { return card->order == data->order; }) : nullptr;
  if (successor) UpdateLantuTask(item, successor);
  // Looked up by the claimed id, not the successor's, so the gain shown is that of the task just
  // rewarded.
  const Ref<entity::LantuBase> row = CardRow(id);
  mygui_ext::SetActive(item, "text3", true);
  const Weak<SceneObject> gain = mygui_ext::FindChild(item, "text3");
  gain->transform()->SetLocalScale({-1, 1, 1});  // Reads right on the mirrored card.
  mygui_ext::SetText(gain, Format("+{0}", row ? row->star_num : 0));
  co_yield kShowGainMs;
  if (!item) co_return;
  mygui_ext::SetActive(item, "text3", false);
  for (TweenUtils::Progress turn(kHalfTurnSeconds, true, nullptr);;) {
    const float r = std::clamp(turn.Step(), 0.0F, 1.0F);
    if (!item) co_return;
    // The way back, from -1 to 1, edge-on at two thirds of the time, where the cosine is 0.5.
    item->transform()->SetLocalScale({1 - 2 * std::cos(r * kQuarter), 1, 1});
    if (r >= 1) break;
    co_yield 0;
  }
  item->transform()->SetLocalScale({1, 1, 1});  // Exactly, where the cosine leaves a rounding.
}

void LantuTiaozhanLogic::HandleRecvVision(int32_t add_star) {
  // Without a gain there is nothing to count, and the routine below, which divides by `add_star`,
  // needs at least 1.
  if (add_star < 1) {
    UpdateVision();
    return;
  }
  StartTask("_UpdateVisionStar", _UpdateVisionStar(add_star));
}

Routine LantuTiaozhanLogic::_UpdateVisionStar(int32_t add_star) {
  const auto& info = _model->lantu_info;
  if (!info) co_return;
  const Weak<SceneObject> card = FindChild(kWishCard);
  const auto [a, b] = PluginMM::lantu->GetLantuVisionStar();
  const int32_t star = info->vision->star;
  const bool at_last = star >= LastStars();
  // `a` already includes the gain. With `a` 8 and a gain of 5 the level was not crossed, and the
  // count runs from 3 to 8; with `a` 2 it was, and the part below takes over.
  if (a - add_star >= 0) {
    for (TweenUtils::Progress count(kCountUpSeconds, true, nullptr);;) {
      const float v = count.Step(static_cast<float>(a - add_star), static_cast<float>(a));
      FillBar(card, Ratio(v, static_cast<float>(b)));
      // "MAX" waits until the count reaches the span, so the last level's number stays readable
      // while the bar fills.
      DrawWishProgress(card, v, b, at_last && v >= static_cast<float>(b));
      if (count.Done()) break;
      co_yield 0;
    }
    co_yield 0;
    co_return;
  }
  // Across a level: first to the old level's end, then on from the new level's start, in proportion to the stars.
  const int32_t before = star - add_star;
  const auto& rows = DB::LantuVisionBaseList;
  // The level stood in before the gain is that of the first row above the old star count, which
  // needs the rows in ascending order of stars.
  const Ref<entity::LantuVisionBase> old_next = rows.Find([&](const auto& row) { return row->star_num > before; });
  const int32_t level = old_next ? old_next->level : 0;
  const Ref<entity::LantuVisionBase> old_a = rows.Find([&](const auto& row) { return row->level == level; });
  const Ref<entity::LantuVisionBase> old_b = rows.Find([&](const auto& row) { return row->level == level - 1; });
  const int32_t a_stars = old_a ? old_a->star_num : 0;
  // The row below gives the level's start; the first level has none and starts at 0. With rows at
  // 10 and 25 stars, an old count of 22 is 12 of 15 within its level.
  const int32_t a0 = old_b ? before - old_b->star_num : before;
  const int32_t b0 = old_b ? a_stars - old_b->star_num : a_stars;
  // Both parts run at one speed. From 12 of 15 with a gain of 8, three stars take 1.2 * 3 / 8 =
  // 0.45 seconds, leaving 0.75 for the other five.
  const float t1 = kCountUpSeconds * static_cast<float>(b0 - a0) / static_cast<float>(add_star);
  const float t2 = kCountUpSeconds - t1;
  for (TweenUtils::Progress count(t1, true, nullptr);;) {
    const float v = count.Step(static_cast<float>(a0), static_cast<float>(b0));
    FillBar(card, Ratio(v, static_cast<float>(b0)));
    DrawWishProgress(card, v, b0, false);
    if (count.Done()) break;
    co_yield 0;
  }
  if (card) BaseMM::partical->PlayOnceEffect(ParticalDef::ID_LANTU_LEVELUP, card->transform(), {}, kBurstSeconds);
  for (TweenUtils::Progress count(t2, true, nullptr);;) {
    const float v = count.Step(0.0F, static_cast<float>(a));
    FillBar(card, Ratio(v, static_cast<float>(b)));
    DrawWishProgress(card, v, b, false);
    if (count.Done()) break;
    co_yield 0;
  }
  // Waits for the star flight to end before the guides are told, so they don't step in while it
  // plays. Both follow only a gain that crosses a level.
  co_yield Task::Call(PluginMM::lantu->_UpdateStarFly(add_star));
  PluginMM::task_guide->RecvGuideUpdate.Invoke();
  co_yield 0;
}

Routine LantuTiaozhanLogic::_UpdateDailyEndtime(Weak<SceneObject> go_text, int32_t end_time) {
  co_yield Task::Call(Countdown::Run(go_text, end_time, Countdown::InText("lantu_main_daily_endtime")));
  AskForSeason();
  co_yield 0;
}

Routine LantuTiaozhanLogic::_UpdateNextTime(Weak<SceneObject> go_text, int32_t nexttime) {
  co_yield Task::Call(Countdown::Run(go_text, nexttime, Countdown::InText("lantu_main_daily_endtime")));
  // Asks a second after the countdown's end, so that the request doesn't fall on the very moment
  // of the refresh.
  co_yield 1000;
  AskForSeason();
  co_yield 0;
}

// By name as well as by data: a finished card's claim is its "btn_get_reward" alone.
void LantuTiaozhanLogic::OnClick(const std::string& id) {
  if (!canclick) return;
  // Null when the pressed object carries no task; then neither branch below applies.
  const Ref<LantuTask> task = SenderData<LantuTask>();
  if (id == "btn_get_reward" && task && task->status == 1) return _model->SendC2M_LANTU_REWARD(task->id);
  // A press anywhere on an unfinished card, its button too, opens the feature in which it is played.
  const Ref<entity::LantuBase> row = task ? CardRow(task->id) : nullptr;
  // Only status 0 leads to the feature, and only when the table names one; a finished or claimable
  // card does nothing here.
  if (task && task->status == 0 && row && row->open_func_id > 0) PluginMM::funopen->GotoFunction(row->open_func_id, 0);
}

void LantuTiaozhanLogic::ShowDailyHint() {
  if (!canclick) return;
  const int64_t seen = MyPlayerPrefs::GetInt(kShowTimeKey, 0);
  // The tip comes once a server day; later presses end here until the day changes.
  if (TimeUtils::CheckTwoTimeStampOneDay(seen, TimeUtils::GetServerTimeSec())) return;
  // Midnight of the server's day, not of the device's: where the device's date differs from the server's, the
  // device's next midnight read as server time lies in the past or a day too far.
  const DateTime midnight = TimeUtils::GetServerTimeAsDateTime().Date().AddDays(1);
  // At 21:30 server time this leaves 9000 seconds, two and a half hours.
  const int64_t left = TimeUtils::GetServerTimeSecByDateTime(midnight) - TimeUtils::GetServerTimeSec();
  BaseMM::notice->ShowTip(Lang::GetString("lantu_main_showtips", LangUtils::GetTimeStr(left)));
  RemoveFlag(kHintFlag);
  const Weak<SceneObject> top = FindChild("content/state1/top");
  for (int i = 1; i <= kDailyCards; ++i) {
    const Weak<SceneObject> card = mygui_ext::FindChild(top, Format("mission_list/card{0}", i));
    if (card) BaseMM::partical->PlayOnceEffect(ParticalDef::ID_LANTU_FANPAI, card->transform(), {}, kBurstSeconds);
  }
  // Stored last, after the early return above has read the old value; from here on the day's hint
  // counts as given.
  UpdateFlagShowTime();
}

void LantuTiaozhanLogic::OpenWishCard() {
  const auto& info = _model->lantu_info;
  // Opens the purchase panel only while the wish card is not yet bought.
  if (canclick && info && info->vision->is_vision_buy.value_or(0) == 0) LantuWishCardPanel::ShowPanel();
}

}  // namespace dravik

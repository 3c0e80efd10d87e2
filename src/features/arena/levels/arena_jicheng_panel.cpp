/*
 * Plays the carry-over of a class and score into a new season as an animated climb. OnShow takes
 * the start and end standings from a notice, OnRefresh draws the start and offers the climb after
 * a delay, and StartClimb runs a task that fills the bar class by class. A finished climb and a
 * skipped one both go through ShowEndLevel, so the window ends on the same standing either way.
 * The standing fields must be read before the first drawing uses them.
 */
#include "features/arena/levels/arena_jicheng_panel.h"

#include "core/module/plugin_mm.h"
#include "data/db/tables/mode.h"
#include "data/entity/mode.h"
#include "features/arena/arena_control.h"
#include "features/notice/msg_notice_control.h"
#include "platform/host/clock.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/text/text.h"
#include "ui/widgets/effects/clip_slider.h"
#include "util/convert/convert_utils.h"

namespace dravik {
namespace {

constexpr int32_t kJichengCarryOverNotice = 1;
constexpr int kOfferDelayMs = 2000;
constexpr int kLevelPauseMs = 500;
// The time one class's bar takes, whatever its span. With the pause after it a class takes about
// 1.5 seconds, so three classes take about 4.5.
constexpr float kClimbSeconds = 1.0F;

MsgNoticeModel& Notices() { return *PluginMM::msgnotice->model; }

/// The span of a class's scores, both ends counted.
int32_t SpanOf(const entity::ArenaLevel& row) { return row.max - row.min + 1; }

}  // namespace

ArenaJichengPanel::ArenaJichengPanel()
    : MyPanel2({.tree = "arena_jicheng", .mode = ShowMode::Modal, .closes_on = {"btn_ok"}}) {
  ClickOn("btn_jicheng", &ArenaJichengPanel::StartClimb);
  ClickOn("btn_continue", &ArenaJichengPanel::SkipClimb);
}

Ref<ArenaJichengPanel> ArenaJichengPanel::ShowPanel() { return ShowNew<ArenaJichengPanel>(); }

void ArenaJichengPanel::OnInit() {
  Notices().RecvNoticeRead.AddLisenter(this, &ArenaJichengPanel::HandleRecvNoticeRead);
}

void ArenaJichengPanel::HandleRecvNoticeRead(int32_t id) {
  auto& list = Notices().msglist;
  list->RemoveIf([&](const auto& notice) { return notice->id == id; });
}

void ArenaJichengPanel::OnShow() {
  // Without a notice the four fields keep what they held, which is 0 at first.
  if (const auto notice = Notices().GetNoticeBySortId(kJichengCarryOverNotice)) {
    Notices().SendC2M_NOTICE_QUEUE_READ(notice->id);
    // Values the notice lacks, the whole list among them, read as 0.
    const auto& params = notice->msg_params;
    const auto param = [&](int i) { return i < params.size() ? ConvertUtils::ToInt(params[i]) : 0; };
    // The order is start class, start score, end class, end score: `2, 150, 3, 220` climbs from
    // 150 in class 2 to 220 in class 3.
    startlevel = param(0);
    startscore = param(1);
    endlevel = param(2);
    endscore = param(3);
  }
}

void ArenaJichengPanel::OnRefresh() {
  DrawStanding(startlevel, startscore);
  for (const char* button : {"btn_jicheng", "btn_ok", "btn_continue"}) SetActive(button, false);
  StartTask("DelayShowJichegn", _DelayShowJicheng());
}

void ArenaJichengPanel::DrawStanding(int32_t level, int32_t score) {
  // The badge is drawn before the class is looked up, so an unknown class still reaches it while
  // the bar and its text stay as they were.
  PluginMM::arena->UpdateArenaIcon(_badge, level, true);
  const Ref<entity::ArenaLevel> row = DB::ArenaLevelMap.Find(level);
  if (!row) return;
  // For a class from 100 to 199, a score of 150 reads `50/100` and fills half the bar.
  const int32_t within = score - row->min;
  const int32_t span = SpanOf(*row);
  mygui_ext::SetText(_percent.get(), Format("{0}/{1}", within, span));
  _slider->SetValue(static_cast<float>(within) / static_cast<float>(span));
}

Routine ArenaJichengPanel::_DelayShowJicheng() {
  co_yield kOfferDelayMs;
  SetActive("btn_jicheng", true);
}

void ArenaJichengPanel::StartClimb() {
  SetActive("btn_jicheng", false);
  SetActive("btn_ok", false);
  SetActive("btn_continue", true);
  StartTask("StartJicheng", _StartJicheng());
}

void ArenaJichengPanel::SkipClimb() {
  // The task has to stop first, or its next step would draw over the end standing.
  StopTask("StartJicheng");
  ShowEndLevel();
}

// The classes by id, whatever order the table list is in.
Routine ArenaJichengPanel::_StartJicheng() {
  // A copy is sorted, so that the shared table list keeps its own order.
  Array<Ref<entity::ArenaLevel>> levels = Array<Ref<entity::ArenaLevel>>(DB::ArenaLevelList);
  levels.Sort([](const auto& a, const auto& b) { return a->id < b->id; });
  // The climb runs from the lowest class up, not from `startlevel`: with end class 3, classes 1
  // and 2 fill completely and class 3 fills up to the end score.
  for (const Ref<entity::ArenaLevel>& row : levels) {
    if (row->id > endlevel) break;
    const int32_t span = SpanOf(*row);
    if (row->id < endlevel) {
      co_yield Task::Call(_ChangeScore(0, span, span));
      PlayAnim("season");
      PluginMM::arena->UpdateArenaIcon(_badge, row, true);
      co_yield kLevelPauseMs;
    } else {
      // The last class stops at the player's score: with a minimum of 200 and an end score of 260
      // the bar runs from 0 to 60.
      co_yield Task::Call(_ChangeScore(0, endscore - row->min, span));
      co_yield kLevelPauseMs;
    }
  }
  ShowEndLevel();
  co_yield 0;
}

Routine ArenaJichengPanel::_ChangeScore(int32_t startnum, int32_t endnum, int32_t bound) {
  const auto draw = [&](float value) {
    // The text drops the fraction while the bar keeps it, so the bar moves smoothly between whole
    // numbers.
    mygui_ext::SetText(_percent.get(), Format("{0}/{1}", static_cast<int32_t>(value), bound));
    _slider->SetValue(value / static_cast<float>(bound));
  };
  // Equal counts are drawn once without the second of waiting, as when the end score is the
  // class's minimum.
  if (startnum == endnum) {
    draw(static_cast<float>(startnum));
    co_return;
  }
  const float start = HostClock::UnscaledTime();
  float rate = 0;
  while (rate < 1) {
    // The cap makes the last step draw exactly `endnum`, however late its frame comes. Half a
    // second into a run from 0 to 80 the count is 40.
    rate = std::min((HostClock::UnscaledTime() - start) / kClimbSeconds, 1.0F);
    draw(static_cast<float>(startnum) + static_cast<float>(endnum - startnum) * rate);
    co_yield 0;
  }
}

void ArenaJichengPanel::ShowEndLevel() {
  SetActive("btn_jicheng", false);
  SetActive("btn_continue", false);
  SetActive("btn_ok", true);
  DrawStanding(endlevel, endscore);
}

}  // namespace dravik

/*
 * Shows short tips as a rising stack. `AddTip` only queues; `OnUpdate` does the rest, starting at
 * most one animation at a time: it brings in the next waiting tip, or else lets the oldest one go
 * when its time is up. Each list item carries its `tipMessage`, from which its age is read.
 */
#include "ui/common/notice/notice_panel.h"

#include "core/module/base_mm.h"
#include "platform/canvas/canvas_group.h"
#include "resource/managers/effects/partical_manager.h"
#include "ui/widgets/list/list.h"
#include "util/tween/tween_utils.h"

namespace dravik {
namespace {

constexpr int MAX_ITEM_NUM = 3;
constexpr int MAX_QUEUE_NUM = 3;
/// Where the newest tip rests, and how far a tip rises as it enters or leaves.
constexpr float START_POS_Y = 0;
constexpr float ENTER_OFFSET = 60;
// Seconds.
constexpr float MOVE_DURATION = 0.5F;
constexpr float ITEM_DISPPEAR_TIME = 3;
constexpr float ITEM_GONE_TIME = 0.3F;
constexpr bool kNoticeRealTime = true;

float HeightOf(const Weak<SceneObject>& tip) { return tip->rectTransform()->AnchoredPosition().y; }

void Place(const Weak<SceneObject>& tip, float y, float alpha) {
  tip->rectTransform()->SetAnchoredPosition({0, y});
  tip->GetOrAddComponent<CanvasGroup>()->alpha = alpha;
}

}  // namespace

NoticePanel::NoticePanel()
    : MyPanel2({.tree = "notice_panel",
                .depth = PanelDepth::Notice,
                .mode = ShowMode::Effect,
                .hide_when_leave_scene = false}) {}

bool NoticePanel::HasTipOnScreen() const { return TextList && TextList->ItemCount() > 0; }

void NoticePanel::AddTip(std::string tips, bool mustshow, int effect_id) {
  // Only the front of the queue can be dropped. If it must be shown, nothing is, and the queue
  // grows past `MAX_QUEUE_NUM`.
  if (m_displayQue.size() >= MAX_QUEUE_NUM && !m_displayQue.front()->mustShow) m_displayQue.RemoveAt(0);
  const auto tip = New<tipMessage>();
  tip->tipstring = std::move(tips);
  tip->mustShow = mustshow;
  tip->effect_id = effect_id;
  m_displayQue.push_back(tip);
}

void NoticePanel::OnUpdate() {
  // Both animations move items and may remove the first one, so they must not overlap.
  if (IsTaskRuning("playEnterAction") || IsTaskRuning("playGoneAction")) return;
  if (!m_displayQue.empty()) return solveQueue();
  if (!HasTipOnScreen()) return;
  // Age counts from when the tip left the queue, so waiting does not shorten its showing.
  const float age =
      TweenUtils::GetTimeNow(kNoticeRealTime) - mygui_ext::FindData<tipMessage>(TextList->GetItem(0))->ShowTime;
  if (age > ITEM_DISPPEAR_TIME) StartTask("playGoneAction", playGoneEffect());
}

void NoticePanel::solveQueue() {
  const Ref<tipMessage> tip = m_displayQue.RemoveAt(0);
  tip->ShowTime = TweenUtils::GetTimeNow(kNoticeRealTime);
  const Weak<SceneObject> item = TextList->AddItem();
  mygui_ext::SetData(item, tip);
  mygui_ext::SetText(item, "Text", tip->tipstring);
  if (tip->effect_id > 0) {
    BaseMM::partical->PlayLoopEffect(tip->effect_id, mygui_ext::FindChild(item, "effect")->transform());
  }
  StartTask("playEnterAction", playEnterEffect());
}

Routine NoticePanel::playEnterEffect() {
  co_yield Task::Call(playMoveAction());
  // With a fourth tip in, the first has already faded to nothing in `playMoveAction`.
  if (TextList->ItemCount() > MAX_ITEM_NUM) TextList->RemoveItem(0);
  co_yield 0;
}

Routine NoticePanel::playMoveAction() {
  const int older = TextList->ItemCount() - 1;
  const Weak<SceneObject> newest = TextList->GetItem(older);
  // Starting heights are kept so that each step is reckoned from them and not added to the last
  // one.
  Array<float> heights;
  for (int i = 0; i < older; ++i) heights.push_back(HeightOf(TextList->GetItem(i)));

  for (TweenUtils::Progress progress(MOVE_DURATION, kNoticeRealTime, nullptr); !progress.Done();) {
    const float rate = progress.Step();
    // At half way the new tip stands at -30 with an alpha of 0.5, and it ends at 0, fully visible.
    Place(newest, START_POS_Y - ENTER_OFFSET * (1 - rate), rate);
    for (int i = 0; i < older; ++i) {
      const bool is_pushed_out = i == 0 && older == MAX_ITEM_NUM;
      // The older tips rise by the height of the new one: from 40, with a tip 50 high, to 90.
      Place(TextList->GetItem(i), heights[i] + rate * newest->rectTransform()->Size().y, is_pushed_out ? 1 - rate : 1);
    }
    co_yield 0;
  }
}

Routine NoticePanel::playGoneEffect() {
  const Weak<SceneObject> oldest = TextList->GetItem(0);
  const float height = HeightOf(oldest);
  for (TweenUtils::Progress progress(ITEM_GONE_TIME, kNoticeRealTime, nullptr); !progress.Done();) {
    const float rate = progress.Step();
    Place(oldest, height + ENTER_OFFSET * rate, 1 - rate);
    // Removed in the same step that makes it invisible, before the last yield, so the task ends
    // with the tip gone.
    if (progress.Done()) TextList->RemoveItem(oldest);
    co_yield 0;
  }
}

}  // namespace dravik

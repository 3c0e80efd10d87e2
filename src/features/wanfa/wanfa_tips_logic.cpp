#include "features/wanfa/wanfa_tips_logic.h"

#include <random>

#include "core/module/plugin_mm.h"
#include "data/db/tables/mode.h"
#include "data/entity/mode.h"
#include "features/campaign/tollgate_control.h"
#include "platform/host/clock.h"
#include "ui/widgets/list/list.h"
#include "ui/widgets/scroll/scroll_rect.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

// The strip looks at its tip's span this often, which shows no time.
constexpr int kSlideStepMs = 100;
/// Seconds into a tip's span before a long one starts to slide.
constexpr int32_t kSlideDelay = 2;
/// Units a second.
constexpr float kSlideSpeed = 100;

}  // namespace

void WanfaTipsLogic::OnInit() { go_list = FindChild<List>("content"); }

// Once a showing: the tips that the campaign's progress reaches are shuffled and the strip starts turning, and a
// redraw would shuffle them again under the player's eyes.
void WanfaTipsLogic::OnShow() {
  tips.clear();
  const TollgateModel& campaign = *PluginMM::tollgate->model;
  const auto& passed = campaign.tollgote_info;
  const int32_t progress = campaign.curInfo.tollgate_all_pass ? (passed ? int32_t{passed->pass_tollgate_id} : 0)
                                                              : campaign.curInfo.cur_tollgate_id;
  for (const Ref<entity::WanfaMainTips>& row : DB::WanfaMainTipsList) {
    if (progress >= row->show_tollgate && (row->hide_tollgate == 0 || progress < row->hide_tollgate)) {
      tips.push_back(row->des);
    }
  }
  for (int i = 0; i < tips.size(); ++i) std::swap(tips[i], tips[Random::Range(i, tips.size())]);
  UpdateUI();
  StartTask("_StartLunbo", _StartLunbo());
}

void WanfaTipsLogic::UpdateUI() {
  if (tips.empty()) return;
  next_time = TimeUtils::GetServerTimeSec() + time_span;
  go_list->UpdateItems(tips, {this, [](Weak<SceneObject> item, std::string tip) {
    mygui_ext::SetText(item, "text_scroll/Text", tip);
    mygui_ext::SetData(item, tip);
  }});
  std::mt19937 random(std::random_device{}());
  index = static_cast<int32_t>(random() % tips.size());
  go_list->MoveToItem(tips[index], true, false);
}

Routine WanfaTipsLogic::_StartLunbo() {
  co_yield 0;
  // A carousel, not a countdown: it turns to the next tip once the shown one's span has passed.
  while (true) {
    co_yield kSlideStepMs;
    // An empty strip has nothing to move to.
    const int items = go_list ? go_list->ItemCount() : 0;
    if (next_time >= TimeUtils::GetServerTimeSec() || items == 0) continue;
    next_time += time_span;
    index = (index + 1) % items;
    go_list->MoveToItem(mygui_ext::GetData(go_list->GetItem(index)), true, true);
    TextOf(index)->SetAnchoredPosition({0, 0});
  }
}

Weak<RectTransform> WanfaTipsLogic::TextOf(int32_t item) const {
  return mygui_ext::FindChild(go_list->GetItem(item), "text_scroll/Text")->rectTransform();
}

void WanfaTipsLogic::OnUpdate() {
  if (TimeUtils::GetServerTimeSec() < next_time - time_span + kSlideDelay) return;
  if (!go_list || index >= go_list->ItemCount()) return;
  const Weak<RectTransform> text = TextOf(index);
  const Weak<RectTransform> window = text->Parent()->sceneObject()->rectTransform();
  Vector2 at = text->AnchoredPosition();
  if (text->Size().x + at.x < window->Size().x) return;
  at.x -= kSlideSpeed * HostClock::DeltaTime();
  text->SetAnchoredPosition(at);
}

int32_t WanfaTipsLogic::NearestIndex() const {
  const Weak<RectTransform> nearest = FindChild<ScrollRect>(".")->GetNearestSnapItem();
  if (!nearest) return index;
  const std::string tip = mygui_ext::GetData(nearest).ToString();
  const int32_t found = tips.IndexOf(tip);
  return found >= 0 ? found : index;
}

// The strip's own moves, to the first tip and on at each turn, raise these too; only the player's swipe counts here.
bool WanfaTipsLogic::Swiped() const { return FindChild<ScrollRect>(".")->MovedByPlayer(); }

void WanfaTipsLogic::OnScrollStart(const std::string& id) {
  if (!Swiped()) return;
  index = NearestIndex();
  for (int item = 0; go_list && item < go_list->ItemCount(); ++item) TextOf(item)->SetAnchoredPosition({0, 0});
}

void WanfaTipsLogic::OnScrollStop(const std::string& id) {
  if (!Swiped()) return;
  index = NearestIndex();
  next_time = TimeUtils::GetServerTimeSec() + time_span;
}

}  // namespace dravik

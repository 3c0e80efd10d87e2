#include "ui/common/effects/common_danmu_logic.h"

#include <algorithm>

#include "platform/host/clock.h"
#include "ui/widgets/list/list.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

constexpr int kLanes = 8;
constexpr int kLabels = 20;
constexpr int64_t kStartIntervalMs = 2000;
constexpr float kUnitsPerSecond = 250;
// A line enters at x = 0. At the first of these its lane takes another, and past the second it is gone.
constexpr float kLaneFreeX = -800;
constexpr float kGoneX = -3000;
/// How far from the strip's left edge a line's left end starts to fade.
constexpr float kEdgeFade = 160;

}  // namespace

void CommonDanmuLogic::OnShow() {
  _record_list.clear();
  _lines.clear();
  const Weak<List> list = FindChild<List>("list");
  list->UpdateCount(kLabels, [](Weak<SceneObject> label) { label->SetActive(false); });
  for (int i = 0; i < kLabels; ++i) _lines.push_back(Line{list->GetItem(i)});
  StartTask("_PlayHistory", _PlayHistory());
}

Routine CommonDanmuLogic::_PlayHistory() {
  int64_t last_start = 0;
  for (;;) {
    const int64_t now = TimeUtils::GetServerTimeMs();
    if (!_record_list.empty() && now - last_start > kStartIntervalMs) {
      last_start = now;
      StartNextLine();
    }
    Drift();
    co_yield 0;
  }
}

bool CommonDanmuLogic::IsLaneFree(int lane) const {
  return !_lines.Any([&](const Line& line) {
    return line.lane == lane && line.label->IsActiveSelf() &&
           line.label->rectTransform()->AnchoredPosition().x > kLaneFreeX;
  });
}

void CommonDanmuLogic::StartNextLine() {
  int lane = Random::Range(0, kLanes);
  for (int next = 0; next < kLanes && !IsLaneFree(lane); ++next) lane = next;
  const int idle = _lines.FindIndex([](const Line& line) { return !line.label->IsActiveSelf(); });
  if (idle < 0 || !IsLaneFree(lane)) return;

  Line& line = _lines[idle];
  const float strip_height = line.label->Parent()->rectTransform()->Size().y;
  line.lane = lane;
  line.label->name = ToText(lane);
  line.label->SetActive(true);
  line.label->rectTransform()->SetAnchoredPosition({0, strip_height * static_cast<float>(lane) / kLanes});
  mygui_ext::SetText(line.label, _record_list.RemoveAt(0));
}

void CommonDanmuLogic::Drift() const {
  for (const Line& line : _lines) {
    if (!line.label->IsActiveSelf()) continue;
    const float x = line.label->rectTransform()->AnchoredPosition().x;
    if (x < kGoneX) {
      line.label->SetActive(false);
      continue;
    }
    const float next = x - kUnitsPerSecond * HostClock::DeltaTime();
    mygui_ext::SetAnchoredX(line.label, next);
    mygui_ext::SetAlpha(line.label, AlphaAt(*line.label, next), false);
  }
}

float CommonDanmuLogic::AlphaAt(const SceneObject& label, float right_x) {
  // A line stands on the strip's right edge, so its right end lies `right_x` left of it (never more than 0).
  const float strip = label.Parent()->rectTransform()->Size().x;
  const float width = label.rectTransform()->Size().x;
  if (width <= 0) return 1;
  const float inside = strip + right_x;
  // A line that starts clear of the fade is gone as its left end reaches the edge, so the edge cuts no letter.
  if (strip - width >= kEdgeFade) return std::clamp((inside - width) / kEdgeFade, 0.0F, 1.0F);
  // One too long for that fades by the share of it still inside.
  return std::clamp(inside / std::min(width, strip), 0.0F, 1.0F);
}

}  // namespace dravik

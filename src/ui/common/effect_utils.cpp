#include "ui/common/effect_utils.h"

#include "core/module/base_mm.h"
#include "core/task/task.h"
#include "core/time/app_time.h"
#include "resource/managers/effects/partical_manager.h"
#include "resource/managers/sound_manager.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/widgets/core/ui_state.h"
#include "util/text/regex.h"

namespace dravik {

REGISTER_COMPONENT(effectParam);

namespace EffectUtils {
namespace {

constexpr float kClipEffectSeconds = 3;
constexpr int32_t kStarBurst = 404025;

/// A change of no length is over at once.
float Progress(float elapsed, float duration) { return duration > 0 ? Clamp01(elapsed / duration) : 1; }

Routine Scale(Weak<SceneObject> go, float duration, float from, float to) {
  for (const float start = AppTime::time; go; co_yield 0) {
    const float rate = Progress(AppTime::time - start, duration);
    go->transform()->SetLocalScale(Vector3(rate < 1 ? Lerp(from, to, rate) : to));
    if (rate >= 1) break;
  }
}

void ShowAtEnd(const Weak<SceneObject>& text_go, std::string text) {
  Task::SetLeave([text_go, text = std::move(text)] {
    if (text_go) mygui_ext::SetText(text_go, text);
  });
}

/// Only the number that changes rolls: the same digits elsewhere in the text, another number equal to it or a part
/// of a longer one ("1" in "1/10"), stay as they are, so that no other number flickers while it rolls.
struct NumberChange {
  /// Where the old number stands in its text.
  size_t position;
  std::string from;
  std::string to;
};

/// The first pair of numbers that differ; absent unless both texts have as many.
Optional<NumberChange> FindChange(std::string_view before, std::string_view after) {
  static const Regex number(R"([\.\d]+)");
  const Array<Regex::Match> olds = number.FindAll(before);
  const Array<Regex::Match> news = number.FindAll(after);
  for (int i = 0; olds.size() == news.size() && i < olds.size(); ++i) {
    if (olds[i].Text() == news[i].Text()) continue;
    return NumberChange{olds[i].position, std::string(olds[i].Text()), std::string(news[i].Text())};
  }
  return std::nullopt;
}

}  // namespace

void EffectHandler(const Weak<UIState>& target, const Optional<std::string>& res_id) {
  if (!res_id) return BaseMM::partical->ClearEffect(target->transform());
  BaseMM::partical->PlayOnceEffect(TryParse<int32_t>(*res_id).value_or(0), target->transform(), {}, kClipEffectSeconds);
}

void audioHandler(const Weak<UIState>& /*target*/, const Optional<std::string>& res_id) {
  if (!res_id) return;
  for (const std::string& sound : Split(*res_id, '|')) BaseMM::sound->PlayUISound(sound);
}

Routine AddStar(Weak<SceneObject> star_item, float duration, float from, float to) {
  star_item->SetActive(true);
  co_yield 5;
  // Its window may have closed meanwhile, as the scaling's own frames allow for.
  if (!star_item) co_return;
  const Weak<Transform> star = star_item->transform();
  BaseMM::partical->PlayOnceEffect(kStarBurst, star->Parent(), star->LocalPosition(), 1);
  co_yield Task::Goto(Scale(star_item, duration, from, to));
}

Routine TiaoDong(Weak<SceneObject> itemgo, float duration) { return Scale(std::move(itemgo), duration, 2, 1); }

Routine ChangeNum(Weak<SceneObject> text_go, float duration, int32_t from, int32_t to, std::string format) {
  ShowAtEnd(text_go, Format(format, to));
  for (const float start = AppTime::realtimeSinceStartup; text_go; co_yield 0) {
    const float rate = Progress(AppTime::realtimeSinceStartup - start, duration);
    if (rate >= 1) break;
    mygui_ext::SetText(text_go, Format(format, TruncToInt(Lerp<double>(from, to, rate))));
  }
}

Routine ChangeTextNum(Weak<SceneObject> text_go, float duration, std::string text_to) {
  ShowAtEnd(text_go, text_to);
  const std::string text_from = mygui_ext::GetText(text_go);
  const auto change = FindChange(text_from, text_to);
  if (!change) co_return;
  const Optional<double> from = TryParse<double>(change->from);
  const Optional<double> to = TryParse<double>(change->to);
  // A run of points that is no number ("...", "1.2.3") shows the new text at once.
  if (!from || !to) co_return;
  const size_t point = change->to.find('.');
  const size_t decimals = point == std::string::npos ? 0 : change->to.size() - point - 1;

  for (const float start = AppTime::time; text_go; co_yield 0) {
    const float rate = Progress(AppTime::time - start, duration);
    if (rate >= 1) break;
    const double value = Lerp(*from, *to, rate);
    const std::string shown =
        decimals > 0 ? ToText(value, Format("F{0}", decimals)) : ToText(TruncToInt<int64_t>(value));
    mygui_ext::SetText(text_go, std::string(text_from).replace(change->position, change->from.size(), shown));
  }
}

}  // namespace EffectUtils
}  // namespace dravik

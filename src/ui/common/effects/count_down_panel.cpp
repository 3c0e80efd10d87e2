/*
 * Redraws a bar and a number of seconds at each frame until a deadline, holding its own copy of
 * that deadline so that cut-ins can push it back.
 */
#include "ui/common/effects/count_down_panel.h"

#include "battle/skill/fight_cut_in_effect.h"
#include "platform/host/clock.h"
#include "ui/text/art/art_text.h"
#include "ui/widgets/image/image.h"

namespace dravik {
namespace {

double MillisecondsUntil(float time) { return std::max(std::trunc((time - HostClock::Time()) * 1000), 0.0F); }

}  // namespace

CountDownPanel::CountDownPanel(float expire)
    : MyPanel2({.tree = "count_down_pane", .mode = ShowMode::Effect}), Expire(expire) {}

Routine CountDownPanel::_CountDown() {
  const Weak<Image> bar = _bar;
  const Weak<ArtText> number = _seconds;
  float expire = Expire;
  // Measured once, so the bar starts full: shown with 8 s left, it stands at 0.25 when 2 s remain.
  const double total = MillisecondsUntil(expire);
  for (;;) {
    if (const auto cutin = FightCutInEffect::CutinNow) {
      expire += cutin->end_time - cutin->start_time;
      while (FightCutInEffect::CutinNow) co_yield 0;
    }
    const double left = MillisecondsUntil(expire);
    // Shown with no time left at all, the bar is empty rather than a share of nothing.
    bar->set_fillAmount(total > 0 ? static_cast<float>(left / total) : 0);
    // Rounded up, so 1.2 s left reads 2 and 0 appears only when the time is over.
    number->set_text(ToText(CeilToInt(left / 1000)));
    co_yield 0;
  }
}

}  // namespace dravik

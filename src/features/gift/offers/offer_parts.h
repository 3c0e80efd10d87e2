#pragma once

#include "base/base.h"

namespace dravik {

class Canvas;
class SceneObject;
class UILogic;
namespace entity {
struct EquipItem;
struct GiftBase;
}  // namespace entity

/// What the offer windows share: the level of a pack, the countdown and the look-ups of their packs.
namespace GiftOffer {

/// Fills a level object with a pack: its buy button, rewards, price or sold-out text, bonus and stock. `big_sold_out`
/// sets the sold-out text in the large font of the new-player gift.
void UpdateLevel(const Weak<SceneObject>& item, const Ref<entity::GiftBase>& gift, bool big_sold_out = false);
/// The pack's rewards, one for each pair of `get_equips`.
Array<Ref<entity::EquipItem>> Rewards(const Ref<entity::GiftBase>& gift);
/// The first row of that id, as the offers look their packs up; null for none.
Ref<entity::GiftBase> FirstRow(int gift_id);
/// The row of that id in the keyed table, which keeps the first of a repeated id and logs the rest; null for none.
Ref<entity::GiftBase> GiftRow(int gift_id);
/// Plays a hero picture's loop on the picture's "effect" child, which the layout sets beside the face, or on the
/// picture when it has none, drawn on `canvas`; the loop played there before goes. None for an id of 0 or less.
void PlayHeroLoop(const Weak<SceneObject>& picture, int effect_id, const Weak<Canvas>& canvas);
/// A tap on a reward: its item's tip.
void ShowRewardTip(const Ref<entity::EquipItem>& reward);
/// The step of the offers' countdowns.
inline constexpr int kCountdownStepMs = 300;
/// Shows the seconds left until `end_time` on `text` every `wait_ms`; once the server time is past it, hides `hide`
/// and ends. Ends also when the text is gone. `show_text` shows the text at the first step.
Routine UpdateTime(Weak<SceneObject> text, int64_t end_time, int wait_ms, Weak<SceneObject> hide,
                   bool show_text = false);
/// The offer window's "times": shown and counting down on its "Text" until `end_time`, hidden once that has passed.
void RunTimes(UILogic& window, int64_t end_time);

}  // namespace GiftOffer

}  // namespace dravik

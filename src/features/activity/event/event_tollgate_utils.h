#pragma once

#include "base/base.h"

namespace dravik {

class SceneObject;
class Text;
struct EventData;
struct ItemBoxInfo;
namespace entity {
struct EventBase;
struct EventTollgate;
struct TollgateBase;
}  // namespace entity

/// What the event stages' windows and the mode hub draw alike.
namespace EventTollgateUtils {

inline constexpr int MaxStar = 4;

/// An event's badge: its icon, its frame by `better`, and its stars when asked.
void updateEventItem(const Weak<SceneObject>& itemgo, const Ref<entity::EventBase>& info, bool showstar);
/// Shows "star1" up to "star{star}" of the children and hides the others.
void UpdateStar(const Weak<SceneObject>& itemgo, int star);
/// The words for a chance in percent.
std::string GetEventStarDesc(int percent);
/// The second at which the running offer ends, or 0 without one.
int64_t OfferEnd();
/// Counts the running offer's time down on `label` until it has run out, following a new offer's end.
Routine CountOfferTime(Weak<SceneObject> label);
/// Counts the running offer's time down on `label`, and hides the label's box once the offer has run out.
Routine CountEventTime(Weak<SceneObject> label);
/// A stage that is claimed rather than fought.
bool IsAwardTogglate(const entity::TollgateBase& baseinfo);
/// The rewards that a stage shows: its claim for an award stage, else its first win's. An item that the tables lack is
/// left out (the table logs its id), so that the others are drawn.
Array<Ref<ItemBoxInfo>> StageRewards(const entity::TollgateBase& baseinfo);
/// The items of the stage's drop packs, at most `max`.
Array<Ref<ItemBoxInfo>> GetTollgateDropItem(const entity::TollgateBase& tollgateinfo, int max);
Array<Ref<ItemBoxInfo>> GetEventTollgateAward(entity::EventTollgate& tollgate);

}  // namespace EventTollgateUtils

}  // namespace dravik

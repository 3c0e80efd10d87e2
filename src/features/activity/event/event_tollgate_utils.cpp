#include "features/activity/event/event_tollgate_utils.h"

#include "data/entity/tollgate.h"
#include "features/bag/item_utils.h"

namespace dravik::EventTollgateUtils {

/// An award stage is of the event stages' parent and of this sort.
constexpr int kAwardSort = 2;
constexpr int kEventParent = 2;

bool IsAwardTogglate(const entity::TollgateBase& baseinfo) {
  return baseinfo.sort_id == kAwardSort && baseinfo.parent_sort_id == kEventParent;
}

// TODO(activity): the event stages' badges, chances, times and drops.
void updateEventItem(const Weak<SceneObject>& itemgo, const Ref<entity::EventBase>& info, bool showstar) {}
void UpdateStar(const Weak<SceneObject>& itemgo, int star) {}
std::string GetEventStarDesc(int percent) { return {}; }
std::string UpdateEventTime(const Weak<Text>& text, const Ref<EventData>& data) { return {}; }
Array<Ref<ItemBoxInfo>> GetTollgateDropItem(const entity::TollgateBase& tollgateinfo, int max) { return {}; }
Array<Ref<ItemBoxInfo>> GetEventTollgateAward(entity::EventTollgate& tollgate) { return {}; }

}  // namespace dravik::EventTollgateUtils

/*
 * Draws an event's badge and stars, puts a chance into words, counts the running offer down and
 * turns a stage's table rows into item boxes. Nothing is kept here between calls: rows are looked
 * up in the tables, and the offer's end is read from the event model whenever it is asked for. The
 * two countdown routines build on each other, and both get their end time from OfferEnd. The item
 * functions return an empty array, not null, when a stage has nothing to give.
 */
#include "features/activity/event/event_tollgate_utils.h"

#include "core/module/plugin_mm.h"
#include "core/task/task.h"
#include "data/db/tables/campaign/tollgate.h"
#include "data/db/tables/heroes/equip.h"
#include "data/entity/activities/activity.h"
#include "data/entity/item.h"
#include "data/entity/tollgate.h"
#include "features/activity/event/event_data.h"
#include "features/activity/event_control.h"
#include "features/bag/item_utils.h"
#include "platform/scene/scene_object.h"
#include "resource/lang/lang.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/time/countdown.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "util/time/time_utils.h"

namespace dravik::EventTollgateUtils {

/// An award stage is of the event stages' parent and of this sort.
constexpr int kAwardSort = 2;
constexpr int kEventParent = 2;

/// The words of a chance, by the least percent that they stand for.
constexpr std::pair<int, const char*> kChanceWords[] = {
    {100, "event_startip9"}, {90, "event_startip8"}, {75, "event_startip7"}, {60, "event_startip6"},
    {40, "event_startip5"},  {25, "event_startip4"}, {11, "event_startip3"}, {1, "event_startip2"},
};

bool IsAwardTogglate(const entity::TollgateBase& baseinfo) {
  return baseinfo.sort_id == kAwardSort && baseinfo.parent_sort_id == kEventParent;
}

Array<Ref<ItemBoxInfo>> StageRewards(const entity::TollgateBase& baseinfo) {
  const auto boxes = ItemUtils::GetItemList(IsAwardTogglate(baseinfo) ? baseinfo.reward_equips_list
                                                                      : baseinfo.first_reward_equips_list);
  // GetItemList can yield null, which becomes an empty array here so that callers can loop over
  // the result without a check.
  if (!boxes) return {};
  return boxes->Where([](const Ref<ItemBoxInfo>& box) { return box->baseinfo != nullptr; });
}

void updateEventItem(const Weak<SceneObject>& itemgo, const Ref<entity::EventBase>& info, bool showstar) {
  mygui_ext::SetData(itemgo, Value(info));
  const Weak<SceneObject> icon = mygui_ext::FindChild(itemgo, "icon");
  if (info->icon_equip_id == 0) {
    mygui_ext::SetRawImage(icon, ToText(info->res_id));
  } else if (const Ref<entity::EquipBase>& item = DB::EquipBaseDic[info->icon_equip_id]) {
    mygui_ext::SetRawImage(icon, AtlasNameUtils::GetItemIcon(item));
  } else {
    // An icon item that the tables lack (the table logs its id) leaves the event's own picture, if it has one.
    mygui_ext::SetRawImage(icon, info->res_id != 0 ? ToText(info->res_id) : "");
  }
  // The sprite names count from 1 while `better` counts from 0: a `better` of 0 takes
  // "event/bg_event_item1".
  mygui_ext::SetSprite(itemgo, "bg", Format("event/bg_event_item{0}", info->better + 1));
  const Weak<SceneObject> starbox = mygui_ext::FindChild(itemgo, "starbox");
  mygui_ext::SetActive(starbox, showstar);
  if (showstar) UpdateStar(starbox, info->star);
}

void UpdateStar(const Weak<SceneObject>& itemgo, int star) {
  // Hiding all the children first lets a badge that is drawn again go from four stars down to two
  // without leaving the old ones lit.
  for (const Ref<SceneObject>& child : itemgo->Children()) child->SetActive(false);
  for (int i = 1; i <= star; ++i) {
    // A star number without a child of that name is passed over, so a count above what the layout
    // holds does no harm.
    if (const Weak<SceneObject> mark = itemgo->Find(Format("star{0}", i))) mark->SetActive(true);
  }
}

std::string GetEventStarDesc(int percent) {
  // The first match wins, so the table must stay in falling order. 80 misses 100 and 90, meets 75
  // and gives "event_startip7"; 0 meets no entry and falls through to "event_startip1".
  for (const auto& [least, key] : kChanceWords) {
    if (percent >= least) return Lang::GetString(key);
  }
  return Lang::GetString("event_startip1");
}

int64_t OfferEnd() {
  // The model holds no data until its first list and again after a restart; both cases count as no
  // offer.
  const Ref<EventData>& data = PluginMM::event_tollgate->model->event_data;
  return data && data->timeout > 0 ? data->timeout : 0;
}

Routine CountOfferTime(Weak<SceneObject> label) {
  co_yield Task::Call(Countdown::Follow(label, &OfferEnd, Countdown::InText("event_tip1")));
}

Routine CountEventTime(Weak<SceneObject> label) {
  co_yield Task::Call(CountOfferTime(label));
  // The label can be destroyed during the wait, so it is tested again before its parent is
  // touched.
  if (label) label->ParentObject()->SetActive(false);
}

Array<Ref<ItemBoxInfo>> GetTollgateDropItem(const entity::TollgateBase& tollgateinfo, int max) {
  Array<Ref<ItemBoxInfo>> items;
  if (!tollgateinfo.drop_packs) return items;
  for (const Value& entry : *tollgateinfo.drop_packs) {
    const ValueList pack = entry.AsList();
    // A pack entry is a list whose first element is the pack's id. Entries that are empty, hold no
    // number or name an unknown pack are skipped, and the remaining packs still count.
    if (!pack || pack->empty()) continue;
    const Optional<int32_t> id = TryParse<int32_t>((*pack)[0].ToString());
    const Ref<entity::DropPackBase> row =
        id ? DB::DropPackBaseList.Find([&](const auto& r) { return r->id == *id; }) : nullptr;
    if (!row || !row->equip_ids) continue;
    for (const Value& equip_id : *row->equip_ids) {
      // Items are not merged: one that stands in two packs gets two boxes, each with a count of 1.
      items.push_back(Make<ItemBoxInfo>([&](auto& box) {
        box.baseinfo = DB::EquipBaseDic[equip_id.To<int32_t>()];
        box.num = 1;
      }));
      if (items.size() >= max) return items;
    }
  }
  return items;
}

Array<Ref<ItemBoxInfo>> GetEventTollgateAward(entity::EventTollgate& tollgate) {
  const Ref<entity::TollgateBase> stage = tollgate.tollgateinfo();
  // The largest int serves as the limit, so the drops are not cut short.
  return stage ? GetTollgateDropItem(*stage, std::numeric_limits<int>::max()) : Array<Ref<ItemBoxInfo>>{};
}

}  // namespace dravik::EventTollgateUtils

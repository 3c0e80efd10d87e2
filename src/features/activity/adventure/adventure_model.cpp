/*
 * Holds the client's copy of the adventure state and talks to the server about it. The three Get
 * requests only send; the stored data changes when a reply reaches its ON_M2C handler, which saves
 * it first and then raises an event, so listeners that read back through GetPointData or
 * GetToplistData see the new values. Points and boards are stored by map and then by point.
 * OnRestart empties all of it.
 */
#include "features/activity/activity_tollgate_messages.h"
#include "features/activity/adventure/adventure_control.h"
#include "features/activity/adventure/adventure_messages.h"
#include "features/campaign/tollgate_messages.h"
#include "net/dispatch/network.h"
#include "net/dispatch/opcode_map.h"

namespace dravik {

using namespace PackAdventure;

void AdventureModel::OnAppInit() {
  OpcodeMap::AddCallback(this, &AdventureModel::ON_M2C_GET_POINT_LIST);
  OpcodeMap::AddCallback(this, &AdventureModel::ON_M2C_GET_POINT_PASS_RANK);
  OpcodeMap::AddCallback(this, &AdventureModel::ON_M2C_GET_POINT_BOX_AWARD);
}

void AdventureModel::OnRestart() {
  AdventureInfoDict.clear();
  TopListDict.clear();
  _passed = nullptr;
}

void AdventureModel::GetAdventureInfo(int parent_sort_id) {
  Network::SendProbuf(Make<C2B_GET_POINT_LIST>([&](auto& r) { r.parent_sort_id = parent_sort_id; }));
}

void AdventureModel::GetToplistInfo(int parent_sort_id, int point_id) {
  Network::SendProbuf(Make<C2B_GET_POINT_PASS_RANK>([&](auto& r) {
    r.parent_sort_id = parent_sort_id;
    r.point_id = point_id;
  }));
}

void AdventureModel::GetReward(int parent_sort_id, int point_id) {
  Network::SendProbuf(Make<C2B_GET_POINT_BOX_AWARD>([&](auto& r) {
    r.parent_sort_id = parent_sort_id;
    r.point_id = point_id;
  }));
}

// Searches without inserting, so asking about an unknown map or point leaves the store unchanged
// and gives null.
Ref<pointData> AdventureModel::GetPointData(int parent_sort_id, int point_id) const {
  const auto map = AdventureInfoDict.find(parent_sort_id);
  if (map == AdventureInfoDict.end()) return nullptr;
  const auto point = map->second.find(point_id);
  return point == map->second.end() ? nullptr : point->second;
}

AdventureModel::Board AdventureModel::GetToplistData(int parent_sort_id, int point_id) const {
  const auto map = TopListDict.find(parent_sort_id);
  if (map == TopListDict.end()) return nullptr;
  const auto point = map->second.find(point_id);
  return point == map->second.end() ? nullptr : point->second;
}

void AdventureModel::KeepPassed(Ref<PackTollgate::AdventureFinishInfo> passed) { _passed = std::move(passed); }

Ref<PackTollgate::AdventureFinishInfo> AdventureModel::TakePassed(int parent_sort_id) {
  // A result for another map stays stored until that map asks: with one kept for map 3,
  // TakePassed(2) gives null and TakePassed(3) hands it out, once.
  if (!_passed || !_passed->parent_sort_id || *_passed->parent_sort_id != parent_sort_id) return nullptr;
  return std::exchange(_passed, nullptr);
}

/// The map's points replace what was stored: a point that the list leaves out is forgotten.
void AdventureModel::ON_M2C_GET_POINT_LIST(const Ref<B2C_GET_POINT_LIST>& reply) {
  Points& points = AdventureInfoDict[reply->parent_sort_id];
  points.clear();
  if (reply->point_list) {
    for (const Ref<pointData>& point : *reply->point_list) points[point->point_id] = point;
  }
  EventUpdate.Invoke(reply->parent_sort_id);
}

void AdventureModel::ON_M2C_GET_POINT_PASS_RANK(const Ref<B2C_GET_POINT_PASS_RANK>& reply) {
  // The list may be null, so a null from GetToplistData means either that no reply came or that
  // the reply had no list.
  TopListDict[reply->parent_sort_id][reply->point_id] = reply->rank_list;
  EventToplistUpdate.Invoke(reply->parent_sort_id, reply->point_id);
}

void AdventureModel::ON_M2C_GET_POINT_BOX_AWARD(const Ref<B2C_GET_POINT_BOX_AWARD>& reply) {
  const Ref<pointData> point = GetPointData(reply->parent_sort_id, reply->point_id);
  if (!point) return;
  // Changed in place, so holders of the same point object see the new state too. A reply for a
  // point that was never listed ends above without an event.
  point->status = reply->status;
  EventGetReward.Invoke(reply->parent_sort_id, reply->point_id);
}

}  // namespace dravik

#pragma once

#include <map>

#include "core/event/my_event.h"
#include "core/module/module.h"

namespace dravik {

namespace PackActivityTollgate {
struct TollgatePerson;
}
namespace PackTollgate {
struct AdventureFinishInfo;
}
namespace PackAdventure {
struct B2C_GET_POINT_BOX_AWARD;
struct B2C_GET_POINT_LIST;
struct B2C_GET_POINT_PASS_RANK;
struct pointData;
}  // namespace PackAdventure

/// The timings of the map window's motions, in milliseconds.
struct AdventureConfig {
  static constexpr int WaitTimeToScale = 1000;
  static constexpr int TimeToFullMode = 500;
  static constexpr int TimeToDetailMode = 500;
  static constexpr int ShowHeadTime = 200;
};

/// The adventure maps of the period activities: each point's state as the server last said it, and each point's
/// board, keyed by map (the `parent_sort_id` of the `Adventure` rows) and point.
class AdventureModel : public Model {
 public:
  using Points = std::map<int, Ref<PackAdventure::pointData>>;
  using Board = SharedArray<Ref<PackActivityTollgate::TollgatePerson>>;

  void OnAppInit() override;
  void OnRestart() override;

  /// Asks for the points of the map, the `param` of the activity's adventure function.
  void GetAdventureInfo(int parent_sort_id);
  void GetToplistInfo(int parent_sort_id, int point_id);
  /// Claims an open box.
  void GetReward(int parent_sort_id, int point_id);

  /// The stored point, or null when the map or the point is not stored.
  Ref<PackAdventure::pointData> GetPointData(int parent_sort_id, int point_id) const;
  /// The stored board, or null.
  Board GetToplistData(int parent_sort_id, int point_id) const;

  /// Keeps the adventure part of a won stage, for the next map window of its map to focus its point.
  void KeepPassed(Ref<PackTollgate::AdventureFinishInfo> passed);
  /// The part kept for that map, forgotten as it is taken; null when the last won stage lies on another map.
  Ref<PackTollgate::AdventureFinishInfo> TakePassed(int parent_sort_id);
  const Ref<PackTollgate::AdventureFinishInfo>& Passed() const { return _passed; }

  MyEvent<int> EventUpdate;              ///< The map whose points came.
  MyEvent<int, int> EventGetReward;      ///< Map and point of an answered claim.
  MyEvent<int, int> EventToplistUpdate;  ///< Map and point of a board that came.

 private:
  void ON_M2C_GET_POINT_LIST(const Ref<PackAdventure::B2C_GET_POINT_LIST>& reply);
  void ON_M2C_GET_POINT_PASS_RANK(const Ref<PackAdventure::B2C_GET_POINT_PASS_RANK>& reply);
  void ON_M2C_GET_POINT_BOX_AWARD(const Ref<PackAdventure::B2C_GET_POINT_BOX_AWARD>& reply);

  std::map<int, Points> AdventureInfoDict;
  std::map<int, std::map<int, Board>> TopListDict;
  Ref<PackTollgate::AdventureFinishInfo> _passed;
};

/// The adventure's windows: the map, a point's entry and a won stage's result; and the adventure's red dot.
class AdventureControl : public Control {
 public:
  /// The adventure has started, and a point of its map is open and its opening time has come.
  bool HasRedDot(int activety_id) const;
  /// A new map window of the activity's canvas style; `left_start_time` counts down to the adventure's start.
  void ShowAdventurePanel(int activety_id, int left_start_time, bool in_small_mode);
  /// Asks for the point's board, and shows the entry window on the point; one window serves every point.
  void ShowEnterPanel(const Ref<PackAdventure::pointData>& server_data, int parent_sort_id, int act_id);
  void CloseEnterPanel();
  /// The campaign's finish shows it for a won stage of the adventure.
  void ShowTollgateResultPanel();

  const Ref<AdventureModel> model = NewModel<AdventureModel>(this);
};

}  // namespace dravik

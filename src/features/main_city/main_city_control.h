#pragma once

#include "battle/scenery/light_maps.h"
#include "core/event/my_event.h"
#include "core/scene/scene_behavior.h"
#include "features/main_city/building_speed_up_sort.h"
#include "features/main_city/main_city_model.h"
#include "startup/ads/ads_control.h"

namespace dravik {

class AdsBehavior;
class AdsInfo;
class BuilddingTeamStatus;
class CityBuilding;
class CityBuildingHeadNode;
class CityBuildingHeadPanel;
class CityEmpty;
class CityEmptyHeadPanel;
class EmptyCloudEffect;
class IIconFlyInterface;
class IconFlyEffectLogic;
class IconFlyEffectPanel;
class LockViewCameraController;
class MoneyBarLogic;
enum class MoneyType;
class MyPanel2;
class PointerEventData;
class TollgateMapPanel;
class Transform;
namespace PackBuildings {
struct BuildingsCdInfo;
struct BuildingsCollege;
}  // namespace PackBuildings
namespace PackWatchTower {
struct WatchTower;
}

/// The home town: the behaviour of its scene (sort 1), its buildings, lots, camera and teams, the windows it opens,
/// the campaign map laid over it, its adverts, and what it shows on each return. `PluginMM::mainCity`.
class MainCityControl : public SceneBehavior {
 public:
  using Detail = MainCityModel::Detail;

  /// A build or upgrade with at most this many seconds left finishes free.
  static constexpr int FREE_SPEED_SECOND = 600;
  /// The layer of the town's buildings and lots, which a tap's ray looks in.
  static constexpr int kTownLayer = 20;
  /// The `sort_id` of a position that is a lot to build on.
  static constexpr int kSortLot = 2;
  /// The position of the airship, which carries the adverts.
  static constexpr int kAirship = 6;

  /// The window that was open when the town was left, to be opened again on return.
  struct SavedPanelInfo : Object {
    enum class PanelType : int32_t { invaid = 0, item_get = 1 };
    PanelType panel_type = PanelType::invaid;
    int panel_show_type = 0;  ///< `ItemGetPanel::FROM_*`
    int panel_equip_id = 0;
    Ref<Object> panel_show_param;  ///< A `DaxuePanelInfo` or a `HeroUpPanelInfo`.
  };

  // The scene's life (main_city_control_scene.cpp).
  void OnAppInit() override;
  void OnRestart() override;
  Routine Prepare() override;
  void EnterScene() override;
  void LeaveScene() override;
  bool IsMaincity() const override { return true; }
  MainUIMode GetMainUIMode() const override { return MainUIMode::MainCity; }
  Routine CheckScenario();
  void OnFirstEnterMcity();
  void ClearAppear();
  void InitCamera();
  void PlayMainCitySound();
  void StopMainCitySound();
  void OnLateUpdate();
  void OnPackageUpdate();
  /// The first idle building of that kind, highlighted for the tutorial; null when there is none.
  Weak<CityBuilding> PlayGuideEffect(int building_base_id);
  /// The first empty plot, or the one at `position_id` when that is 1 or more.
  Weak<CityBuilding> PlayGuideEffectOnEmepty(int position_id);

  // Buildings, lots and lighting (main_city_control_buildings.cpp).
  /// One building a frame.
  Routine InitBuildingList();
  Weak<CityBuilding> GetCityBuilding(int postion_id) const;
  Weak<CityBuilding> GetCityBuildingByBaseId(int buildings_base_id) const;
  Weak<CityBuilding> GetEmptyAreaId() const;
  void CreateTmpBuilding();
  void InitEmptyInfo();
  void UpdateEmptyNextOpen(bool update_cloud);
  void UpdateEmptyNextOpenAnim();
  /// Each entry of the town hands over the root of the lots' clouds.
  void SetEmptyRoot(const Weak<SceneObject>& empty_root);
  void UpdateEmptyBlock();
  void OnBuildStatusUpdate(Detail info);
  void SortHeadPanel();
  /// Nearer the camera first; equal depths compare as -1, so callers sort stably.
  static int SortBuildingByDistance(const Weak<CityBuilding>& a, const Weak<CityBuilding>& b);
  Ref<CityBuildingHeadNode> GetHeadPanelNode();
  void ReleaseHeadPanelNode(const Ref<CityBuildingHeadNode>& node);
  Weak<SceneObject> GetBuildHeadInfoObj(int pos_id) const;
  int BuildingLightMapIndex() const { return _building_light_map_index; }
  /// Once, after the first load of the building templates.
  void InitBuildingLightMap();
  void SetBuildingLightMap(const Weak<SceneObject>& go, LightMapAngleType type, int res_id);
  /// The object that holds the target of the town's shadows; each entry of the town hands it over.
  void SetDrawTargetObj(const Weak<SceneObject>& draw);
  void UpdateShadow();
  void ShowShadow(bool show);

  // Touch, selection, moving and camera targets (main_city_control_touch.cpp).
  /// In pixels from the top left.
  bool TouchScreen(Vector2 spos) override;
  bool TouchObject(const Weak<SceneObject>& go) override;
  bool NeedHandleHoldEvent() const override { return !_is_change_postion; }
  bool HoldObject(const Weak<SceneObject>& go) override;
  void OnBeginDrag(PointerEventData& event_data);
  void SelectBuilding(int pos, bool need_touch);
  void SelectDiaoXiang() { SelectBuilding(7, true); }
  void ClearLastSelect();
  /// The position of the selected building, 0 when none.
  int GetCurrentSelectBuildingBaseID() const;
  /// 0 ends the move without a target.
  void SetMoveTarget(int postion);
  void CameraMoveTo(int pos);
  void CameraMoveTo(Vector3 pos);
  /// The camera keeps its own height.
  void SetCameraTarget(Vector3 postion);
  /// Where the camera looks; absent without a camera or its target.
  Optional<Vector3> TargetPostion() const;
  void MoveToNextEmpty();
  void MoveToNextEmptyOrDefault();
  /// Whether the camera was sent.
  bool MoveToNextOpen();
  Routine _PlayMoveingBuildingEffect(int move_postion_id);
  void PlayMoveEndEffect(int from, int to);

  // Building teams (main_city_control_teams.cpp).
  void InitBuildingTeamStatus();
  void UpdateBuildingTeamStatus();
  /// The two slots themselves, rewritten in place.
  const Array<Ref<BuilddingTeamStatus>>& GetBuildingTeamStatus() const { return _building_team_status; }
  void OnClickBuildingTeam(const Ref<BuilddingTeamStatus>& team_status);

  // Queries and openers (main_city_control_queries.cpp).
  static int GetCurrentNumByCdInfo(const Ref<PackBuildings::BuildingsCdInfo>& cd_info);
  static float GetTowerChanliang(const Ref<PackWatchTower::WatchTower>& tower);
  static float GetTowerIronChanliang(const Ref<PackWatchTower::WatchTower>& tower);
  static int GetCurrentNumInTower(const Ref<PackWatchTower::WatchTower>& tower);
  static int GetCurrentIronInTower(const Ref<PackWatchTower::WatchTower>& tower);
  static bool IsCollegeFull(const Ref<PackBuildings::BuildingsCollege>& college);
  /// Absent when the table lacks the level.
  Optional<std::string> GetUpgradeTimeStr(const Detail& build_info);
  bool HasIdleCollege() const;
  Detail GetMaxCollegeInfo() const;
  bool IsMaxLevelCollege(const Detail& colledge) const;
  bool IsCanFreeUpgrade(int build_pos_id) const;
  bool IsAllBuildingMaxLevel();
  /// Shows the tip window when no team is free.
  bool CheckCanBuildingOrUpgrade();
  int GetVitCanFetch() const;
  void SelectMaxCollege();
  void SelectEmptyLianjin();
  void SelectMinLevelIronHouse();
  void ShowIdleDaxueMinPanel();
  void ShowIdleDaxuePanel();
  void ShowMaxLevelDaxueUpgradePanel();
  void FetchVit();
  void ShowFunctionPanel(int building_base_id, const Detail& info);
  void ShowBuildingTotalPanel();
  bool IsTotalPanelVisable() const;
  void ShowUpgradePanel(const Detail& build_info);
  void ShowBuilidngListPanel(int postion_id);
  void ShowBuildMovePanel(const Detail& move_build);
  void ShowAddResSpeedPanel(const Detail& build_info);
  void ShowArenaPanel(const Detail& building_info);
  void ShowSpeedupPanel(const Detail& build_info, BuildingSpeedUpSort sort);

  // The campaign map over the town (main_city_control_map.cpp).
  bool IsTollgatePanelVisable() const;
  bool IsTollgatePanelIslandShow() const;
  void ShowTollgatePanel(bool auto_seek, int chapter_id, bool enter_by_click, bool needUpdateOrder);
  void ShowTollgatePanelForScene() { ShowTollgatePanel(true, 0, false, false); }
  /// The map's object is deactivated, never hidden.
  void HideTollgatePanel(bool closeSound);
  void ShowTollgateForTask(int tollgate_id);
  void HidePanelOverMainUI();
  /// Makes the map and loads it, hidden.
  Routine PrepareTollgatePanel();
  void HandleMapExpandEnd();
  void CheckShowRune();
  void ShowTollgateMapElement();
  void HideTollgateMapElement();
  bool CheckShowTollgateResTip();
  /// Null until the map is made.
  const Ref<TollgateMapPanel>& tollgate_map_panel() const { return _tollgate_map_panel; }

  // Adverts (main_city_control_ads.cpp).
  bool CanPlayAds(AdsViewType type) const;
  void PlayAds(AdsViewType view_type);
  void OnAdsConfigUpdate();
  void OnAdsReady(std::string type, std::string id);
  void OnAdsClose(std::string type, std::string id);
  void OnAdsFinish(std::string param, AdsViewType view_type);
  void UpdateAdsObject();
  /// Releases the airship's overlay and destroys its anchor.
  void ReleaseAdsObject();
  /// The airship was touched: opens its advert's tip.
  void PlayAdsObject();
  /// Of that unit, or null.
  Ref<AdsInfo> FindAdsInfo(const std::string& type, const std::string& id) const;

  // The return to the town (main_city_control_return.cpp).
  void ShowLastBehaviorPanel();
  void ShowLastBehaviorPanel_Tollgate();
  void ShowLastBehaviorPanel_Arena();
  void ShowLastBehaviorPanel_GangBoss();
  void ShowLastBehaviorPanel_Babel();
  void ShowLastBehaviorPanel_WorldBoss();
  void ShowLastBehaviorPanel_ActGangBoss();
  void ShowLastBehaviorPanel_ActTollgate();
  void ShowLastBehaviorPanel_Championship();
  void ShowLastBehaviorPanel_PVPTest();
  void ShowLastBehaviorPanel_GangWar();
  void ShowLastBehaviorPanel_GangBossNew();
  void SaveLeaveStatus();
  void CheckShowLeaveStatus();
  void ClearLeaveStatus();

  // Windows on entering the town (main_city_control_entry.cpp).
  Routine ShowPanel_EnterMcity();
  Routine ShowPanel_FirstEnterMcity();
  /// The window when it is shown, else null.
  Ref<MyPanel2> GetShowLevelGift();
  Ref<MyPanel2> GetNeedShowActGift();

  // Resource fly effects (main_city_control_fly.cpp).
  void PlayAddBuildingResEffect(int pos_id, int building_base_id, int add, int now_value);
  void PlayAddBuildingResEffect(int pos_id, MoneyType money_type, int max_value, int add, int now_value);
  /// A watch tower's collection: its silver (base 8) or iron flies from the tower's window to the window's money bar
  /// while the window shows; otherwise the money bars only show the new values.
  void PlayAddTowerResEffect(int building_base_id, int add, int now_value);
  static int GetFlyNum(int add, int max_value);
  Routine PlayIconFlyEffect(Weak<SceneObject> obj, Ref<MoneyBarLogic> money_bar, MoneyType money_type, int add,
                            int now_value, int max_value, Weak<CityBuilding> building);
  Routine PlayCommonIconFlyEffect(Weak<SceneObject> start_obj, Weak<SceneObject> target_obj, std::string img, int add,
                                  int fly_num, int fly_time, Weak<IIconFlyInterface> inter);
  static Routine PlayCommonIconFlyEffect(Ref<IconFlyEffectLogic> panel, Weak<SceneObject> start_obj,
                                         Weak<SceneObject> target_obj, std::string img, int add, int fly_num,
                                         int fly_time, Vector3 srcsize_scale, Weak<IIconFlyInterface> inter);
  Routine PlayCommonIconFlyEffect_FromBuilding(int build_pos_id, Weak<SceneObject> target_obj, std::string img,
                                               int add_value, int fly_num, Weak<IIconFlyInterface> inter);

  const Ref<MainCityModel> model = NewModel<MainCityModel>(this);
  MyEvent<AdsViewType> EventAdsWatched;
  /// The first-entry sequence is still due.
  bool FirstEnterMcity = true;
  /// The first-entry sequence is not run: the home without the town has been entered, which has none.
  void SkipFirstEntry() { FirstEnterMcity = false; }
  MyEvent<> EventTeamStatusUpdate;
  Array<Ref<AdsInfo>> AdsInfoList;
  /// The overlays are re-ordered in the next late frame.
  bool NeedSortHeadPanel = false;
  void SortHeadPanelsLater() { NeedSortHeadPanel = true; }
  /// The stage to click once the map has expanded.
  int nextopen_tollgate_id = 0;
  /// A won stage's rune waits for the return to the town, which shows it after the stage's result.
  bool needshowrune = false;
  void ShowRuneOnReturn() { needshowrune = true; }

 private:
  /// In the order of `DB::BuildingsPositionList`.
  OrderedMap<int, Weak<CityBuilding>> _builing_dict;
  bool _building_3d_isdone = false;
  /// In overlay order.
  Array<Weak<CityBuilding>> _building_list;
  Weak<Transform> _ads_parent;
  Weak<SceneObject> _tmp_building_appear;
  /// By stage.
  Array<Weak<CityEmpty>> _empty_list;
  Array<Weak<EmptyCloudEffect>> _empty_obj;
  Weak<CityEmpty> _next_open;
  Array<Ref<BuilddingTeamStatus>> _building_team_status;
  Weak<AdsBehavior> _ads_behavior;
  /// Kept, not by `ShowOne`: once built, the map is switched on and off, keeping its islands, rather than shown again.
  Ref<TollgateMapPanel> _tollgate_map_panel;
  /// Kept, not by `ShowOne`: the flights play on it, and the town hides it and lets it go as it leaves.
  Ref<IconFlyEffectPanel> _icon_fly_panel;
  /// Kept, not by `ShowOne`: the town shows it once and then says whether hiding the UI hides it.
  Ref<CityBuildingHeadPanel> _head_panel;
  /// Kept, not by `ShowOne`: the plot that opens next holds it and the town fills it; it goes when no plot waits.
  Ref<CityEmptyHeadPanel> _empty_head_panel;
  Ref<SavedPanelInfo> _saved_panel_info;
  Weak<SceneObject> _draw_target_obj;
  int _building_light_map_index = -1;
  Weak<ItemLightMapInfo> _building_lightmap_infos;
  bool _is_maincity_sound_play = false;
  Weak<LockViewCameraController> _camera_ctrl;
  std::string _end_spot = "EndSpot02";
  bool _is_change_postion = false;
  Weak<CityBuilding> _last_selected;
};

}  // namespace dravik

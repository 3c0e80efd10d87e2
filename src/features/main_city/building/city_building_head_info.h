#pragma once

#include <memory>

#include "features/main_city/building_speed_up_sort.h"

namespace dravik {

class CityBuilding;
class CityBuildingHeadNode;
class ParticalInstance;
class SceneObject;
class Task;
class TaskGroup;
namespace PackWatchTower {
struct WatchTower;
}
namespace PackBuildings {
struct BuildingsCdInfo;
struct BuildingsPositionDetail;
}  // namespace PackBuildings

/// The overlay over one building: the lock, the progress of building or work, the collect bubble and the free
/// finish above; the title, level and, while selected, the buttons below. It borrows a node of the head panel only
/// while it is shown.
class CityBuildingHeadInfo : public Object {
 public:
  using Detail = Ref<PackBuildings::BuildingsPositionDetail>;

  explicit CityBuildingHeadInfo(const Weak<CityBuilding>& building);
  ~CityBuildingHeadInfo() override;

  /// Keeps a detail that is not null, and redraws.
  void UpdateBuildingInfo(Detail detail);
  void Show();
  void Hide();
  /// Shows or hides on a change only.
  void SetVisible(bool visible);
  void Destroy();
  void UpdateUI();
  void UpdateHead();
  void UpdateAttrib();
  void SetSelected(bool selected);
  // The taps on the overlay's buttons, routed by the head panel.
  void OpenFunction();
  void OpenUpgrade();
  /// Of the work that the overlay shows: the build, the alchemy or the daxue.
  void OpenSpeedup();
  /// The free finish of a build.
  void OpenFreeSpeedup();
  void OpenAddRes();
  void OpenMove();
  /// The lock of a plot: the stage that opens it, or the opening once it may.
  void TapLock();
  void OnClickCollectButton();
  /// The college's pager of its heroes' cards.
  void OnClickGrowthButton();
  void SetHeadPostion(Vector2 position);
  void SetAttribPostion(Vector2 position);
  void PlayGuideEffect(bool on);
  Weak<SceneObject> GetHeadObject() const;
  Weak<SceneObject> GetHeadIconObject() const;
  bool IsVisable() const { return _panel_node != nullptr; }
  bool IsSelected() const { return _is_selected; }
  /// The overlay's timers and checks advance one step, from the building's late update.
  void StepTasks();
  void SetHeadPanelIndex(int index);
  void SetHeadPanelLastIndex();

  /// Starting a name again replaces its routine; the first step runs at once.
  Ref<Task> StartTask(std::string_view name, Routine routine);
  void StopTask(std::string_view name);
  Ref<Task> GetTask(std::string_view name);
  void StopAllTask();

  void OnMailUpdate();
  void OnMailUpdate(uint32_t /*sort_id*/) { OnMailUpdate(); }
  void OnPackageUpdate();

 private:
  void SetLockText(std::string_view text);
  /// The bubble over the empty plot to build on, while building items are in the bag.
  void ShowNextPlotHint();
  /// The buttons of a selected idle building.
  void CheckButtonOnIdle(bool is_max_level);
  /// The bubble's icon, that sprite, in place of an item's picture.
  void ShowBubbleIcon(std::string_view sprite);
  Routine CountDown();
  Routine CheckResource(Ref<PackBuildings::BuildingsCdInfo> cd);
  Routine CheckTower(Ref<PackWatchTower::WatchTower> tower);
  Routine CheckLainjing(Ref<PackBuildings::BuildingsCdInfo> cd);

  Ref<CityBuildingHeadNode> _panel_node;
  Weak<CityBuilding> _building;
  Detail _building_info;
  bool _visible = false;
  /// Its listeners are added at the first show and stay: each handler does nothing while the head is hidden.
  bool _listening = false;
  bool _is_selected = false;
  /// Stepped by the building's late update while visible.
  std::unique_ptr<TaskGroup> _tasks;
  BuildingSpeedUpSort _speed_sort = BuildingSpeedUpSort::invalid;
  Ref<PackBuildings::BuildingsCdInfo> _cd_info;
  bool _free_ten = false;  ///< The bar shows a build or an upgrade, which may finish free.
  Weak<ParticalInstance> _guide_effect;
};

}  // namespace dravik

#pragma once

#include "battle/scenery/light_maps.h"
#include "core/components/my_behaviour.h"

namespace dravik {

class CityBuildingHeadInfo;
class MeshRenderer;
class ParticalInstance;
class Task;
class Transform;
namespace PackBuildings {
struct BuildingsCdInfo;
struct BuildingsPositionDetail;
}  // namespace PackBuildings

/// One position of the town in the scene: its model by status, kind and level, the loops of building, upgrading
/// and boosting, a collider for touch, and the overlay that floats over it.
class CityBuilding : public MyBehaviour {
 public:
  RECORD(CityBuilding, MyBehaviour);
  using Detail = Ref<PackBuildings::BuildingsPositionDetail>;

  /// The object "building_{0}" under a lot's anchor, which may be null.
  static Weak<CityBuilding> CreateBuilding(int postion_id, const Weak<Transform>& parent);

  /// A new or changed detail of the position.
  void UpdateBuildingInfo(Detail info);
  const Detail& GetBuildingInfo() const { return _building_info; }
  int PostionID() const { return _postion_id; }
  /// `select` when the touch selects the building.
  void OnTouch(bool select);
  void SetSelected(bool selected);
  void SetMoveHighLight(bool on);
  /// The pulsing highlight.
  void Flush(bool on);
  /// Remembered, and applied again whenever the overlay shows anew.
  void PlayGuideEffect(bool on);

  // The overlay's node while it is shown, else null.
  Weak<SceneObject> GetHeadObj() const;
  Weak<SceneObject> GetHeadObjIfExist() const;
  /// The node's "collect" bubble.
  Weak<SceneObject> GetHeadIconObject() const;
  bool IsHeadVisable() const;
  void SetHeadPanelIndex(int index);
  void SetHeadPanelLastIndex();

  bool IsSelect = false;

 protected:
  void OnUpdate() override;
  void OnLateUpdate() override;
  void OnFocus(bool has_focus) override;
  void OnDestroy() override;

 private:
  void AddResEffect(bool on);
  /// The model by status, kind and level.
  void Update3DAppear();
  void BuildUnOpenedAppear();
  /// The fenced plot.
  void BuildOpenedAppear();
  /// The plot, under construction.
  void BuildBuildingAppear();
  void BuildUpgradeingAppear();
  void BuildAppear(int postion_id, int building_base_id, int level);
  /// A missing template takes the one whose id ends in 7.
  void Building3DAppear(int postion_id, int res_id);
  void UpdateBoxCollider(const Weak<SceneObject>& model);
  void UpdateBuildingHeight();
  void StartFlush(bool on, bool alway_max);
  Routine _Flush(bool alway_max);
  Routine _FlushRendere(Weak<MeshRenderer> renderer, bool alway_max);
  /// Asks for the position again once one of its timers has run out.
  void CheckRefresh();
  /// Asks for the position when that timer has run out.
  bool CheckCdUpdate(const Ref<PackBuildings::BuildingsCdInfo>& cd_info);
  bool NeedShowHeadPanel() const;

  int _postion_id = 0;
  LightMapAngleType _angle_type = LightMapAngleType::angle0;
  Weak<ParticalInstance> _building_effect;
  Optional<int> _last_status;
  Optional<int> _last_base_id;
  /// The model's own record.
  Detail _building_info;
  Weak<SceneObject> _appear;
  Weak<ParticalInstance> _add_res_effect;
  bool _is_syg = false;  ///< The watch tower.
  Weak<ParticalInstance> _syg_attacked_effect;
  /// Game seconds of the next check of the timers.
  float _next_update_time = 0;
  Ref<CityBuildingHeadInfo> _head_info;
  Vector2 _head_ui_postion;
  float _building_height = 12;  ///< Of the head part, above the origin.
  float _building_thick = -10;  ///< Of the attribute part.
  bool _has_guide_effect = false;
  Ref<Task> _flush_task;
};

}  // namespace dravik

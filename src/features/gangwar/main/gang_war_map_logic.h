#pragma once

#include "base/math/geometry.h"
#include "ui/framework/logic/ui_logic.h"

namespace dravik {

class GangModel;
class GangWarModel;
class RectTransform;
namespace PackGangWar {
struct B2C_GANG_WAR_VIEW_OCCUPY;
struct OccupyInfo;
}  // namespace PackGangWar

/// The war map of the war window: every stronghold of both guilds as a card, the own side's rows below and the
/// enemy's above, on a picture that the player pans with a finger (drag, fling, spring back at the edges) and zooms
/// between an overview and a close-up. A card's tap slides it to "stay_point", asks for its defender and opens the
/// detail once both the slide and the answer are there. It draws alike in every stage.
class GangWarMapLogic : public UILogic {
 public:
  using OccupyInfo = PackGangWar::OccupyInfo;
  using OccupyList = SharedArray<Ref<OccupyInfo>>;

  static constexpr float shrinkScale = 0.8F;
  static constexpr float expandScale = 1.0F;
  static constexpr float edgeSizeX = 200;
  static constexpr float edgeSizeY = 200;
  static constexpr float maxMoveV = 1500;
  static constexpr float maxSlideTime = 0.3F;
  static constexpr float moveRate = 3.0F;

  GangWarMapLogic();

  /// A free enemy stronghold chosen by the war window, as if its card were tapped.
  void OutClick(const Ref<OccupyInfo>& data);
  /// The detail's mask is up: the cards stand above it.
  void ChangeDepth(bool is_show);
  void UpdateUI();
  /// Puts a side's records in display order in place: by job, the highest in the middle of the first row.
  static const OccupyList& ChangeListOrder(const OccupyList& datalist);

  // The motion's state, read by the tests.
  float targetScale = shrinkScale;
  Vector2 vDirect{0};
  bool IsMoving = false;
  bool IsMovingByClick = false;
  bool IsShowDetail = false;
  float leftMin = 0, leftMax = 0, rightMin = 0, rightMax = 0, topMin = 0, topMax = 0, bottomMin = 0, bottomMax = 0;
  float minV = 10;
  float scaleDelta = 0;
  /// The picture's position, the pan.
  Vector2 MapPosition() const;
  float Zoom() const;

 private:
  void OnInit() override;
  void OnShow() override;
  void OnRefresh() override { UpdateUI(); }
  void OnUpdate() override;
  /// Moves to the tapped stronghold, unless another guild's fight holds it.
  void TapStronghold(const Ref<OccupyInfo>& data);
  void OnBeginDrag(const std::string& id) override;
  void OnDrag(const std::string& id) override;
  void OnEndDrag(const std::string& id) override;

  // Cards, in gang_war_map_cards.cpp.
  void UpdateBackground(int32_t buff);
  void UpdateSide(const Weak<SceneObject>& group, const OccupyList& list, int32_t& count, bool own);
  void UpdateSelfGang(const Weak<SceneObject>& card, const Ref<OccupyInfo>& data);
  void UpdateEnemyGang(const Weak<SceneObject>& card, const Ref<OccupyInfo>& data);
  void UpdateCard(const Weak<SceneObject>& card, const Ref<OccupyInfo>& data, bool own);
  Routine _UpdateTime(Weak<SceneObject> go, int32_t end_time);

  // Selection and the detail.
  void OnClickPoint(const Weak<SceneObject>& card, const Ref<OccupyInfo>& data);
  void ShowGangDetailInfo();
  void HandleRecvViewOccupy(const Ref<PackGangWar::B2C_GANG_WAR_VIEW_OCCUPY>& data);
  Routine _ViewOccupyDetail();
  void OnScaleScreen(float scale_distance);

  // Motion.
  void InitConstValue();
  void LateMove(float dt);
  void LateReturn(float dt);
  void ChangeScale(float scale, float target, float dt);
  void MoveToDest(float dt);
  Vector2 GetEdgeRate(Vector2 pos, Vector2 delta) const;
  Vector2 GetEdgeV(Vector2 pos) const;
  void SetMapPosition(Vector2 pos);
  bool Blocked() const;

  Ref<GangModel> _model;
  Ref<GangWarModel> _warmodel;
  Ref<PackGangWar::B2C_GANG_WAR_VIEW_OCCUPY> _view_data;
  int32_t own_cnt = 0;
  int32_t enemy_cnt = 0;
  int32_t buff_id = 0;
  Weak<RectTransform> _map_scale;
  Weak<RectTransform> _image;
  Vector2 moveDirect{0};
  float moveStartTime = 0;
  Vector2 destMapAnchor{0};
  Vector2 destDir{0};
  float _units_per_pixel = 1;
};

}  // namespace dravik

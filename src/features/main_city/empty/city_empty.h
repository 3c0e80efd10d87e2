#pragma once

#include "platform/scene/component.h"
#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class EmptyCloudEffect;
class ParticalInstance;

/// The overlay of the next lot to open: the stage still to clear, or the open button once it is cleared.
class CityEmptyHeadPanel : public MyPanel2 {
 public:
  CityEmptyHeadPanel();

  /// Shows the panel over the lot that the stage opens, rebuilt if it is shown.
  void ShowFor(int tollgate_id, bool can_open);
  void SetCanOpen(bool can_open);
  /// In interface units.
  void SetPostion(Vector2 postion);
  void UpdatePostion();
  bool can_open() const { return _can_open; }

 private:
  void OnRefresh() override;
  void OnHide() override;
  void Open();
  void ReleaseEffect();

  Node<SceneObject> _btn{this, "btn_open"};
  int _tollgate_id = 0;
  bool _can_open = false;
  Weak<ParticalInstance> _effect;
  Vector2 _ui_postion;
};

/// A lot of the town: the positions that one stage unlocks, under the cloud that hides them until they open.
class CityEmpty : public Component {
 public:
  enum class Status : int32_t { locked = 0, can_open = 1, opened = 2 };

  RECORD(CityEmpty, Component);

  /// The object "empty_{0}" on the town's layer.
  static Weak<CityEmpty> CreateCityEmpty(int tollgate_id);

  void AddPostion(int postion) { postions.push_back(postion); }
  /// The lot stands where its cloud's parent stands.
  void SetEmptyObject(const Weak<EmptyCloudEffect>& obj);
  /// The first position, -1 for none.
  int GetBuildingPos() const { return postions.empty() ? -1 : postions[0]; }
  bool IsNextOpen() const { return _is_next_open; }
  void SetIsNextOpen(bool next) { _is_next_open = next; }
  void SetStatus(Status status) { _status = status; }
  Status GetStatus() const { return _status; }
  /// By the first of its positions that the town's model knows.
  void UpdateStatus();
  void SetHeadPanel(const Ref<CityEmptyHeadPanel>& panel);
  void ClearHeadPanel() { _head_panel = nullptr; }
  const Array<int>& Postions() const { return postions; }

  int TollgateId = 0;
  Weak<EmptyCloudEffect> Cloud;

 protected:
  void OnUpdate() override;

 private:
  void UpdateHeadPanelPostion();

  Status _status = Status::locked;
  Array<int> postions;
  bool _is_next_open = false;
  /// The town's overlay, given while this plot opens next (`SetHeadPanel`): the plot keeps it over itself.
  Ref<CityEmptyHeadPanel> _head_panel;
};

}  // namespace dravik

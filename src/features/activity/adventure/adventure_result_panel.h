#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class List;

/// A won stage of the adventure, in the battle's scene: the clear time and the rewards. It asks for the map's points
/// again, and leaves the scene or fights the stage again.
class AdventureResultPanel : public MyPanel2 {
 public:
  AdventureResultPanel();

 private:
  /// Keeps the won point for the map and asks for the map's points again, once a showing.
  void OnShow() override;
  /// The clear time and the rewards, from the campaign's finish.
  void OnRefresh() override;
  /// Leaves the scene, as "btn_leave" does.
  bool OnPressBack() override;
  Routine _UpdatePanel();
  void Retry();
  void Fail(const char* error);

  int _tollgate_id = 0;
  int _activity_id = 0;
  bool _retry_sent = false;
  Node<SceneObject> _result{this, "result_info"};
  Node<List> _rewards{this, "content/list"};
};

}  // namespace dravik

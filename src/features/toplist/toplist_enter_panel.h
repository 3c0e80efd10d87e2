#pragma once

#include "platform/scene/component.h"
#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// The leaderboards' head in the town: its button opens the arena's board, and its red dot shows while a reward of a
/// player board waits to be claimed.
class ToplistEnterPanel : public MyPanel2 {
 public:
  ToplistEnterPanel();

  /// In interface units, from the lower left.
  void SetPostion(Vector2 postion);

 private:
  void OnRefresh() override;

  Node<SceneObject> _btn{this, "toplist_enter"};
  Vector2 _ui_postion;
};

/// On the town's lighthouse, which stands apart from the positions: keeps the leaderboards' head over its top while
/// the town is shown, and takes it away with the lighthouse.
class ToplistEnterHead : public Component {
 public:
  RECORD(ToplistEnterHead, Component);

  const Ref<ToplistEnterPanel>& Panel() const { return _panel; }

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  void OnLateUpdate() override;

  /// Shown once and kept, not by `ShowOne`: the lighthouse moves it over itself every frame.
  Ref<ToplistEnterPanel> _panel;
};

}  // namespace dravik

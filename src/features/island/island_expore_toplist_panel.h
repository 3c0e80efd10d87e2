#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class List;

namespace PackIslandExplore {
struct HelpToplist;
}  // namespace PackIslandExplore

/// The board of lent heroes, in the server's order and ranks: each hero with its owner, uses and likes. The control
/// keeps the one window; it shows the board it has at once and again when the asked one comes.
class IslandExporeToplistPanel : public MyPanel2 {
 public:
  IslandExporeToplistPanel();

 private:
  void OnRefresh() override;
  /// The tapped row's hero, at the level its owner lent it.
  void ShowLentHero(const Ref<PackIslandExplore::HelpToplist>& entry);

  void UpdateItem(Weak<SceneObject> item, Ref<PackIslandExplore::HelpToplist> entry);

  Node<List> _list{this, "content"};
  Node<SceneObject> _no_info{this, "no_info"};
};

}  // namespace dravik

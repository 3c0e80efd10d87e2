#pragma once

#include <list>

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class CityBuildingHeadInfo;
class CityBuildingHeadNode;

/// The full-screen layer of every building overlay: it lends out clones of one template node and keeps those that
/// come back, and routes a click on a node to the overlay that holds it.
class CityBuildingHeadPanel : public MyPanel2 {
 public:
  CityBuildingHeadPanel();

  void SetIgnoreHideUI(bool ignore);
  /// A free node, or a new clone; its object is active only once the town activates it.
  Ref<CityBuildingHeadNode> GetNode();
  void ReleaseNode(const Ref<CityBuildingHeadNode>& node);
  /// Nodes ever made.
  int NodeCount() const { return _made; }

 private:
  void OnInit() override;
  /// The route of a button of the overlays: the method of the overlay whose node holds the tapped button.
  Action<> ToOverlay(void (CityBuildingHeadInfo::*method)());

  std::list<Ref<CityBuildingHeadNode>> _cache_list;
  /// The template that the overlays' nodes are cloned from.
  Node<SceneObject> _node{this, "node"};
  int _made = 0;
};

}  // namespace dravik

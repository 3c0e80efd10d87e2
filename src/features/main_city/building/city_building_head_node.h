#pragma once

#include "base/base.h"

namespace dravik {

class ClipPlayer;
class ClipSlider;
class Image;
class ParticalInstance;
class RawImage;
class SceneObject;
class Text;

/// The widgets of one overlay, a node of the head panel that overlays borrow and give back.
class CityBuildingHeadNode : public Object {
 public:
  /// Binds the widgets under `go`, searched among all its descendants.
  void Init(const Weak<SceneObject>& go);
  /// What a click on each of the node's buttons reaches; null when the node is given back.
  void InitButtonData(const Ref<Object>& data);
  void SetHeadPanelIndex(int index);
  /// Drawn above the other nodes.
  void SetHeadPanelLastIndex();
  void PlayLockEffect(bool on);
  void ReleaseLockEffect();
  /// Hidden, and named as a free node.
  void OnRelease();

  Weak<SceneObject> go;
  Weak<SceneObject> head_obj;
  Weak<SceneObject> lock_obj;
  Weak<SceneObject> progress;
  Weak<ClipSlider> slider;
  Weak<SceneObject> slider_icon;
  Weak<Text> slider_text;
  Weak<ClipPlayer> collect_anim;
  Weak<SceneObject> collect;
  Weak<Image> collect_icon;
  Weak<RawImage> equip_icon;
  Weak<SceneObject> btn_free;
  Weak<SceneObject> attrib_obj;
  Weak<Text> title;
  Weak<SceneObject> level_go;
  Weak<Text> level;
  Weak<SceneObject> can_uplevel;
  Weak<SceneObject> button_list;
  Weak<SceneObject> btn_func;
  Weak<SceneObject> btn_move;
  Weak<SceneObject> btn_speedup;
  Weak<SceneObject> btn_upgrade;
  Weak<SceneObject> btn_addres;
  Weak<SceneObject> btn_growth;
  Weak<ParticalInstance> _lock_effect;
  Weak<Text> collect_val;

 private:
  Array<Weak<SceneObject>> _button_obj_List;
};

}  // namespace dravik

#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

namespace entity {
struct ZhenyingBase;
}

/// A camp's description with every hero of that camp.
class ZhenyingTipPanel : public MyPanel2 {
 public:
  ZhenyingTipPanel();

  /// The one instance, beside the tapped mark.
  static Ref<ZhenyingTipPanel> ShowTip(const Weak<SceneObject>& align_go, const Ref<entity::ZhenyingBase>& info);

  void OpenWith(Weak<SceneObject> align_go, Ref<entity::ZhenyingBase> info) {
    _align_go = std::move(align_go);
    _baseinfo = std::move(info);
  }

 private:
  void OnRefresh() override;

  Ref<entity::ZhenyingBase> _baseinfo;
  Weak<SceneObject> _align_go;
  Node<SceneObject> _heroes{this, "herolist"};
};

}  // namespace dravik

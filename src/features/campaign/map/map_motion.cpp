/*
 * Keeps the map picture on the target that the map view writes: OnStart fetches the shared target,
 * and each late update copies its position and scale onto the picture.
 */
#include "features/campaign/map/map_motion.h"

#include "core/module/plugin_mm.h"
#include "features/campaign/map/tollgate_big_map2.h"
#include "features/campaign/map/tollgate_map_panel.h"
#include "features/main_city/main_city_control.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/scene_object.h"

namespace dravik {

REGISTER_COMPONENT(MapConfig);
REGISTER_COMPONENT(MoveUtiles);

void MoveUtiles::OnStart() {
  _bg = OwningObject().rectTransform();
  const Ref<TollgateMapPanel> panel = PluginMM::mainCity ? PluginMM::mainCity->tollgate_map_panel() : nullptr;
  // Either step may come up empty, and then the target already set is kept.
  const Ref<TollgateBigMap2> view = panel ? panel->_big_map1.Lock() : nullptr;
  // A map that the town does not host follows its own first view.
  if (view) _bgtrans = view->_bgtrans;
}

void MoveUtiles::OnLateUpdate() { Follow(); }

void MoveUtiles::Follow() {
  // Until the view's first refresh sets isopen, the picture stays where the scene placed it.
  if (!isopen || !_bgtrans || !_bg) return;
  _bg->SetAnchoredPosition({_bgtrans->bg_anchor_x, _bgtrans->bg_anchor_y});
  _bg->SetLocalScale(Vector3(_bgtrans->bg_scale));
}

}  // namespace dravik

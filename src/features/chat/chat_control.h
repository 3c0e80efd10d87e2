#pragma once

#include "core/module/module.h"

namespace dravik {
class SceneObject;
namespace entity {
struct EquipItem;
}
}  // namespace dravik

namespace dravik {

// TODO(chat): the channels and their window.
class ChatControl : public Control {
 public:
  /// Shares an item in a channel (1 world, 2 guild).
  void SendItemShare(int32_t chattype, int32_t equipid, int32_t ch_equipid) {}
  /// Ten items, ten heroes, or one hero.
  void SendItemShareTen(int32_t chattype, const SharedArray<Ref<entity::EquipItem>>& items) {}
  void SendHeroShare(int32_t chattype, int32_t ch_heroid, int32_t heroid) {}
  void SendHeroShareTen(int32_t chattype, const Array<int32_t>& heroids, const Array<int32_t>& herochids) {}
  /// The channels to share into, beside the tapped object; the pick calls back with the channel.
  void ShowSharePanel(const Weak<SceneObject>& click_go, Action<int32_t> callback) {}
};

}  // namespace dravik

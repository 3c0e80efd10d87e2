#pragma once

#include "ui/framework/logic/ui_logic.h"

namespace dravik {

class Graphic;
class ScrollRect;
namespace entity {
struct CollectPicture;
}

/// The picture page of the collection book: which heroes of each picture are collected, and their claims.
class TuJianLogic : public UILogic {
 public:
  /// Attached to every hero node of a picture.
  struct HeroStatus : Object {
    int32_t pictrue_id = 0;
    int32_t hero_id = 0;
    int32_t status = 0;  ///< 0 not collected, 1 claimable, 2 claimed.
  };

  TuJianLogic();

  /// The information panel on a preview of that hero row.
  static void ShowHero(int32_t heroid);

 private:
  void OnInit() override;
  void OnHide() override;
  void OnRefresh() override;
  /// A hero's face: claims its waiting reward, or else opens the hero.
  void Tap(const Ref<HeroStatus>& info);
  void UpdateItem(const Weak<SceneObject>& node, const entity::CollectPicture& row);
  void UpdateHero(const Weak<SceneObject>& item, int32_t status, int32_t hero_id, const entity::CollectPicture& row);
  /// The claimable heroes pulse until the page redraws or hides.
  Routine ToGetRewardEffect();

  Weak<SceneObject> _content;
  Weak<ScrollRect> _scroll;
  Weak<SceneObject> _next_fetch;
  Array<Weak<SceneObject>> _to_get_reward;
};

}  // namespace dravik

#pragma once

#include "ui/framework/logic/ui_logic.h"

namespace dravik {

class ScrollRect;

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
  Weak<SceneObject> _content;
  Weak<ScrollRect> _scroll;
  Weak<SceneObject> _next_fetch;
  Array<Weak<SceneObject>> _to_get_reward;
};

}  // namespace dravik

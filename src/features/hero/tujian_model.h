#pragma once

#include "core/event/my_event.h"
#include "core/module/module.h"
#include "data/entity/item.h"
#include "features/hero/tujian_messages.h"

namespace dravik {

class TuJianControl;

/// The collection book as the server last sent it.
class TuJianModel : public Model {
 public:
  // TODO(hero): ask for the book, claim its rewards, and keep the answers.
  void GetInfo() {}
  void GetReward(int32_t picture_id, int32_t hero_id) {}

  Weak<TuJianControl> control;
  Ref<PackCollectPicture::M2C_COLLECTPICTURE_GET_INFO> TujianInfo;  ///< Null until it arrives.
  MyEvent<> EventUpdate;
  MyEvent<int32_t> EventTujianUpdate;  ///< A picture changed.
};

/// The collection book's red dot and its attribute bonus.
class TuJianControl : public Control {
 public:
  // TODO(hero): the red dot and the bonus.
  bool HasTujianReddot() const { return false; }
  Ref<entity::Effects> GetTotalEffect() const { return New<entity::Effects>(); }

  const Ref<TuJianModel> model = NewModel<TuJianModel>(this);
};

}  // namespace dravik

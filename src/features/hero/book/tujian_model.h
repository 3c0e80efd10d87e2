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
  void OnAppInit() override;
  void OnRestart() override;

  void GetInfo();
  void GetReward(int32_t picture_id, int32_t hero_id);

  Weak<TuJianControl> control;
  Ref<PackCollectPicture::M2C_COLLECTPICTURE_GET_INFO> TujianInfo;  ///< Null until it arrives.
  MyEvent<> EventUpdate;
  MyEvent<int32_t> EventTujianUpdate;  ///< A picture changed.

 private:
  void RecvInfo(Ref<PackCollectPicture::M2C_COLLECTPICTURE_GET_INFO> data);
  void RecvReward(Ref<PackCollectPicture::M2C_COLLECTPICTURE_GET_REWARD> data);
  void RecvRefresh(Ref<PackCollectPicture::M2C_COLLECTPICTURE_REFRESH_INFO> data);
};

/// The collection book's red dot and its attribute bonus.
class TuJianControl : public Control {
 public:
  void OnAppInit() override;

  /// A collected hero waits to be claimed.
  bool HasTujianReddot() const;
  /// The bonuses of the pictures in force.
  Ref<entity::Effects> GetTotalEffect() const;

  const Ref<TuJianModel> model = NewModel<TuJianModel>(this);

 private:
  void OnFirsetEnterScene() { model->GetInfo(); }
  void UpdateRedDot();
  void OnUpdateData(int32_t picture_id) { UpdateRedDot(); }
};

}  // namespace dravik

#pragma once

#include "core/event/my_event.h"
#include "core/module/module.h"
#include "features/campaign/tollgate_messages.h"

namespace dravik {

// TODO(campaign): receive the progress, the stages' set-ups and the revives.
class TollgateModel : public Model {
 public:
  // TODO(campaign): send these two.
  void SendC2M_TOLLGATE_REVIVE(int32_t index, int32_t is_ads) {}
  void SendC2M_TOLLGATE_ENTRY_NEW(int32_t tollgate_id, int32_t zhenrong_id, int32_t active_id,
                                  bool is_use_color_restrain) {}
  void OnAppInit() override;
  void TestFight(int32_t team_id_1, int32_t team_id_2, const Array<int32_t>& colors_weight, int32_t zhupan_id);

  MyEvent<> EventRevive;
  Ref<PackTollgate::M2C_TOLLGATE_INFO> _tollgote_info;  ///< Null until the server has sent it.
  Ref<PackTollgate::M2C_TOLLGATE_REVIVE> _tollgate_revive_info;
  int32_t CurrentTollgateID = 0;  ///< The stage being fought, or 0.
  int32_t tollgate_id = 0;
  int32_t revice_cnt = 0;  ///< The revives in this stage.
};

// TODO(campaign): be the behaviour of the stage scenes.
class TollgateControl : public Control {
 public:
  // TODO(campaign): whether the player can pay for a revive.
  bool CheckCanRevive() const { return false; }
  // TODO(campaign): offer the revive.
  void TryTollgateRevive(const Action<>& on_decline) { on_decline(); }
  // TODO(campaign): the stages passed, and which may be swept.
  bool CheckTollgateFighted(int32_t tollgate_id) const { return false; }
  bool CheckCanAutoFight(int32_t tollgate_id) const { return false; }

  const Ref<TollgateModel> model = NewModel<TollgateModel>(this);
  int32_t enter_tollgate_id = 0;
};

}  // namespace dravik

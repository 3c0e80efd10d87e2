#pragma once

#include "features/main_ui/bars/menu_bar_base.h"

namespace dravik {

namespace PackActive {
struct ActiveList;
}
namespace entity {
struct GiftBase;
}

NAMED_ENUM(LeftBottomMenuType, Lantu = 0, Activity_Gift = 1, Ads_Gift = 2, Day_Gift = 3, Multi_Gift = 4,
           ChargeAchieve = 5, Gift_List = 6, Count = 7, None = 8);

/// The main screen's left-bottom bar: the season track and the gift offers.
class LeftBottomLogic : public mainui::MenuBar_Base<LeftBottomMenuType> {
 public:
  LeftBottomLogic();

  static void AddRedFlags(LeftBottomMenuType type, bool add);
  /// The period activity whose gifts the bar offers, or null.
  static Ref<PackActive::ActiveList> CheckGiftList();
  static bool CheckChargeAchieve();
  void HandleChargeAchieve();
  void HandleGiftList();

 protected:
  void InitInfos() override;
  void OnClick(LeftBottomMenuType type) override;
  void OnShow() override;
  void OnRefresh() override;
  /// The icons keep their effects.
  void OnHide() override {}
  void OnUpdate() override;
  void OnUpdateUI() override;

 private:
  void ShowGift(LeftBottomMenuType type, std::string_view icon, const Ref<entity::GiftBase>& timed,
                const Ref<entity::GiftBase>& pictured, std::string_view text_key);
  /// The achievements' time left, and a fresh ask once it has run out.
  static Routine UpdateChargeAchieveTime(Weak<SceneObject> timer, int32_t end_time);

  /// What an offer icon shows, so that a refresh writes its timer only when the second moves on, into its own string.
  struct ShownGift {
    const entity::GiftBase* timed = nullptr;
    const entity::GiftBase* pictured = nullptr;
    int32_t left = -1;
    std::string timer_path;
    std::string timer;
  };
  std::array<ShownGift, ToInt(LeftBottomMenuType::Count)> _shown;
};

}  // namespace dravik

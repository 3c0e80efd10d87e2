#pragma once

#include "core/event/my_event.h"
#include "core/module/module.h"

namespace dravik {

namespace entity {
struct AdsConfig;
}
namespace PackAd {
struct M2C_AD_GET_INFO;
struct M2C_AD_GET_REWARD;
}  // namespace PackAd

/// Where an advert is watched.
NAMED_ENUM(AdsViewType, mcity = 1, tollgate_relive = 2, jingbiao_time = 3, reward_box = 4, summon = 5);

/// The server's advert state and rewards, and the SDK's advert messages as events.
class AdsModel : public Model {
 public:
  void OnAppInit() override;
  void OnRestart() override { data = nullptr; }

  void SendGetInfo();
  void GetReward(int32_t type);
  /// "event|details", from the SDK.
  void AdsCallback(const std::string& payload);
  /// The advert offer to show before a gift, or null. It stays the same while that gift can be bought.
  Ref<entity::AdsConfig> showGiftAds();
  /// The id of the first configured advert, or empty.
  std::string GetGoogleAds() const;

  /// Null until the server has answered.
  Ref<PackAd::M2C_AD_GET_INFO> data;
  MyEvent<> DataUpdate;
  // With the advert's type and its id; for an error, "id&error".
  MyEvent<std::string, std::string> OnAdsReady;
  MyEvent<std::string, std::string> OnAdsLoadErr;
  MyEvent<std::string, std::string> OnAdsClose;
  /// The advert with that id was watched to its end.
  MyEvent<std::string, AdsViewType> OnAdsFinish;
  /// Of the advert that was shown last.
  AdsViewType showads_type = AdsViewType::mcity;

 private:
  void RecvInfo(Ref<PackAd::M2C_AD_GET_INFO> reply);
  void RecvFinish(Ref<PackAd::M2C_AD_GET_REWARD> reply);

  Ref<entity::AdsConfig> _showGiftAds;
};

/// Loads and plays rewarded adverts (`PluginMM::ads`). Without an SDK they are ready, and watched, at once.
class AdsControl : public Control {
 public:
  /// The only type that is handled.
  static constexpr char kGoogle[] = "google";

  void OnAppInit() override;

  /// The installed package is new enough.
  bool SupportAds() const;
  void loadAds(std::string_view type, const std::string& adsid);
  void ShowAds(AdsViewType showtype, std::string_view type, const std::string& ads_id);

  const Ref<AdsModel> model = NewModel<AdsModel>(this);
  /// Of the last load request.
  std::string admob_adsid;

 private:
  void roleonline() const { model->SendGetInfo(); }
};

}  // namespace dravik

#include "features/main_city/main_city_control.h"

namespace dravik {

// TODO(main_city): the town's rewarded adverts and the airship.
bool MainCityControl::CanPlayAds(AdsViewType type) const { return false; }
void MainCityControl::PlayAds(AdsViewType view_type) {}
void MainCityControl::OnAdsConfigUpdate() {}
void MainCityControl::OnAdsReady(std::string type, std::string id) {}
void MainCityControl::OnAdsClose(std::string type, std::string id) {}
void MainCityControl::OnAdsFinish(std::string param, AdsViewType view_type) {}
void MainCityControl::UpdateAdsObject() {}

}  // namespace dravik

/*
 * Turns the SDK's advert messages and the server's advert replies into events, state and a reward
 * panel. Texts from the SDK enter at AdsCallback, which splits and logs them, then reports them or
 * invokes the matching event. Where the SDK is not supported, loadAds and ShowAds feed AdsCallback
 * texts of the same form, so listeners need no second path. The server side runs apart from this:
 * coming online requests the advert state, and GetReward requests a reward whose reply opens the
 * panel.
 */
#include "startup/ads/ads_control.h"

#include "core/app/app.h"
#include "core/config/builder_config.h"
#include "core/log/log.h"
#include "core/module/plugin_mm.h"
#include "core/report/report_manager.h"
#include "data/db/tables/gift.h"
#include "data/entity/store/gift.h"
#include "features/bag/item_utils.h"
#include "features/gift/gift_utils.h"
#include "features/role/character_control.h"
#include "net/dispatch/network.h"
#include "net/dispatch/opcode_map.h"
#include "resource/lang/lang.h"
#include "startup/ads/ad_messages.h"
#include "startup/sdk/default_sdk.h"
#include "ui/common/reward/common_reward_panel.h"

namespace dravik {

using namespace PackAd;

namespace {

// SupportAds compares strictly, so a package with exactly this number still counts as too old.
constexpr int32_t kLastWithoutAds = 343932413;

void Report(std::string_view action, std::string_view ads_id) {
  ReportManager::Instance()->ReportCustomAction(action, Value::TableOf({{"ads_id", ads_id}}).AsTable());
}

// Takes "id&error" apart, so that each half lands in a report field of its own.
void ReportFailure(std::string_view action, std::string_view details) {
  const auto [ads_id, error] = DefaultSdk::SplitPayload(details, '&');
  ReportManager::Instance()->ReportCustomAction(action, Value::TableOf({{"ads_id", ads_id}, {"err", error}}).AsTable());
}

}  // namespace

void AdsModel::OnAppInit() {
  OpcodeMap::AddCallback(this, &AdsModel::RecvInfo);
  OpcodeMap::AddCallback(this, &AdsModel::RecvFinish);
  if (App::sdk) App::sdk->OnAdsCallback.Add(this, &AdsModel::AdsCallback);
}

void AdsModel::SendGetInfo() { Network::SendProbuf<C2M_AD_GET_INFO>(); }

void AdsModel::RecvInfo(Ref<M2C_AD_GET_INFO> reply) {
  // Stored before the event, so that listeners to DataUpdate already read the new reply.
  data = std::move(reply);
  DataUpdate.Invoke();
}

void AdsModel::GetReward(int32_t type) {
  Network::SendProbuf(Make<C2M_AD_GET_REWARD>([&](auto& r) { r.reward_type = type; }));
}

void AdsModel::RecvFinish(Ref<M2C_AD_GET_REWARD> reply) {
  CommonRewardPanel::ShowPanel({.title = Lang::GetString("task_tip11"),
                                .buttonstr = Lang::GetString("task_tip12"),
                                .equiplist = ItemUtils::ToEquipItems(reply->equips),
                                .get_status = CommonRewardPanel::kClaimable,
                                .showclose = false});
}

// For "admob_loaderr|id1&timeout" the event is "admob_loaderr" and the details are "id1&timeout";
// the report splits those again, while listeners get them whole. An event that no branch names is
// only logged.
void AdsModel::AdsCallback(const std::string& payload) {
  const auto [event, details] = DefaultSdk::SplitPayload(payload, '|');
  Log::LogInfo("adscallback:{0}  {1}", event, details);
  if (event == "admob_loadReady") {
    OnAdsReady.Invoke(AdsControl::kGoogle, details);
  } else if (event == "admob_loaderr") {
    ReportFailure("admob_loaderr", details);
    OnAdsLoadErr.Invoke(AdsControl::kGoogle, details);
  } else if (event == "admob_close") {
    Report("ads_close", details);
    OnAdsClose.Invoke(AdsControl::kGoogle, details);
  } else if (event == "admob_UserEarnedReward") {
    Report("ads_reward", details);
    // The details carry no place, so the one that ShowAds stored last goes with them.
    OnAdsFinish.Invoke(details, showads_type);
  } else if (event == "admob_AdFailedToShow") {
    ReportFailure("ads_failshow", details);
  }
}

Ref<entity::AdsConfig> AdsModel::showGiftAds() {
  const Ref<entity::GiftBase> gift = _showGiftAds ? _showGiftAds->adsBeforeGiftbase() : nullptr;
  // A null gift also leads here, so while there is no offer each call looks for one again.
  if (!gift || !gift->is_CanBuy()) _showGiftAds = GiftUtils::GetShowGiftAds();
  return _showGiftAds;
}

std::string AdsModel::GetGoogleAds() const {
  const Ref<entity::AdsConfig> row = DB::AdsConfigList.Find([](const auto& config) { return config->id == 1; });
  return row ? row->ads_id : "";
}

void AdsControl::OnAppInit() { PluginMM::character->model->EventOnlined.AddLisenter(this, &AdsControl::roleonline); }

bool AdsControl::SupportAds() const { return BuilderConfig::vercode > kLastWithoutAds; }

void AdsControl::loadAds(std::string_view type, const std::string& adsid) {
  if (type != kGoogle) return;
  // Sent as the SDK would send it, before anything touches App::sdk.
  if (!DefaultSdk::IsSupported()) return model->AdsCallback("admob_loadReady|" + adsid);
  if (!SupportAds()) return;
  Report("admob_load", adsid);
  admob_adsid = adsid;
  App::sdk->Call("LoadAdmobAds", {adsid});
}

void AdsControl::ShowAds(AdsViewType showtype, std::string_view type, const std::string& ads_id) {
  // Must be set before the advert starts, because AdsCallback reads it when the reward message
  // comes in.
  model->showads_type = showtype;
  if (!DefaultSdk::IsSupported()) {
    if (type == kGoogle) model->AdsCallback("admob_close|" + ads_id);
    model->OnAdsFinish.Invoke(ads_id, showtype);
  } else if (SupportAds() && type == kGoogle) {
    Report("ads_show", ads_id);
    App::sdk->Call("showAdmob", {ads_id});
  }
}

}  // namespace dravik

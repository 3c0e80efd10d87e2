/*
 * Tracks each advert unit through loading, ready and playing, and keeps the airship's anchor in
 * step with it. OnAdsConfigUpdate makes the records and asks for the loads, OnAdsReady marks a
 * unit playable, PlayAds uses it up, and OnAdsClose loads it again. What the player gets goes
 * another way, through OnAdsFinish, which is told the view and not the unit. Records and anchor
 * both wait for the town's buildings to be built.
 */
#include "core/app/app.h"
#include "core/config/config.h"
#include "core/log/log.h"
#include "core/module/plugin_mm.h"
#include "core/report/report_manager.h"
#include "core/time/app_time.h"
#include "core/unlock/func_open_control.h"
#include "data/db/tables/gift.h"
#include "data/entity/store/gift.h"
#include "features/campaign/tollgate_control.h"
#include "features/championship/championship_control.h"
#include "features/main_city/ads/ads_info.h"
#include "features/main_city/ads/ads_panels.h"
#include "features/main_city/main_city_control.h"
#include "features/role/counter_model.h"
#include "net/records/counters.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "startup/ads/ad_messages.h"

namespace dravik {
namespace {

constexpr int kAdsFunc = 68;
constexpr int kReliveFunc = 95;
constexpr int kJingbiaoFunc = 96;
constexpr int kReliveCounter = 21;
constexpr int kJingbiaoCounter = 22;

Ref<entity::AdsConfig> ConfigOf(AdsViewType type) {
  const int id = ToInt(type);
  if (const Ref<entity::AdsConfig> row = DB::AdsConfigMap.Find(id)) return row;
  Log::LogError("没有配置广告，id为 {0}", id);
  return nullptr;
}

bool HasUsesLeft(int counter_id) { return UsesLeft(PluginMM::conter->GetCounter(counter_id)) > 0; }

}  // namespace

// A unit is the pair of type and id. Views whose rows name the same pair share one record, so
// playing it for one view makes it unready for the others until it has loaded again.
Ref<AdsInfo> MainCityControl::FindAdsInfo(const std::string& type, const std::string& id) const {
  return AdsInfoList.Find([&](const Ref<AdsInfo>& info) { return info->ad_type == type && info->ad_sid == id; });
}

bool MainCityControl::CanPlayAds(AdsViewType type) const {
  // A view without an unlock function of its own gets 0, which skips the unlock test below.
  const int func = type == AdsViewType::mcity             ? kAdsFunc
                   : type == AdsViewType::tollgate_relive ? kReliveFunc
                   : type == AdsViewType::jingbiao_time   ? kJingbiaoFunc
                                                          : 0;
  if (func != 0 && !PluginMM::funopen->IsFuncOpen(func)) return false;
  const Ref<entity::AdsConfig> row = ConfigOf(type);
  if (!row) return false;
  const Ref<AdsInfo> info = FindAdsInfo(row->ads_type, row->ads_id);
  if (!info || info->status != AdsInfo::AdsStatus::ready) return false;
  // A ready unit is enough for reward_box and summon; the revive and jingbiao views also need a
  // use left on their counters.
  switch (type) {
    case AdsViewType::tollgate_relive: return HasUsesLeft(kReliveCounter);
    case AdsViewType::jingbiao_time: return HasUsesLeft(kJingbiaoCounter);
    case AdsViewType::reward_box:
    case AdsViewType::summon: return true;
    default: return false;
  }
}

// Checks only that the row exists and its unit is ready; the unlock and the counters are tested in
// CanPlayAds alone.
void MainCityControl::PlayAds(AdsViewType view_type) {
  const Ref<entity::AdsConfig> row = ConfigOf(view_type);
  if (!row) return;
  const Ref<AdsInfo> info = FindAdsInfo(row->ads_type, row->ads_id);
  if (!info || info->status != AdsInfo::AdsStatus::ready) return Log::LogInfo("PlayAds, no ready ads");
  Log::LogInfo("PlayAds, type {0}, id {1}", info->ad_type, info->ad_sid);
  // Set before the advert is shown, so a second request for the same unit is turned away and the
  // airship is refreshed without it.
  info->status = AdsInfo::AdsStatus::playing;
  UpdateAdsObject();
  ReportManager::Instance()->ReportCustomAction("ads_play", Value::TableOf({{"ads_id", info->ad_sid}}).AsTable());
  PluginMM::ads->ShowAds(view_type, info->ad_type, info->ad_sid);
}

void MainCityControl::OnAdsConfigUpdate() {
  // A call that comes too early is not lost: InitBuildingList calls this again once it has set the
  // flag.
  if (!_building_3d_isdone) return;
  const auto& data = PluginMM::ads->model->data;
  // Only data that has arrived and says otherwise stops the adverts; while there is none, the
  // units are loaded.
  if (data && data->is_has_ad != 1) {
    AdsInfoList.clear();
    Log::LogInfo("OnAdsConfigUpdate, no ads");
    ReleaseAdsObject();
    return;
  }
  try {
    for (const Ref<entity::AdsConfig>& row : DB::AdsConfigList) {
      // Makes repeated calls harmless to units already recorded, whatever their status, and loads
      // a unit named by two rows once.
      if (FindAdsInfo(row->ads_type, row->ads_id)) continue;
      const auto& info = AdsInfoList.emplace_back(New<AdsInfo>(row->ads_type, row->ads_id));
      info->status = AdsInfo::AdsStatus::loading;
      info->load_time = AppTime::unscaledTime;
      Log::LogInfo("OnAdsConfigUpdate, loadAds, type {0}, id {1}", row->ads_type, row->ads_id);
      // The record is already in the list with its status and start time, since OnAdsReady looks
      // it up there and measures from that time.
      PluginMM::ads->loadAds(row->ads_type, row->ads_id);
    }
    UpdateAdsObject();
  } catch (const std::exception& e) {
    Log::LogInfo("OnAdsConfigUpdate: {0}", e.what());
  }
}

void MainCityControl::OnAdsReady(std::string type, std::string id) {
  Log::LogInfo("OnAdsReady, type {0}, id {1}", type, id);
  if (const Ref<AdsInfo> info = FindAdsInfo(type, id)) {
    // Both times are in seconds: a load begun at 10.0 and ready at 12.5 is reported as 2500.
    const float ms = (AppTime::unscaledTime - info->load_time) * 1000;
    ReportManager::Instance()->ReportCustomAction("admob_loadReady",
                                                  Value::TableOf({{"ads_id", id}, {"ads_time_ms", ms}}).AsTable());
    info->status = AdsInfo::AdsStatus::ready;
  } else {
    Log::LogError("OnAdsReady error， type {0}, id {1}", type, id);
  }
  UpdateAdsObject();
}

void MainCityControl::OnAdsClose(std::string type, std::string id) {
  Log::LogInfo("OnAdsClose, type {0}, id {1}", type, id);
  const Ref<AdsInfo> info = FindAdsInfo(type, id);
  if (!info) return Log::LogError("OnAdsClose error， type {0}, id {1}", type, id);
  Log::LogInfo("OnAdsClose_load ads, type {0}, id {1}", type, id);
  // The same record is used again, with a new start time so that the next report measures this
  // load and not the first one.
  info->status = AdsInfo::AdsStatus::loading;
  info->load_time = AppTime::unscaledTime;
  PluginMM::ads->loadAds(type, id);
}

void MainCityControl::OnAdsFinish(std::string param, AdsViewType view_type) {
  switch (view_type) {
    case AdsViewType::mcity: return PluginMM::ads->model->GetReward(ToInt(AdsViewType::mcity));
    case AdsViewType::tollgate_relive: {
      const auto& tollgate = PluginMM::tollgate->model;
      return tollgate->SendC2M_TOLLGATE_REVIVE(tollgate->revice_cnt, 1);
    }
    case AdsViewType::jingbiao_time: return PluginMM::championship->PlayAdsCallback();
    // Views without a case of their own, such as reward_box and summon, are left to the listeners
    // of the event.
    default: EventAdsWatched.Invoke(view_type);
  }
}

void MainCityControl::UpdateAdsObject() {
  if (!_building_3d_isdone || !PluginMM::funopen->IsFuncOpen(kAdsFunc)) return;
  // The anchor is made on the first call that gets this far and then reused; after
  // ReleaseAdsObject has cleared the reference, the next call makes another.
  if (!_ads_behavior) {
    const Weak<SceneObject> object = SceneObject::Create("ads_obj");
    if (App::config->OldMcity) {
      object->transform()->SetPosition({327, 158.8F, 395.87F});
    } else if (_ads_parent) {
      object->transform()->SetParent(_ads_parent, Keep::kLocal);
      object->transform()->SetLocalPosition({0, 5, 0});
      object->transform()->SetLocalRotation(Quaternion(1, 0, 0, 0));
    } else {
      object->transform()->SetPosition({323.5F, 179, 469});
    }
    _ads_behavior = object->AddComponent<AdsBehavior>();
  }
  _ads_behavior->UpdateAdsInfo();
  // The search serves the log only; the overlay was already brought up to date by UpdateAdsInfo.
  const Ref<AdsInfo> ready =
      AdsInfoList.Find([](const Ref<AdsInfo>& info) { return info->status == AdsInfo::AdsStatus::ready; });
  if (ready) {
    Log::LogInfo("UpdateAdsObject, ready ads，type {0}， id {1}", ready->ad_type, ready->ad_sid);
  } else {
    Log::LogInfo("UpdateAdsObject, ready ads count 0");
  }
}

void MainCityControl::ReleaseAdsObject() {
  if (!_ads_behavior) return;
  // The behaviour is a component of the object destroyed next, so it has to let go of its overlay
  // first.
  _ads_behavior->Release();
  _ads_behavior->sceneObject()->DestroyNow();
  _ads_behavior = nullptr;
}

void MainCityControl::PlayAdsObject() {
  if (_ads_behavior) _ads_behavior->Play();
}

}  // namespace dravik

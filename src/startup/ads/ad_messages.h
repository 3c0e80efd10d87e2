#pragma once

#include "base/records/record_tables.h"
#include "net/codec/message.h"
#include "net/opcodes/town/ad.h"

/// Rewarded adverts. A `reward_type` is 1 for one advert in the town, and 2 for the bonus after ten.
namespace dravik::PackAd {

struct ad_info : IPBData {
  RECORD(ad_info);
  FIELD(1, Required<std::string>, ad_type);
  FIELD(2, Required<std::string>, ad_sid);
};

struct C2M_AD_GET_INFO : IPBData {
  MESSAGE(C2M_AD_GET_INFO);
};

struct M2C_AD_GET_INFO : IPBData {
  MESSAGE(M2C_AD_GET_INFO);
  FIELD(1, Required<int32_t>, is_has_ad);  ///< Only with 1 does the player get adverts.
  FIELD(2, Repeated<ad_info>, arr_ads);
  FIELD(3, Optional<int32_t>, cd_time);  ///< The server second from which the town's advert plays again.
  FIELD(4, Optional<int32_t>, times);    ///< Adverts watched towards the bonus.
};

struct reward_equip : IPBData {
  RECORD(reward_equip);
  FIELD(1, Required<int32_t>, equip_id);
  FIELD(2, Required<int32_t>, equip_num);
};

struct C2M_AD_GET_REWARD : IPBData {
  MESSAGE(C2M_AD_GET_REWARD);
  FIELD(1, Required<int32_t>, reward_type);
};

struct M2C_AD_GET_REWARD : IPBData {
  MESSAGE(M2C_AD_GET_REWARD);
  FIELD(1, Repeated<reward_equip>, equips);
  FIELD(2, Required<int32_t>, reward_type);
};

}  // namespace dravik::PackAd

// The field tables of these records are built once, in ad_messages.cpp.
// clang-format off
#define DRAVIK_AD_MESSAGES_RECORDS(R)  \
  R(dravik::PackAd::ad_info)           \
  R(dravik::PackAd::C2M_AD_GET_INFO)   \
  R(dravik::PackAd::M2C_AD_GET_INFO)   \
  R(dravik::PackAd::reward_equip)      \
  R(dravik::PackAd::C2M_AD_GET_REWARD) \
  R(dravik::PackAd::M2C_AD_GET_REWARD)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_AD_MESSAGES_RECORDS);

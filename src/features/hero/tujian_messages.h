#pragma once

#include "base/records/record_tables.h"
#include "net/codec/message.h"
#include "net/opcodes/heroes/collect_picture.h"

/// The collection book: which heroes of each picture are collected and claimed.
namespace dravik::PackCollectPicture {

struct picture_hero : IPBData {
  RECORD(picture_hero);
  FIELD(1, Required<int32_t>, hero_id);
  FIELD(2, Required<uint8_t>, status);  ///< 0 not collected, 1 collected and claimable, 2 claimed.
};

struct picture_item_info : IPBData {
  RECORD(picture_item_info);
  FIELD(1, Required<int32_t>, picture_id);
  FIELD(2, Repeated<picture_hero>, hero_list);
  FIELD(3, Required<uint8_t>, add_attrs);  ///< 1: the picture's attribute bonus is in force.
};

struct C2M_COLLECTPICTURE_GET_INFO : IPBData {
  MESSAGE(C2M_COLLECTPICTURE_GET_INFO);
};

struct M2C_COLLECTPICTURE_GET_INFO : IPBData {
  MESSAGE(M2C_COLLECTPICTURE_GET_INFO);
  FIELD(1, Repeated<picture_item_info>, pictures);
};

/// Only the pictures that changed.
struct M2C_COLLECTPICTURE_REFRESH_INFO : IPBData {
  MESSAGE(M2C_COLLECTPICTURE_REFRESH_INFO);
  FIELD(1, Repeated<picture_item_info>, pictures);
};

struct C2M_COLLECTPICTURE_GET_REWARD : IPBData {
  MESSAGE(C2M_COLLECTPICTURE_GET_REWARD);
  FIELD(1, Required<int32_t>, picture_id);
  FIELD(2, Required<int32_t>, hero_id);
};

struct M2C_COLLECTPICTURE_GET_REWARD : IPBData {
  MESSAGE(M2C_COLLECTPICTURE_GET_REWARD);
  FIELD(1, Required<int32_t>, picture_id);
  FIELD(2, Required<int32_t>, hero_id);
};

}  // namespace dravik::PackCollectPicture

// The field tables of these records are built once, in tujian_messages.cpp.
// clang-format off
#define DRAVIK_TUJIAN_MESSAGES_RECORDS(R)                        \
  R(dravik::PackCollectPicture::picture_hero)                    \
  R(dravik::PackCollectPicture::picture_item_info)               \
  R(dravik::PackCollectPicture::C2M_COLLECTPICTURE_GET_INFO)     \
  R(dravik::PackCollectPicture::M2C_COLLECTPICTURE_GET_INFO)     \
  R(dravik::PackCollectPicture::M2C_COLLECTPICTURE_REFRESH_INFO) \
  R(dravik::PackCollectPicture::C2M_COLLECTPICTURE_GET_REWARD)   \
  R(dravik::PackCollectPicture::M2C_COLLECTPICTURE_GET_REWARD)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_TUJIAN_MESSAGES_RECORDS);

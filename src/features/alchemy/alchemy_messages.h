#pragma once

#include "base/records/record_tables.h"
#include "net/codec/message.h"
#include "net/opcodes/town/alchemy.h"

/// Research and crafting in the alchemy house and the daxue. Every request names the building by its position and
/// kind, and the recipe by its product.
namespace dravik::PackLianJinHouse {

/// The player's research state of one recipe, shared by every building: `LianJinHouseDefs::JUANZHOU_STATUS_*`.
struct BuildingsJuanZhou : IPBData {
  RECORD(BuildingsJuanZhou);
  FIELD(1, Required<int32_t>, equip_id);
  FIELD(2, Required<int32_t>, status);
};

struct C2M_LIAN_JIN_HOUSE_YANJIU : IPBData {
  MESSAGE(C2M_LIAN_JIN_HOUSE_YANJIU);
  FIELD(1, Required<int32_t>, position_id);
  FIELD(2, Required<int32_t>, buildings_base_id);
  FIELD(3, Required<int32_t>, equip_id);
};

struct M2C_LIAN_JIN_HOUSE_YANJIU : IPBData {
  MESSAGE(M2C_LIAN_JIN_HOUSE_YANJIU);
  FIELD(1, Required<int32_t>, position_id);
  FIELD(2, Required<int32_t>, buildings_base_id);
  FIELD(3, Required<int32_t>, equip_id);
};

/// Claims a finished research.
struct C2M_LIAN_JIN_HOUSE_YANJIU_DONE : IPBData {
  MESSAGE(C2M_LIAN_JIN_HOUSE_YANJIU_DONE);
  FIELD(1, Required<int32_t>, position_id);
  FIELD(2, Required<int32_t>, buildings_base_id);
  FIELD(3, Required<int32_t>, equip_id);
};

struct M2C_LIAN_JIN_HOUSE_YANJIU_DONE : IPBData {
  MESSAGE(M2C_LIAN_JIN_HOUSE_YANJIU_DONE);
  FIELD(1, Required<int32_t>, position_id);
  FIELD(2, Required<int32_t>, buildings_base_id);
  FIELD(3, Required<int32_t>, equip_id);
};

/// Orders units, or adds to or takes from a running job: `num` is the change, never 0.
struct C2M_LIAN_JIN_HOUSE_ZHIZAO : IPBData {
  MESSAGE(C2M_LIAN_JIN_HOUSE_ZHIZAO);
  FIELD(1, Required<int32_t>, position_id);
  FIELD(2, Required<int32_t>, buildings_base_id);
  FIELD(3, Required<int32_t>, equip_id);
  FIELD(4, Required<int32_t>, num);
};

struct M2C_LIAN_JIN_HOUSE_ZHIZAO : IPBData {
  MESSAGE(M2C_LIAN_JIN_HOUSE_ZHIZAO);
  FIELD(1, Required<int32_t>, position_id);
  FIELD(2, Required<int32_t>, buildings_base_id);
  FIELD(3, Required<int32_t>, equip_id);
  FIELD(4, Required<int32_t>, num);
};

struct C2M_LIAN_JIN_HOUSE_MAIN : IPBData {
  MESSAGE(C2M_LIAN_JIN_HOUSE_MAIN);
};

/// Every scroll of the player.
struct M2C_LIAN_JIN_HOUSE_MAIN : IPBData {
  MESSAGE(M2C_LIAN_JIN_HOUSE_MAIN);
  FIELD(1, Repeated<BuildingsJuanZhou>, data_juanzhou);
};

/// Pushed unasked: the scrolls that changed.
struct M2C_LIAN_JIN_HOUSE_UPDATE : IPBData {
  MESSAGE(M2C_LIAN_JIN_HOUSE_UPDATE);
  FIELD(1, Repeated<BuildingsJuanZhou>, data_juanzhou);
};

}  // namespace dravik::PackLianJinHouse

// The field tables of these records are built once, in alchemy_messages.cpp.
// clang-format off
#define DRAVIK_ALCHEMY_MESSAGES_RECORDS(R)                    \
  R(dravik::PackLianJinHouse::BuildingsJuanZhou)              \
  R(dravik::PackLianJinHouse::C2M_LIAN_JIN_HOUSE_YANJIU)      \
  R(dravik::PackLianJinHouse::M2C_LIAN_JIN_HOUSE_YANJIU)      \
  R(dravik::PackLianJinHouse::C2M_LIAN_JIN_HOUSE_YANJIU_DONE) \
  R(dravik::PackLianJinHouse::M2C_LIAN_JIN_HOUSE_YANJIU_DONE) \
  R(dravik::PackLianJinHouse::C2M_LIAN_JIN_HOUSE_ZHIZAO)      \
  R(dravik::PackLianJinHouse::M2C_LIAN_JIN_HOUSE_ZHIZAO)      \
  R(dravik::PackLianJinHouse::C2M_LIAN_JIN_HOUSE_MAIN)        \
  R(dravik::PackLianJinHouse::M2C_LIAN_JIN_HOUSE_MAIN)        \
  R(dravik::PackLianJinHouse::M2C_LIAN_JIN_HOUSE_UPDATE)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_ALCHEMY_MESSAGES_RECORDS);

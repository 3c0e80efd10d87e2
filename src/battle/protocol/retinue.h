#pragma once

#include "base/records/record_tables.h"
#include "net/codec/ipb_data.h"

/// Companions that a fighter carries, with hit points of their own.
namespace dravik::PackRetinue {

struct Retinue : IPBData {
  RECORD(Retinue);
  FIELD(1, Required<int32_t>, id);
  FIELD(2, Required<int32_t>, hp);
  FIELD(3, Required<int32_t>, defence);
  FIELD(4, Required<int32_t>, life);
  FIELD(5, Required<int32_t>, max_hp);
  FIELD(6, Required<int32_t>, host_aoi_id);
  FIELD(7, Required<int32_t>, retinue_id);  ///< A `RetinueBase` row.
  FIELD(8, Optional<int32_t>, link_aoi_id);
  FIELD(9, Optional<int32_t>, attack);
};

struct RetinueRemove : IPBData {
  RECORD(RetinueRemove);
  FIELD(1, Required<int32_t>, id);
  FIELD(2, Required<int32_t>, host_aoi_id);
};

/// Applied as inserts, then updates, then removals.
struct RetinueChange : IPBData {
  RECORD(RetinueChange);
  FIELD(1, Repeated<Retinue>, insert_retinues);
  FIELD(2, Repeated<RetinueRemove>, remove_retinues);
  FIELD(3, Repeated<Retinue>, update_retinues);  ///< Only `life` and `hp` are applied.
};

}  // namespace dravik::PackRetinue

// The field tables of these records are built once, in retinue.cpp.
// clang-format off
#define DRAVIK_RETINUE_RECORDS(R)       \
  R(dravik::PackRetinue::Retinue)       \
  R(dravik::PackRetinue::RetinueRemove) \
  R(dravik::PackRetinue::RetinueChange)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_RETINUE_RECORDS);

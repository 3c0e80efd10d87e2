#pragma once

#include "base/records/record_tables.h"
#include "net/codec/ipb_data.h"

/// Timed effects on a fighter or, with a `host_aoi_id` below 1, on the whole battlefield.
namespace dravik::PackBuffer {

struct Buffer : IPBData {
  RECORD(Buffer);
  FIELD(1, Required<int32_t>, id);       ///< Of this instance, unique in the battle.
  FIELD(2, Required<int32_t>, buff_id);  ///< A `BufferBase` row.
  FIELD(3, Required<int32_t>, host_aoi_id);
  FIELD(4, Required<int32_t>, life);  ///< Turns left.
  FIELD(5, Required<int32_t>, caster_aoi_id);
  FIELD(6, Optional<int32_t>, param1);
  FIELD(7, Optional<int32_t>, parent_buffer_id);
};

struct BufferUpdate : IPBData {
  RECORD(BufferUpdate);
  FIELD(1, Required<int32_t>, id);
  FIELD(2, Required<int32_t>, host_aoi_id);
  FIELD(3, Optional<int32_t>, life);
  FIELD(4, Optional<int32_t>, param1);
};

struct BufferRemove : IPBData {
  RECORD(BufferRemove);
  FIELD(1, Required<int32_t>, id);
  FIELD(2, Required<int32_t>, host_aoi_id);
};

/// Applied as inserts, then updates, then removals.
struct BufferChange : IPBData {
  RECORD(BufferChange);
  FIELD(1, Repeated<Buffer>, insert_buffers);
  FIELD(2, Repeated<BufferRemove>, remove_buffers);
  FIELD(3, Repeated<BufferUpdate>, update_buffers);
};

}  // namespace dravik::PackBuffer

// The field tables of these records are built once, in buffer.cpp.
// clang-format off
#define DRAVIK_BUFFER_RECORDS(R)      \
  R(dravik::PackBuffer::Buffer)       \
  R(dravik::PackBuffer::BufferUpdate) \
  R(dravik::PackBuffer::BufferRemove) \
  R(dravik::PackBuffer::BufferChange)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_BUFFER_RECORDS);

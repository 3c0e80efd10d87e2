#pragma once

#include "base/records/record_tables.h"
#include "net/codec/message.h"
#include "net/opcodes/scene.h"

namespace dravik::PackScene {

/// Moves the client into a scene.
struct M2C_SCENE_ENTRY : IPBData {
  MESSAGE(M2C_SCENE_ENTRY);
  FIELD(1, Required<int32_t>, scene_id);
  FIELD(2, Required<int32_t>, scene_ins_id);
  FIELD(3, Required<int64_t>, server_time);
  FIELD(4, Optional<int32_t>, tollgate_id);
};

/// The server answers with the next entry.
struct C2M_SCENE_LEAVE_SCENE : IPBData {
  MESSAGE(C2M_SCENE_LEAVE_SCENE);
};

}  // namespace dravik::PackScene

// The field tables of these records are built once, in scene_messages.cpp.
// clang-format off
#define DRAVIK_SCENE_MESSAGES_RECORDS(R)      \
  R(dravik::PackScene::M2C_SCENE_ENTRY)       \
  R(dravik::PackScene::C2M_SCENE_LEAVE_SCENE)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_SCENE_MESSAGES_RECORDS);

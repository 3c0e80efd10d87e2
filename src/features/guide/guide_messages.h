#pragma once

#include "base/records/record_tables.h"
#include "net/codec/message.h"
#include "net/opcodes/guide.h"

/// The guides that the server has recorded as done, and the client's own data that it keeps: the stages whose stories
/// have played.
namespace dravik::PackGuides {

/// The completed guides, by `GuideId`; the whole list, which replaces the client's.
struct M2C_GUIDES_INFO : IPBData {
  MESSAGE(M2C_GUIDES_INFO);
  FIELD(1, Repeated<int32_t>, guides);
};

/// One guide newly done. The server answers nothing.
struct C2M_GUIDES_RSYNC_GUIDE : IPBData {
  MESSAGE(C2M_GUIDES_RSYNC_GUIDE);
  FIELD(1, Required<int32_t>, id);
};

/// The stages whose stories have played, by stage id: always the whole list.
struct C2M_CLIENT_DATA_SET : IPBData {
  MESSAGE(C2M_CLIENT_DATA_SET);
  FIELD(1, Repeated<int32_t>, plots);
};

struct M2C_CLIENT_DATA_SET : IPBData {
  MESSAGE(M2C_CLIENT_DATA_SET);
  FIELD(1, Repeated<int32_t>, plots);
};

}  // namespace dravik::PackGuides

// clang-format off
#define DRAVIK_GUIDE_MESSAGES_RECORDS(R)          \
  R(dravik::PackGuides::M2C_GUIDES_INFO)        \
  R(dravik::PackGuides::C2M_GUIDES_RSYNC_GUIDE) \
  R(dravik::PackGuides::C2M_CLIENT_DATA_SET)    \
  R(dravik::PackGuides::M2C_CLIENT_DATA_SET)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_GUIDE_MESSAGES_RECORDS);

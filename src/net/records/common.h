#pragma once

#include "base/records/record_tables.h"
#include "net/codec/message.h"
#include "net/opcodes/server.h"
#include "net/opcodes/settings.h"

/// The general success message, the player's settings on the server, and what the server says about itself.
namespace dravik::PackCommon {

/// A request succeeded, and the server names a message text to show.
struct M2C_COMMON_OK : IPBData {
  MESSAGE(M2C_COMMON_OK);
  FIELD(1, Required<int32_t>, req_op_code);
  FIELD(2, Required<int32_t>, info_id);
  FIELD(3, Repeated<std::string>, info_params);
};

/// The player's settings. `hero_up_set` is the selection of the automatic hero feeding.
struct sys_config : IPBData {
  RECORD(sys_config);
  /// Selection set of the automatic hero feeding; when absent the settings model fills it with the "default_sel" value
  /// of every entry of the hero feeding configuration `HeroUtils.EatConfigList`.
  FIELD(1, Repeated<int32_t>, hero_up_set);
  /// Flags by integer key (the bag sets keys 1, 2 and 3 to 1 once their condition is met; the equipment exchange view
  /// tests keys for presence).
  FIELD(2, IntHash<int32_t>, kv);
};

struct C2B_SYS_CONFIG_GET : IPBData {
  MESSAGE(C2B_SYS_CONFIG_GET);
};

struct B2C_SYS_CONFIG_GET : IPBData {
  MESSAGE(B2C_SYS_CONFIG_GET);
  FIELD(1, Required<Ref<sys_config>>, sys_setup);
};

struct C2B_SYS_CONFIG_SAVE : IPBData {
  MESSAGE(C2B_SYS_CONFIG_SAVE);
  FIELD(1, Required<Ref<sys_config>>, sys_setup);
};

struct B2C_SYS_CONFIG_SAVE : IPBData {
  MESSAGE(B2C_SYS_CONFIG_SAVE);
};

struct C2B_COMMON_SERVER_INFO_GET : IPBData {
  MESSAGE(C2B_COMMON_SERVER_INFO_GET);
};

struct B2C_COMMON_SERVER_INFO_GET : IPBData {
  MESSAGE(B2C_COMMON_SERVER_INFO_GET);
  FIELD(1, Required<int32_t>, serv_open_date);
  FIELD(2, Required<bool>, is_open_report);  ///< True: the client reports player actions to the server.
  FIELD(3, Optional<std::string>, facebook_url);
  FIELD(4, Optional<std::string>, vk_url);
  FIELD(5, Optional<std::string>, question_url);
  FIELD(6, Optional<std::string>, twitter_url);
  FIELD(7, Optional<std::string>, wenjuan_id);
  FIELD(8, Optional<int32_t>, wenjuan_cd);
};

}  // namespace dravik::PackCommon

// The field tables of these records are built once, in common.cpp.
// clang-format off
#define DRAVIK_COMMON_RECORDS(R)                    \
  R(dravik::PackCommon::M2C_COMMON_OK)              \
  R(dravik::PackCommon::sys_config)                 \
  R(dravik::PackCommon::C2B_SYS_CONFIG_GET)         \
  R(dravik::PackCommon::B2C_SYS_CONFIG_GET)         \
  R(dravik::PackCommon::C2B_SYS_CONFIG_SAVE)        \
  R(dravik::PackCommon::B2C_SYS_CONFIG_SAVE)        \
  R(dravik::PackCommon::C2B_COMMON_SERVER_INFO_GET) \
  R(dravik::PackCommon::B2C_COMMON_SERVER_INFO_GET)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_COMMON_RECORDS);

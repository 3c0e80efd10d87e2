#pragma once

#include "net/codec/ipb_data.h"
#include "net/codec/opcodes.h"

namespace dravik {

/// Opens the field table of a record that travels under the opcode of its own name, which becomes `kOpcode`. The
/// header of the record includes its feature's list of opcodes, here net/opcodes/reward.h.
///
///     struct M2C_REWARD_GET : IPBData {
///       MESSAGE(M2C_REWARD_GET);
///       FIELD(1, Required<uint32_t>, sort_id);
///       FIELD(2, Repeated<Reward>, reward);
///     };
#define MESSAGE(Name)                                      \
  static constexpr auto kOpcode = ::dravik::Opcodes::Name; \
  RECORD(Name)

template <class T>
concept ClientMessage = std::is_same_v<decltype(T::kOpcode), const OpCodes_C2S>;
template <class T>
concept ServerMessage = std::is_same_v<decltype(T::kOpcode), const OpCodes_S2C>;

}  // namespace dravik

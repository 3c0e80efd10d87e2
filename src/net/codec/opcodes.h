#pragma once

#include "base/text/enum.h"

// The protocol's vocabulary. A name is sender, "2", receiver and action: C is the client, B and M are the game
// server, V is the voice server. Each feature has a block of fifty values, listed in its header in net/opcodes/,
// which the headers of its messages and the files that name its opcodes include; opcode_names.cpp gathers them all.
// Names are looked up at run time and keep their spelling.
namespace dravik {

/// What the client may send: `C2S::C2M_HERO_LIST`.
enum class OpCodes_C2S : int32_t {};
/// What the client may receive: `S2C::M2C_HERO_LIST`.
enum class OpCodes_S2C : int32_t {};

/// Every opcode's name, in opcode_names.cpp.
const EnumInfo& DescribeEnum(OpCodes_C2S);
const EnumInfo& DescribeEnum(OpCodes_S2C);

namespace C2S {}
namespace S2C {}
/// Both directions, for a record that travels under the opcode of its name.
namespace Opcodes {
using namespace C2S;
using namespace S2C;
}  // namespace Opcodes

}  // namespace dravik

/// Declares the opcodes of one feature from its list, which gives each as `C2S(Name, value)` or `S2C(Name, value)`:
///
///     #define DRAVIK_RUNE_OPCODES(C2S, S2C) \
///       S2C(M2C_RUNE_INFO, 5202)            \
///       S2C(M2C_RUNE_UPDATE, 5203)
///     DRAVIK_OPCODES(DRAVIK_RUNE_OPCODES);
#define DRAVIK_OPCODES(List)                          \
  namespace dravik::C2S {                             \
  List(DRAVIK_OPCODE_DECLARE_C2S, DRAVIK_OPCODE_NONE) \
  }                                                   \
  namespace dravik::S2C {                             \
  List(DRAVIK_OPCODE_NONE, DRAVIK_OPCODE_DECLARE_S2C) \
  }                                                   \
  static_assert(true)

#define DRAVIK_OPCODE_DECLARE_C2S(Name, value) inline constexpr ::dravik::OpCodes_C2S Name{value};
#define DRAVIK_OPCODE_DECLARE_S2C(Name, value) inline constexpr ::dravik::OpCodes_S2C Name{value};
#define DRAVIK_OPCODE_NONE(Name, value)

/*
 * Parses any bytes as a replay recording, after two fight messages have been given empty
 * callbacks.
 */
#include "battle/protocol/fight_messages.h"
#include "battle/replay/replay_recording.h"
#include "net/dispatch/opcode_map.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace dravik;
  // Inputs share one process, and a static's initialiser adds the callbacks once for all of them.
  [[maybe_unused]] static const bool registered = [] {
    OpcodeMap::AddCallback<PackFight::M2C_FIGHT_INFO>([] {});
    OpcodeMap::AddCallback<PackFight::M2C_FIGHT_CHECK>([] {});
    return true;
  }();
  ReplayRecording::Parse(AsText({data, size}));
  return 0;
}

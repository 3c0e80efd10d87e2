/*
 * Turns the text of a recorded battle into a scene id and a queue of decoded messages. The text is
 * cut at each '|', the first piece becomes the scene id, and each later non-empty piece passes
 * through ParseUnit and the hex reader. Parse catches the errors raised on the way, so one bad
 * message rejects the whole recording.
 */
#include "battle/replay/replay_recording.h"

#include <charconv>

#include "net/codec/pb_decode.h"

namespace dravik {
namespace {

Bytes ToBytesFromHexString(std::string_view hex_string) {
  if (hex_string.size() % 2 != 0) throw FormatError("Half a byte in a replay");
  Bytes bytes(hex_string.size() / 2);
  const char* digits = hex_string.data();
  for (uint8_t& byte : bytes) {
    // Reading must stop exactly two characters on: "0a" gives 10, while "7g" stops after the 7 and
    // throws.
    if (std::from_chars(digits, digits + 2, byte, 16).ptr != digits + 2) throw FormatError("A bad digit in a replay");
    digits += 2;
  }
  return bytes;
}

ReplayUnit ParseUnit(std::string_view field) {
  const Array<std::string> parts = Split(field, '*');
  const auto op_code = Parse<uint32_t>(parts[0]);
  const Bytes payload = ToBytesFromHexString(parts[1]);
  return {op_code, payload.empty() ? nullptr : CPBDecode::Decode(static_cast<int32_t>(op_code), payload).record};
}

}  // namespace

Optional<ReplayRecording> ReplayRecording::Parse(std::string_view text) {
  Array<std::string> fields = Split(text, '|');
  ReplayRecording recording;
  // RemoveAt also takes the id out of the list, so the loop below meets only messages. An id that
  // is not a number becomes 0 and does not reject the text.
  recording.scene_id = TryParse<int32_t>(fields.RemoveAt(0)).value_or(0);
  try {
    for (const std::string& field : fields) {
      if (!field.empty()) recording.units.push_back(ParseUnit(field));
    }
  } catch (const Error&) {
    return std::nullopt;
  }
  if (recording.units.empty()) return std::nullopt;
  return recording;
}

}  // namespace dravik

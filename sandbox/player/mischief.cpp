/*
 * Turns random draws into touches, back keys and server faults. MakeInput acts on the client
 * through ClientDriver, while BreakNetwork upsets the web and game servers together until
 * MendNetwork lifts the faults. Every choice goes through Between and its one generator, so an
 * added or reordered draw changes all that follows under the same seed.
 */
#include "sandbox/player/mischief.h"

#include "net/opcodes/campaign/fight.h"
#include "net/opcodes/campaign/pvp_test.h"
#include "net/opcodes/character.h"
#include "net/opcodes/scene.h"
#include "net/opcodes/server.h"
#include "platform/host/screen.h"
#include "platform/input/input.h"

namespace dravik::sandbox {
namespace {

using Fault = ContentServer::Fault;
using namespace S2C;

/// About a cell and a half of the board, in pixels.
constexpr int kShortDrag = 100;
constexpr int kLongestHoldFrames = 60;
constexpr int kLongestPauseFrames = 4;
constexpr int kLongestRubbish = 64;

/// Rubbish under an opcode that nobody listens to would never reach a decoder.
constexpr std::array kHeededOpcodes{
    M2C_SCENE_ENTRY,     M2C_PVP_TEST_BATTLE_INFO,        M2C_FIGHT_FINISH, M2C_FIGHT_PACKET_RECV, M2C_COMMON_ERROR,
    B2C_GET_SERVER_TIME, M2C_CHARACTER_GET_CHARACTER_BASE};

}  // namespace

// Braces fix the order of the draws, x before y; parentheses would leave it to the compiler.
Vector2 Mischief::AnyPoint() { return Vector2{Between(0, Screen::Width() - 1), Between(0, Screen::Height() - 1)}; }

// The result is not clamped, so it can lie off the screen.
Vector2 Mischief::Near(Vector2 point) {
  return point + Vector2{Between(-kShortDrag, kShortDrag), Between(-kShortDrag, kShortDrag)};
}

Bytes Mischief::Rubbish() {
  Bytes bytes(Between(1, kLongestRubbish), 0);
  for (uint8_t& byte : bytes) byte = Between(0, UINT8_MAX);
  return bytes;
}

void Mischief::MakeInput() {
  const Vector2 point = AnyPoint();
  // Out of 100: 50 taps, 33 short drags, 7 long ones, 2 holds, 3 two-finger touches and 5 back
  // keys.
  const int percent = Between(0, 99);
  if (percent < 50) {
    ClientDriver::Click(point);
  } else if (percent < 90) {
    const Vector2 end = percent < 83 ? Near(point) : AnyPoint();
    ClientDriver::Drag(point, end, Between(1, 5));
  } else if (percent < 92) {
    ClientDriver::Drag(point, point, Between(1, kLongestHoldFrames));
  } else if (percent < 95) {
    TouchWithTwoFingers();
  } else {
    ClientDriver::PressBack();
  }
  ClientDriver::Step(Between(0, kLongestPauseFrames));
}

void Mischief::TouchWithTwoFingers() {
  std::array points{AnyPoint(), AnyPoint()};
  // Three frames down and one up, so that no finger stays pressed. Both fingers are set before
  // each step and thus change in the same frame.
  for (const bool down : {true, true, true, false}) {
    for (int finger = 0; finger < std::ssize(points); ++finger) {
      InputQueue::SetFinger(finger, points[finger], down);
      points[finger] = Near(points[finger]);
    }
    ClientDriver::Step();
  }
}

std::string_view Mischief::BreakNetwork() {
  Sandbox& sandbox = _client.sandbox;
  // MendNetwork does not restore this; RoundOutages::Recover does, once the client and the server
  // are in step.
  _client.waits_for_game_server = false;
  switch (Between(0, 3)) {
    case 0:
      sandbox.web.SetFault(Fault::kCutBody);
      sandbox.game.ForEachSession(&Session::Close);
      return "cut";
    case 1:
      Host::SetHoldForIo(false);
      sandbox.web.SetFault(Fault::kStall);
      sandbox.game.SetStalled(true);
      return "stalled";
    case 2:
      sandbox.web.SetFault(Fault::kShortBody);
      // These bytes go out without a frame, whereas SendRubbishPacket wraps them in one under a
      // real opcode.
      sandbox.game.ForEachSession([this](Session& session) { session.SendRaw(Rubbish()); });
      return "rubbish in the stream";
    default:
      sandbox.web.SetFault(Fault::kServerError);
      sandbox.game.ForEachSession([this](Session& session) { SendRubbishPacket(session); });
      return "rubbish in a packet";
  }
}

void Mischief::SendRubbishPacket(Session& session) {
  using enum Net::EncodeType;
  const OpCodes_S2C opcode = kHeededOpcodes[Between(0, kHeededOpcodes.size() - 1)];
  // ProBuf stands twice and so is drawn half the time, the other two a quarter each.
  const Net::EncodeType type = std::array{ProBuf, ProBuf, String, Binary}[Between(0, 3)];
  session.SendFrame(ToInt(opcode), type, Rubbish());
}

// Resets all three switches whichever fault was drawn. Closed sessions and rubbish already sent
// are not undone.
void Mischief::MendNetwork() {
  _client.sandbox.web.SetFault(Fault::kNone);
  _client.sandbox.game.SetStalled(false);
  Host::SetHoldForIo(true);
}

}  // namespace dravik::sandbox

#pragma once

#include <random>

#include "sandbox/player/client_driver.h"

namespace dravik::sandbox {

/// What a careless hand and a bad network do to the game, drawn from a seed.
class Mischief {
 public:
  Mischief(ClientDriver& client, uint32_t seed) : _client(client), _random(seed) {}

  /// One tap, hold, drag, two-finger touch or back key, anywhere, and a short pause.
  void MakeInput();

  /// Makes the servers misbehave in one way until `MendNetwork`, and says in which.
  std::string_view BreakNetwork();
  void MendNetwork();

  /// `low` up to and with `high`.
  int Between(int low, int high) { return std::uniform_int_distribution(low, high)(_random); }

 private:
  Vector2 AnyPoint();
  Vector2 Near(Vector2 point);
  Bytes Rubbish();
  void TouchWithTwoFingers();
  void SendRubbishPacket(Session& session);

  ClientDriver& _client;
  std::mt19937 _random;
};

}  // namespace dravik::sandbox

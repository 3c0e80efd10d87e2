#pragma once

#include "base/collections/array.h"

namespace dravik {

/// Combines a byte stream with a repeating key by exclusive or. The key runs on from packet to packet, and the same
/// steps undo it.
class Scrambler {
 public:
  explicit Scrambler(Bytes key, size_t position = 0) : _key(std::move(key)), _position(position) {}

  void Apply(std::span<uint8_t> bytes) {
    for (uint8_t& byte : bytes) byte ^= _key[_position++ % _key.size()];
  }

 private:
  Bytes _key;
  size_t _position;
};

}  // namespace dravik

#pragma once

#include "net/codec/message.h"
#include "net/game/frame.h"
#include "net/wire/bin_byte_buf_reader.h"

namespace dravik::Net {

class GameSocket;

/// One received packet. The socket's thread makes it and parses a JSON payload; the packet pump fills in the rest.
struct NetPack : Object {
  /// The payload is binary or a message record, possibly of no bytes.
  bool HasBytePayload() const { return !bdata.empty(); }
  ByteView Payload() const { return ByteView(bdata).subspan(bpos, bsize); }
  OpCodes_S2C Opcode() const { return static_cast<OpCodes_S2C>(lua_code); }

  std::string ToString() const override;
  /// The payload as the logs show it.
  std::string DataText() const;
  /// A line of the diagnostic dump, line break included.
  std::string DumpLine(std::string_view prefix) const;

  std::string sock_name;
  /// Set when the packet is fetched.
  Weak<GameSocket> socket_obj_rcv;
  uint32_t lua_code = 0;
  int32_t packet_id = 0;
  /// Counts the received packets of all connections, from 1.
  int32_t cpid = 0;
  EncodeType enc_type = EncodeType::String;
  /// Unscaled seconds.
  float time_create = 0;

  std::string str;
  /// Absent unless `str` is a JSON object.
  ValueTable ht;

  /// The whole packet, with the payload at `bpos`.
  Bytes bdata;
  int32_t bpos = 0;
  int32_t bsize = 0;
  bool is_probuf = false;
  BinByteBufReader reader;
  Ref<IPBData> pb_obj;
  std::string pb_str;
  std::string pb_err;

  /// It passed the login-state gate and was handled.
  bool used = false;
  // Milliseconds.
  int64_t time_decode = 0;
  int64_t time_dispatch = 0;
};

}  // namespace dravik::Net

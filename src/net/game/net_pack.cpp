/*
 * Turns a received packet into text for the logs, from whichever form of the payload has been
 * filled in.
 */
#include "net/game/net_pack.h"

namespace dravik::Net {

std::string NetPack::ToString() const {
  return Format("sock_name:{0}, lua_code:{1}({2})", sock_name, Opcode(), lua_code);
}

std::string NetPack::DataText() const {
  if (!str.empty()) return str;
  if (!pb_str.empty()) return pb_str;
  // The count includes the head, so a payload of 20 bytes shows as `byte[27]`. A ping, which keeps
  // no payload, shows as `error!`.
  return HasBytePayload() ? Format("byte[{0}]", bdata.size()) : "error!";
}

std::string NetPack::DumpLine(std::string_view prefix) const {
  const std::string head = Format("{0}pack_id:{1}, lua_code:{2}({3})", prefix, packet_id, Opcode(), lua_code);
  if (!used) return head + ", unused!\n";
  const std::string data = is_probuf ? Format(", pb_str:{0}, pb_err:{1}", pb_str, pb_err) : Format(", str:{0}", str);
  return Format("{0}, times:{1}-{2}{3}\n", head, time_decode, time_dispatch, data);
}

}  // namespace dravik::Net

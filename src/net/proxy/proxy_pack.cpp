/*
 * Splits a received packet into its head fields and the offset of its body.
 */
#include "net/proxy/proxy_pack.h"

namespace dravik::network {

void ProxyPack::Init(Bytes bytes, bool big) {
  BinaryReader head(bytes);
  head.ReadBytes(big ? sizeof(uint32_t) : sizeof(uint16_t));
  op = head.ReadUInt16();
  enc = head.ReadByte();
  pack_id = head.ReadInt32();
  size = head.Length();
  head_size = head.Position();
  body_size = head.Remaining();
  // Moved last, since the reader above looks into these bytes.
  buff = std::move(bytes);
}

void ProxyPack::Clear() {
  buff = Bytes();
  size = head_size = body_size = 0;
}

}  // namespace dravik::network

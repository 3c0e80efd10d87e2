/*
 * Keeps the tables that lead from a received opcode to the code that handles its reply.
 * Registration derives the opcode from the record class's name, then stores the description for
 * decoding and the handler for dispatch under that one number. When a packet arrives, the caller
 * first asks for a kept record to decode into, then dispatches by the kind of payload. The tables
 * have no lock, so registration and dispatch must share a thread.
 */
#include "net/dispatch/opcode_map.h"

#include "core/log/log.h"
#include "net/codec/message_info.h"

namespace dravik::OpcodeMap {
namespace {

OrderedMap<uint32_t, NetPackJsonCallback> g_json_map;
OrderedMap<uint32_t, NetPackProbufCallback> g_probuf_map;
OrderedMap<uint32_t, Ref<IPBData>> g_kept_records;

Optional<OpCodes_S2C> ReplyOpcodeOf(const RecordType& record_class) {
  const std::string_view name = record_class.Name();
  // The first "2C_" must follow one or three characters: "M2C_SCENE_ENTRY" has it at 1 and passes,
  // while "C2M_ZHENRONG_LIST" has none and is refused.
  const size_t direction = name.find("2C_");
  if (direction != 1 && direction != 3) {
    Log::LogError("AddCallback failed .message name must like X2C_.type:{0}.", name);
    return std::nullopt;
  }
  const Optional<OpCodes_S2C> opcode = ParseEnum<OpCodes_S2C>(name);
  if (!opcode) Log::LogError("AddCallback failed .opcode not defined yet.type:{0}.", name);
  return opcode;
}

void Bind(OpCodes_S2C opcode, const RecordType& record_class, NetPackProbufCallback handler) {
  CPBBase::RegisterPBMsg(ToInt(opcode), GetPBMsgInfo(record_class));
  g_probuf_map.Add(ToInt(opcode), std::move(handler));
}

/// Whether every field of a decoded record is set afresh by the next decode: a text, list or nested record would
/// also hold memory of its own.
bool IsOfRequiredNumbers(const CPBMessageInfo& description) {
  using enum PBMSG_DATATYPE;
  // An optional field missing from the next payload could still show the previous reply's value. A
  // record without fields passes too.
  return std::ranges::all_of(description.Fields(), [](const CPBFieldInfo& field) {
    const PBMSG_DATATYPE type = field.iDataType;
    return !field.bOptional && !field.bRepeat && !field.bIsIntHash && type != PBDT_NONE && type != PBDT_STRING &&
           type != PBDT_MESSAGE && type != PBDT_PATH && type != PBDT_BLOB;
  });
}

}  // namespace

void AddCallback(const RecordType& record_class, NetPackProbufCallback handler) {
  if (const auto opcode = ReplyOpcodeOf(record_class)) Bind(*opcode, record_class, std::move(handler));
}

void AddCallback(OpCodes_S2C opcode, NetPackProbufCallback handler, const RecordType& record_class) {
  const Optional<OpCodes_S2C> named = ReplyOpcodeOf(record_class);
  if (!named) return;
  // A record class named M2C_FIGHT_INFO given with M2C_SCENE_ENTRY is logged, and neither handler
  // nor description is bound.
  if (*named == opcode) Bind(opcode, record_class, std::move(handler));
  else Log::LogError("AddCallback failed .opcode:{0}!={1}.", opcode, record_class.Name());
}

void AddBorrowingCallback(const RecordType& record_class, NetPackProbufCallback handler) {
  const Optional<OpCodes_S2C> opcode = ReplyOpcodeOf(record_class);
  if (!opcode) return;
  Bind(*opcode, record_class, std::move(handler));
  if (IsOfRequiredNumbers(GetPBMsgInfo(record_class))) {
    // Reached only after the binding succeeded, so a kept record always has a handler beside it.
    g_kept_records.Add(ToInt(*opcode), Cast<IPBData>(record_class.Create()));
  }
}

Ref<IPBData> KeptRecord(uint32_t opcode) { return g_kept_records.Get(opcode); }

// JSON handlers have a table of their own and need no description, so the record name checks don't
// apply.
void AddCallback(OpCodes_S2C opcode, NetPackJsonCallback handler) { g_json_map.Add(ToInt(opcode), std::move(handler)); }

void ForgetAll() {
  // Emptied first, so that a handler's owner that ends here finds none of them.
  const auto json = std::exchange(g_json_map, {});
  const auto probuf = std::exchange(g_probuf_map, {});
  const auto kept = std::exchange(g_kept_records, {});
  // The old tables are still alive here and are destroyed on return, kept records first.
  CPBBase::ForgetAll();
}

bool DispatchMessage(uint32_t opcode, bool ok, const ValueTable& data) {
  const NetPackJsonCallback handler = g_json_map.Get(opcode);
  handler(ok, data);
  return static_cast<bool>(handler);
}

bool DispatchMessage(uint32_t opcode, BinByteBufReader& reader) {
  // No reply of the protocol has a binary payload, so there is no way to register a handler for one.
  Log::LogError("DispatchMessage error({0}, no handle found.", opcode);
  return false;
}

bool DispatchProbuf(uint32_t opcode, const Ref<IPBData>& record) {
  const NetPackProbufCallback handler = g_probuf_map.Get(opcode);
  if (!handler) {
    Log::LogError("DispatchProbuf error({0}), lua_code:{1}={2}, no handle found.", opcode, static_cast<int32_t>(opcode),
                  static_cast<OpCodes_S2C>(opcode));
    return false;
  }
  // A null record is passed on as well, so the handler has to allow for it.
  handler(record);
  return true;
}

}  // namespace dravik::OpcodeMap

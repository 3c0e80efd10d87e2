#pragma once

#include "base/objects/callback.h"
#include "net/codec/message.h"

namespace dravik {

class BinByteBufReader;

/// `ok` is false when the reply carried an error notice.
using NetPackJsonCallback = Action<bool, ValueTable>;
/// The record is null when the payload was empty or did not decode.
using NetPackProbufCallback = Action<Ref<IPBData>>;

/// Binds each received opcode to its one handler, for the life of the process; a second handler for an opcode
/// throws `KeyError`. Main thread only.
///
///     OpcodeMap::AddCallback(this, &ZhenrongModel::RecvChangeName);  // void RecvChangeName(Ref<M2C_...> reply)
///     OpcodeMap::AddCallback(this, &TimerModel::RecvTime);  // void RecvTime(const B2C_...& reply): it borrows
///     OpcodeMap::AddCallback<M2C_ZHENRONG_KUOCHONG>({this, &ZhenrongModel::Refresh});  // Any other callback.
///     OpcodeMap::StoreAndRaise(this, &M2C_ZHENRONG_LIST::data, zhenrongs, OnListUpdate);
namespace OpcodeMap {

/// Binds the opcode named like the record class and registers the class's description. A name that is not a
/// reply's is logged and refused.
void AddCallback(const RecordType& record_class, NetPackProbufCallback handler);
/// The same, and refused too when the class's name belongs to another opcode.
void AddCallback(OpCodes_S2C opcode, NetPackProbufCallback handler, const RecordType& record_class);
void AddCallback(OpCodes_S2C opcode, NetPackJsonCallback handler);

template <ServerMessage Reply>
void AddCallback(Action<Ref<Reply>> handler) {
  AddCallback(RecordTypeOf<Reply>(), [handler](Ref<IPBData> reply) { handler(Cast<Reply>(reply)); });
}
template <class Owner, class Class, ServerMessage Reply>
void AddCallback(Owner* owner, void (Class::*method)(Ref<Reply>)) {
  AddCallback<Reply>({owner, method});
}
template <class Owner, class Class, ServerMessage Reply>
void AddCallback(Owner* owner, void (Class::*method)(const Ref<Reply>&)) {
  AddCallback<Reply>({owner, method});
}

/// A handler that takes the record by reference only reads it during the call. The replies of a record class of
/// required numbers alone are then decoded again into one kept record (`KeptRecord`), which costs no allocation.
void AddBorrowingCallback(const RecordType& record_class, NetPackProbufCallback handler);
template <class Owner, class Class, ServerMessage Reply>
void AddCallback(Owner* owner, void (Class::*method)(const Reply&)) {
  AddBorrowingCallback(RecordTypeOf<Reply>(),
                       {owner, [owner, method](const Ref<IPBData>& reply) { (owner->*method)(*Cast<Reply>(reply)); }});
}
/// The record to decode the opcode's next reply into, whose fields the reply replaces; null where each reply is a new
/// record, since its handler may keep it.
Ref<IPBData> KeptRecord(uint32_t opcode);

/// A model's usual reply: keeps one of its fields in a member of the owner, then invokes the owner's event without
/// arguments. The member and the event must belong to the owner, as the reply comes for as long as the owner lives.
template <class Owner, ServerMessage Reply, class Field, class Member, class Event>
void StoreAndRaise(Owner* owner, Field Reply::* field, Member& member, Event& event) {
  const auto within = [owner](const void* part) {
    const auto* start = reinterpret_cast<const char*>(owner);
    return part >= start && part < start + sizeof(Owner);
  };
  if (!within(&member) || !within(&event)) throw UsageError("StoreAndRaise keeps and raises only the owner's members");
  AddCallback<Reply>({owner, [field, member = &member, event = &event](const Ref<Reply>& reply) {
    *member = (*reply).*field;
    event->Invoke();
  }});
}

/// Unbinds every handler and drops the kept records and the descriptions by opcode, as a new process would start, so
/// that tests sharing one process may bind the same replies again.
void ForgetAll();

// Each returns whether the opcode has a handler for that kind of payload. A handler's exception passes through.
bool DispatchMessage(uint32_t opcode, bool ok, const ValueTable& data);
bool DispatchMessage(uint32_t opcode, BinByteBufReader& reader);
bool DispatchProbuf(uint32_t opcode, const Ref<IPBData>& record);

}  // namespace OpcodeMap
}  // namespace dravik

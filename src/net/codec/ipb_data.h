#pragma once

#include "base/records/record.h"

namespace dravik {

/// The base of every record that travels on the wire. A new record has every field absent. Members declared
/// without `FIELD` stay on the client. A header of records alone includes this one; a header that declares
/// messages includes net/codec/message.h and the lists of its opcodes in net/opcodes/.
///
///     struct RewardEquipItem : IPBData {
///       RECORD(RewardEquipItem);
///       FIELD(1, Required<uint32_t>, equip_id);
///     };
class IPBData : public Record {};

}  // namespace dravik

// Two fields of one number would be read into one of them, and the other would stay absent.
// refused: Two fields of this record, or of it and its base, have one number

#include "net/codec/message.h"

namespace dravik {

struct Item : IPBData {
  RECORD(Item);
  FIELD(1, Required<int32_t>, id);
};

struct Stack : Item {
  RECORD(Stack, Item);
#ifdef REFUSED
  FIELD(1, Required<int32_t>, count);
#else
  FIELD(2, Required<int32_t>, count);
#endif
};

inline const RecordType& kStackTable = RecordTypeOf<Stack>();

}  // namespace dravik

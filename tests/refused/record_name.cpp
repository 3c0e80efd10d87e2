// A record copied from another, whose first line still names that one, would take its opcode and field table.
// refused: RECORD and MESSAGE name the class they stand in

#include "net/codec/message.h"
#include "net/opcodes/character.h"

namespace dravik::PackExample {

struct C2M_CHARACTER_RENAME : IPBData {
  MESSAGE(C2M_CHARACTER_RENAME);
  FIELD(1, Required<std::string>, nick);
};

struct C2M_CHARACTER_GENDER_SET : IPBData {
#ifdef REFUSED
  MESSAGE(C2M_CHARACTER_RENAME);
#else
  MESSAGE(C2M_CHARACTER_GENDER_SET);
#endif
  FIELD(1, Required<int32_t>, gender);
};

}  // namespace dravik::PackExample

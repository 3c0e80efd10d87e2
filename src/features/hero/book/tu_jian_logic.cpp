#include "features/hero/book/tu_jian_logic.h"

namespace dravik {

// TODO(hero): its page and its behaviour.
TuJianLogic::TuJianLogic() = default;

void TuJianLogic::ShowHero(int32_t /*heroid*/) {}

}  // namespace dravik

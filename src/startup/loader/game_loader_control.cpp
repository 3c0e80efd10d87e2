#include "startup/loader/game_loader_control.h"

namespace dravik {

Routine GameLoaderControl::ShowReStartGame(std::string tip, Action<> callback) {
  // TODO(startup): show the error panel.
  while (true) co_yield 0;
}

}  // namespace dravik

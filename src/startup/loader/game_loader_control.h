#pragma once

#include "startup/loader/game_loader_model.h"

namespace dravik {

/// The first stage of start-up: area and language, the SDK's login, and the choice of a platform.
class GameLoaderControl : public Object {
 public:
  /// Shows the tip with a button that runs the callback, and never ends.
  Routine ShowReStartGame(std::string tip, Action<> callback) {
    // TODO(startup): show the error panel.
    while (true) co_yield 0;
  }

  const Ref<GameLoaderModel> model = New<GameLoaderModel>();
};

}  // namespace dravik

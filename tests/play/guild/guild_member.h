#pragma once

#include "core/module/plugin_mm.h"
#include "features/gang/gang_control.h"
#include "features/gang/gang_model.h"
#include "tests/play/play.h"

namespace dravik {

/// A player in the game who has just joined "Ember Court", a sample guild that takes players at once.
class GuildMemberTest : public PlayTest {
 protected:
  using PlayTest::PlayTest;

  static constexpr int32_t kEmberCourt = 7002;

  void SetUp() override {
    EnterGame();
    PluginMM::gang->model->SendC2B_GANG_JOIN_APPLY(kEmberCourt);
    WaitUntil("the own guild", [] { return PluginMM::gang->HasGang(); });
    RunFor(0.5);
  }
};

}  // namespace dravik

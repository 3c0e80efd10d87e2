/*
 * Checks how a login reply and the build's main-city mode settle the old-town flag in the config.
 * Each row sets the editor switch and the flag, then dispatches a character reply by its opcode,
 * as a received message would be, and reads the flag back. The fixture swaps in its own config and
 * controls, so rows share them and must set all they depend on.
 */
#include "features/role/character_model.h"

#include "core/app/app.h"
#include "core/config/builder_config.h"
#include "core/config/config.h"
#include "core/module/plugin_mm.h"
#include "data/entity/character.h"
#include "features/role/character_control.h"
#include "net/dispatch/opcode_map.h"
#include "net/records/character_messages.h"
#include "platform/host/host.h"
#include "startup/sdk/sdk_control.h"
#include "tests/support/test.h"

namespace dravik {
namespace {

using PackCharacter::M2C_CHARACTER_GET_CHARACTER_BASE;

/// The character arrives at login, as the server sends it, on a build with the device's main-city mode.
class CharacterArrives : public testing::Test {
 protected:
  // The members below are initialised before this body runs, so the test's config is already in
  // place when OnAppInit is called. The character and its model must exist before that call too.
  CharacterArrives() {
    PluginMM::character = New<CharacterControl>();
    PluginMM::character->model->Character = New<entity::Character>();
    PluginMM::sdk = New<SdkControl>();
    PluginMM::character->model->OnAppInit();
  }
  ~CharacterArrives() override {
    BuilderConfig::SetConfigFromDevice(nullptr);
    Host::SetEditor(false);
  }

  static void Arrive(std::string mode, Optional<int32_t> is_old_mcity) {
    // The lambda copies the mode because it stays installed after this call returns; the
    // destructor takes it out again.
    BuilderConfig::SetConfigFromDevice(
        [mode](const std::string& key) { return key == "zvek.maincitymode" ? mode : std::string(); });
    const auto reply = Make<M2C_CHARACTER_GET_CHARACTER_BASE>([&](auto& r) {
      r.ch = New<PackCharacter::Character>();
      r.ch->gcid = 7;
      r.ch->is_old_mcity = is_old_mcity;
    });
    OpcodeMap::DispatchProbuf(ToInt(reply->kOpcode), reply);
  }

  const ScopedValue<Ref<Config>> config{App::config, New<Config>()};
  const ScopedValue<Ref<CharacterControl>> character{PluginMM::character, nullptr};
  const ScopedValue<Ref<SdkControl>> sdk{PluginMM::sdk, nullptr};
};

// The build's mode decides; without one the server's word does, except in the editor, and no word changes nothing.
TEST_F(CharacterArrives, TheBuildsModeOrElseTheServerChoosesTheOldTown) {
  struct Case {
    std::string mode;
    Optional<int32_t> is_old_mcity;
    bool editor, before, after;
  };
  // Where a change is expected, the flag starts at the opposite value, so a reply that did nothing
  // would fail the row. "other" behaves like an empty mode: the server's 1 turns the flag on.
  for (const Case& c : {Case{"old", 0, false, false, true},
                        {"new", 1, false, true, false},
                        {"new", 1, true, true, false},
                        {"", 1, false, false, true},
                        {"", 0, false, true, false},
                        {"other", 1, false, false, true},
                        {"", {}, false, true, true},
                        {"", {}, false, false, false},
                        {"", 1, true, false, false}}) {
    Host::SetEditor(c.editor);
    App::config->OldMcity = c.before;
    Arrive(c.mode, c.is_old_mcity);
    EXPECT_EQ(App::config->OldMcity, c.after)
        << "mode \"" << c.mode << "\", is_old_mcity " << c.is_old_mcity.value_or(-1) << ", editor " << c.editor;
  }
}

}  // namespace
}  // namespace dravik

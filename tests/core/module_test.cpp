/*
 * Tests that a control builds its model and is linked back from it, and that PluginMM restarts
 * both, control first, although the control throws.
 */
#include "core/module/module.h"

#include "core/module/plugin_mm.h"
#include "tests/support/test.h"

namespace dravik {
namespace {

Array<std::string> g_restarted;

struct SampleControl;

struct SampleModel : Model {
  void OnRestart() override { g_restarted.push_back("model"); }

  Weak<SampleControl> control;
};

struct SampleControl : Control {
  void OnRestart() override {
    g_restarted.push_back("control");
    throw UsageError("bad module");
  }

  const Ref<SampleModel> model = NewModel<SampleModel>(this);
};

TEST(Modules, AModelFollowsItsControlAndOneFailureStopsNoOther) {
  const auto control = New<SampleControl>();
  EXPECT_EQ(control->model->control, control);
  const ExpectedErrors errors;
  PluginMM::FireOnRestart();
  EXPECT_THAT(g_restarted, testing::ElementsAre("control", "model"));
  // The control's model already holds the key of this class, so a second one is reported.
  New<SampleModel>();
  EXPECT_TRUE(errors.Has("key exist! key:SampleModel"));
}

}  // namespace
}  // namespace dravik

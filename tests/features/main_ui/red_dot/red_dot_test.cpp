#include "core/app/base_app.h"
#include "core/module/plugin_mm.h"
#include "features/main_ui/red_dot/red_dot_control.h"
#include "tests/play/play.h"

namespace dravik {
namespace {

using namespace PackRedFlag;

class RedDots : public PlayTest {
 public:
  /// Sends the list and waits until the model has it.
  template <class Flags>
  void Push(Array<int32_t> ids) {
    int updates = 0;
    const Ref<Object> owner = New<Object>();
    PluginMM::reddot->model->EventRedDotUpdate.AddLisenter(owner, [&] { ++updates; });
    sandbox.game.ForEachSession([&](sandbox::Session& session) {
      session.Send(Make<Flags>([&](auto& r) {
        if (!ids.empty()) r.redflag_ids = ids;
      }));
    });
    WaitUntil("the update", [&] { return updates == 1; });
  }

  static bool Has(int32_t id) { return PluginMM::reddot->HasRedFlag(id); }
};

TEST_F(RedDots, EachServersListReplacesOnlyItsOwn) {
  EnterGame();
  EXPECT_FALSE(Has(7));
  Push<M2C_RED_FLAGS>({7, 9});
  EXPECT_TRUE(Has(7));
  // The other server's list does not clear it, and an absent field is an empty list.
  Push<B2C_RED_FLAGS>({3});
  Push<B2C_RED_FLAGS>({});
  EXPECT_FALSE(Has(3));
  EXPECT_TRUE(Has(7));
  Push<M2C_RED_FLAGS>({9});
  EXPECT_FALSE(Has(7));
  EXPECT_TRUE(Has(9));

  // A reconnection keeps them; another server's are not this one's.
  const Ref<RedDotModel> model = PluginMM::reddot->model;
  for (const auto [type, kept] : {std::pair{RestartType::Reconnect, true},
                                  {RestartType::ChangeAccount, true},
                                  {RestartType::ChangeServer, false}}) {
    BaseApp::restart_type = type;
    model->OnRestart();
    EXPECT_EQ(Has(9), kept) << EnumName(type);
  }
  BaseApp::restart_type = RestartType::None;
}

}  // namespace
}  // namespace dravik

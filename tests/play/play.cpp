#include "tests/play/play.h"

#include "battle/control/fight_control.h"
#include "battle/screen/fight_panel.h"
#include "core/config/path_utils.h"
#include "core/module/plugin_mm.h"
#include "features/role/profile/role_info_panel.h"
#include "features/role/system/account_bind_panel.h"
#include "net/records/sys_info.h"
#include "platform/host/clock.h"
#include "sandbox/player/tour/tour.h"
#include "sandbox/server/campaign/fights.h"
#include "sandbox/server/game/handler.h"

namespace dravik {

PlayTest::PlayTest(const Files::Path& data_folder, HostOptions::Display display) : ClientDriver(data_folder, display) {
  // The game's and the voice's: a server of an earlier test would still take connections and run its timers in this
  // one.
  EXPECT_EQ(sandbox::GameServer::Running(), 2) << "a server of an earlier test still runs";
  StartTheServersDayAt(sandbox::Tour::kStartOfTheDay);
}

Ref<RoleInfoPanel> PlayTest::OpenRoleInfo() {
  Tap("head/head");
  const Ref<RoleInfoPanel> info = WaitForPanel<RoleInfoPanel>();
  RunFor(0.5);
  if (const auto bind = UIManager::FindPanel<AccountBindPanel>()) {
    Tap(bind->FindChild("btn_exit"));
    WaitUntil("the bind reminder closed", [&] { return !bind->IsShow(); });
  }
  return info;
}

void PlayTest::EnterBattle(const Ref<PackFight::M2C_FIGHT_INFO>& set_up, int32_t scene_id) {
  const Ref<FightPanel> earlier = UIManager::FindPanel<FightPanel>();
  const Ref<BoardView> first = earlier ? earlier->Board() : nullptr;
  sandbox.game.ForEachSession([&](sandbox::Session& session) {
    sandbox::Fight& fight = sandbox::SubjectOf<sandbox::Fight>(session);
    fight.scene_id = scene_id;
    fight.set_up = set_up;
    sandbox::EnterFight(session);
  });
  WaitUntil("the new battle", [&] {
    const Ref<FightPanel> shown = UIManager::FindPanel<FightPanel>();
    return shown && shown->Board() && shown->Board() != first && PluginMM::fight->Battle();
  });
}

void PlayTest::DamageLayout(std::string_view tree) {
  const Files::Path file = PathUtils::GetAssetPath() + Format("ui/ui_{0}.da0", tree);
  Bytes cut = Files::ReadBytes(file);
  cut.resize(cut.size() / 2);
  Files::Write(file, cut);
}

// The client's clock in the last time request that the skewed answers took, and the host's then, for an answer unasked.
// It is the test's own, so that a later skew of the same test goes on from it and the next test starts without one.
struct PlayTest::LastTimeRequest {
  std::mutex mutex;
  Optional<int64_t> client_ms;
  int64_t host_ms = 0;
};

void PlayTest::SkewTimeAnswers(int64_t skew_ms) {
  using namespace PackSysInfo;
  if (!_last_time_request) _last_time_request = std::make_shared<LastTimeRequest>();
  const std::shared_ptr<LastTimeRequest> last = _last_time_request;
  const auto host_ms = [] { return std::llround(HostClock::RealTime() * 1000); };
  const auto answer = [skew_ms](sandbox::Session& session, int64_t client_ms) {
    session.Send(Make<B2C_GET_SERVER_TIME>([&](auto& r) {
      r.timezone = 0;
      r.ctime = client_ms;
      r.dtime = sandbox::ServerTimeMs() + skew_ms;
    }));
  };
  sandbox.game.On<C2B_GET_SERVER_TIME>([=](sandbox::Session& session, const Ref<C2B_GET_SERVER_TIME>& request) {
    {
      const std::lock_guard lock(last->mutex);
      last->client_ms = request->ctime;
      last->host_ms = host_ms();
    }
    answer(session, request->ctime);
  });
  sandbox.game.ForEachSession([&](sandbox::Session& session) {
    const std::lock_guard lock(last->mutex);
    // Until now the sandbox's own answers came, which keep the client's clock themselves.
    if (!last->client_ms) sandbox::PushServerTime(session, sandbox::ServerTimeMs() + skew_ms);
    else answer(session, *last->client_ms + host_ms() - last->host_ms);
  });
}

}  // namespace dravik

/*
 * Answers the client's web requests for the platform, the server lists, the login and the reports,
 * beside the game and voice servers it owns. A client is led from one answer to the next: the
 * platform entry gives the address of a server list, a server entry that of a login, and the login
 * answer the game server's port. The answers are built anew for each request. Reported phases and
 * crashes are written by the handlers and read by the getters, under one shared mutex.
 */
#include "sandbox/server/sandbox.h"

#include "platform/json/json.h"
#include "sandbox/server/game/server_wide.h"
#include "sandbox/server/payments.h"
#include "sandbox/server/voice.h"

namespace dravik::sandbox {
namespace {

constexpr int32_t kServerId = 1;
constexpr std::string_view kServerName = "Sandbox";
/// A newer server with a login proxy of its own, which leads to the same game server.
constexpr int32_t kSecondServerId = 2;
constexpr std::string_view kSecondServerName = "Sandbox 2";
constexpr std::string_view kSecondLogin = "login2.php";
// Bounds the phases and the crashes alike, each list on its own.
constexpr int kKeptPhases = 1000;

/// The same for an account in every run, and within the 31 bits that the register packet has for it.
int32_t PlayerIdOf(std::string_view account) {
  constexpr uint32_t kIds = 1'000'000'000;
  // The remainder is 0 to 999,999,999, so ids run from 1 to 1,000,000,000: never 0, and below the
  // signed limit of 2,147,483,647.
  return static_cast<int32_t>(std::hash<std::string_view>()(account) % kIds + 1);
}

}  // namespace

// Members are built in the order of their declaration, so `web` reads `content` before `_content`
// moves it away. The 2 below stands for this sandbox's own game and voice servers, which both
// exist by then.
Sandbox::Sandbox(int web_port, int game_port, Files::Path content)
    : game(game_port), voice(0, /*turns_days=*/false), web(content, web_port), _content(std::move(content)) {
  // Before any client connects, so that no handler runs yet; but not under another sandbox that still runs in the same
  // process, such as a benchmark's kept client beside a start of its own, which shares them.
  if (GameServer::Running() == 2) ForgetServerWide();
  ServeUsualAnswers();
}

// The handlers keep `this`, so the sandbox must stay where it is while `web` serves; the
// destructor stops `web` before the members go.
void Sandbox::ServeUsualAnswers() {
  using Request = const ContentServer::Request&;
  web.AddEndpoint("/servinfo.php", [this](Request request) {
    // Only the key "serverconfig" gets the links; any other key, or none, gets the platform.
    if (request.params.Get("key") != "serverconfig") return Json::Write(Value::ListOf({PlatformEntry()}));
    return Json::Write(Value::TableOf({{"forum_url", web.Url() + "forum"},
                                       {"invite_url", web.Url() + "invite"},
                                       {"google_play_url", web.Url() + "store"},
                                       {"facebook_url", web.Url() + "facebook"},
                                       {"vk_url", web.Url() + "vk"},
                                       {"google_question_url", web.Url() + "question?from=game&lang=en"}}));
  });
  web.AddEndpoint("/sdk_servers.php",
                  [this](Request) { return Json::Write(Value::ListOf({SdkServerEntry(), SecondServerEntry()})); });
  // Lists the first server alone, while the SDK's list above has both.
  web.AddEndpoint("/servers.php", [this](Request) {
    const Value server = Value::TableOf(
        {{"server_id", kServerId}, {"server_name", kServerName}, {"login_url", web.Url() + "login.php"}});
    return Json::Write(Value::ListOf({Value::TableOf({{"all", Value::ListOf({server})}})}));
  });
  // Both paths give the same answer, which is how the second server leads to the same game.
  for (const std::string_view login : {std::string_view("login.php"), kSecondLogin}) {
    web.AddEndpoint(Format("/{0}", login),
                    [this](Request request) { return Json::Write(LoginAnswer(request.params["account"])); });
  }

  web.AddEndpoint("/reports/report_state.php", [this](Request request) {
    TakeStateReport(request.params);
    return "ok";
  });
  web.AddEndpoint("/reports/report_crash.php", [this](Request request) {
    const std::scoped_lock lock(_mutex);
    // The oldest goes before the new one is added, so the list stays at 1000 at most.
    if (_crashes.size() == kKeptPhases) _crashes.RemoveAt(0);
    _crashes.push_back(request.params);
    return "ok";
  });
  for (const char* report : {"device", "error"}) {
    web.AddEndpoint(Format("/reports/report_{0}.php", report), [](Request) { return "ok"; });
  }
  ServePayments(web, game);
  ServeVoice(game, voice);
}

Value Sandbox::PlatformEntry() const {
  // Read for every request, so that a client finds what was packed after the server had started.
  std::string config = Format("default:{0},1,1.01\neu-langs:en\n", PackedContent::kPrivateDirectory);
  // Adds one version line for the shared and one for the private directory.
  for (const std::string_view directory : {PackedContent::kSharedDirectory, PackedContent::kPrivateDirectory}) {
    config += Format("[version]{0}/android:flist={1}\n", directory, PackedContent::ListVersion(directory, _content));
  }
  return Value::TableOf({{"name", "sandbox"},
                         {"res_url", web.Url()},
                         {"servlist_url", web.Url() + "servers.php"},
                         {"report_url", web.Url() + "reports"},
                         {"report_crash_url", web.Url() + "reports"},
                         {"is_test_platform", test_platform ? 1 : 0},
                         {"config_str", config}});
}

Value Sandbox::SdkServerEntry() const {
  return Value::TableOf({{"RegionId", kServerId},
                         {"ServerName", kServerName},
                         {"ServerUrl", web.Url() + "login.php"},
                         {"ServerStatus", 1},
                         {"Is_recommend", 1},
                         {"getServerDate", "2020-01-01 00:00:00"}});
}

Value Sandbox::SecondServerEntry() const {
  return Value::TableOf({{"RegionId", kSecondServerId},
                         {"ServerName", kSecondServerName},
                         {"ServerUrl", web.Url() + std::string(kSecondLogin)},
                         {"ServerStatus", 1},
                         {"getServerDate", "2021-06-01 00:00:00"}});
}

// The account's name alone decides the player: for id 42 the answer holds 42, "42" and the token
// "session-42". The port is asked of the game server, since a sandbox started with port 0 learns
// it only there.
Value Sandbox::LoginAnswer(const std::string& account) const {
  const int32_t player_id = PlayerIdOf(account);
  return Value::TableOf({{"err_id", 0},
                         {"upid", player_id},
                         {"sdk_pid", ToText(player_id)},
                         {"aid", kServerId},
                         {"voucher_aid", kServerId},
                         {"proxy_host", kLoopbackHost},
                         {"port", game.Port()},
                         {"token", Format("session-{0}", player_id)}});
}

void Sandbox::TakeStateReport(const StringDict& form) {
  const std::string status = form.Get("now_status");
  // These reports are answered like the rest but leave no phase behind.
  if (status.empty() || status == "on_wanfa") return;
  const std::scoped_lock lock(_mutex);
  if (_phases.size() == kKeptPhases) _phases.RemoveAt(0);
  // A report with a `phase` field is kept as its bare status; without one, status "on_error" and
  // param "timeout" become "on_error: timeout".
  _phases.push_back(form.Contains("phase") ? status : Format("{0}: {1}", status, form.Get("param")));
}

Array<StringDict> Sandbox::ReportedCrashes() const {
  // Held until the returned list has been made, so that no handler changes it meanwhile.
  const std::scoped_lock lock(_mutex);
  return _crashes;
}

Array<std::string> Sandbox::ReportedPhases() const {
  const std::scoped_lock lock(_mutex);
  return _phases;
}

}  // namespace dravik::sandbox

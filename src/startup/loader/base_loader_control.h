#pragma once

#include "core/app/base_app.h"
#include "core/module/module.h"
#include "core/task/task.h"
#include "startup/login/server_info.h"
#include "util/collections/string_dict_utils.h"

namespace dravik {

class LocalFileUpdater;
struct AssetLoadingStatus;
enum class GamePhase : int32_t;

class BaseLoaderModel : public Model {
 public:
  /// The answer of the last successful login; null before the first.
  Ref<ServerInfoProxy> ServerProxy;
};

/// The second stage of start-up (`BaseMM::base_loader`): it updates the shared files, starts the managers, logs in to
/// the chosen game server, updates that server's files and hands over to the game. It also restarts the client.
class BaseLoaderControl : public Control {
 public:
  /// Which private files an area uses.
  struct VersionEntry {
    std::string path;
    std::string code_ver;
    std::string res_ver;
  };

  /// Runs this stage from its beginning.
  void StartBase();
  /// Runs it from the server list.
  void StartLogin();
  /// Runs it from the login proxy. Ignored while a login runs.
  void LoginGameServer(Ref<ServerInfoRegion> server, RestartType start_type);
  /// Ignored within three seconds of the last. `None` throws.
  void Restart(RestartType type, bool is_from_sdk);
  /// The same, for a retry that the player asked for: one too soon after the last restart, which `Restart` drops as a
  /// repeat, waits for its turn.
  void RestartInTurn(RestartType type);
  /// Tells the player to quit and start again; an empty text gives the usual one.
  static void ShowNeedRestart(std::string text);

  /// The first entry whose key, "5" or "3-10", covers the area, else "default". Absent when there is none, or its
  /// directory would leave the asset folder.
  static Optional<VersionEntry> ParseConfig(const StringDict& config, int32_t aid);
  /// Appends the system, channel, version and language to the address's query.
  static std::string FillUrlParams(std::string_view url);

  const Ref<BaseLoaderModel> model = NewModel<BaseLoaderModel>(this);
  /// The shared UI pack is loaded.
  bool res_has_preload = false;
  /// How a manager reports that its start-up step has failed.
  static inline Multicast<const std::string&> LoadingException;

 private:
  /// After a pause, for a run that follows a failure.
  Routine RunBase(int32_t pause_ms);
  Routine InitManagers();
  Routine ReLoadPlatform();
  Routine RunLogin(Ref<ServerInfoRegion> server, RestartType start_type);
  Routine InitGameServer();
  Routine WaitAndRestart(RestartType type);
  void RestartNow(RestartType type, bool is_from_sdk);

  void OnLoadingStauseUpdate(const AssetLoadingStatus& status);
  void OnLoadingExcetion(const std::string& error);
  /// After a failure that may well come again: starts over after a pause, or after too many in a row asks the player
  /// first, with the text `shown`. `error` goes to the log.
  void StartBaseOrAsk(const std::string& error, const std::string& shown);
  /// Reports the phase, and keeps it with its text for the failures that it may meet.
  void EnterPhase(GamePhase phase, std::string text);
  void OnAbIOError();
  void StopTasks();
  /// Shows the error panel, whose button goes on from the server list.
  void OfferLogin(const std::string& text);
  /// Null after a failure, which is then on the screen.
  Ref<ServerInfoProxy> AcceptAnswer(const ServerInfoRegion& server, const std::string& answer);
  bool TakeVersionEntry(ServerInfoProxy& proxy);

  const Ref<Task> _task = New<Task>(true);
  const Ref<Task> _login_task = New<Task>(true);
  /// A restart asked for too soon after the last, waiting for its turn.
  const Ref<Task> _restart_task = New<Task>(true);
  Ref<LocalFileUpdater> _local_file_updater;
  bool _reload_has_error = false;
  /// Runs in a row that a failed download, a manager's step, or the taking in of a file list, has ended; until the
  /// hand-over.
  int _failed_runs = 0;
  /// The phase under way, and what the loading screen said at its start.
  std::string _phase;
  std::string _phase_text;
};

}  // namespace dravik

#pragma once

#include "core/task/task.h"
#include "startup/loader/game_loader_model.h"

namespace dravik {

class WWWLoader;

/// The first stage of start-up (`MM::game_loader`): area and language, the SDK and its login, and the choice of a
/// platform. Every failure shows the error panel, whose button begins again.
class GameLoaderControl : public Object {
 public:
  /// Subscribes to the SDK's answers.
  void Init();
  /// Runs the chain from its beginning.
  void StartGame();
  void OnLoginSDKError(const std::string& error);
  /// Fetches the platform list. Without a name it enters a platform; with one it only renews that platform's record.
  Routine LoadPlatformInfo(Optional<std::string> last_platform);
  /// Stores the area and the language in use.
  static void SaveAreaInfo();

  static void SetLoadingStatus(std::string_view text);
  static void SetErrorMsg(Action<> retry, const std::string& text, bool report);
  static void SetNetworkError(const WWWLoader& www, Action<> retry);
  /// Shows the tip with a button that runs the callback, and never ends.
  Routine ShowReStartGame(std::string tip, Action<> callback);
  /// Offers a newer app; either answer quits. Defaults stand in for what is absent.
  void ShowDownload(std::string_view version, Optional<std::string> url, Optional<std::string> title,
                    Optional<std::string> desc) const;

  const Ref<GameLoaderModel> model = New<GameLoaderModel>();
  /// Why the installed app does not fit the platform; empty if it does.
  std::string CheckAppVersionError;

 private:
  Routine InitConfig();
  void OnSdkInitCallback(const std::string& code);
  void OnLoginSDKSucess();
  void StartGameBase();
  void Fail(const std::string& text, bool report);

  Routine InitAreaConfig();
  static void InitWorldLangConfig();
  void InitLangConfig(const PlatformInfo& platform);

  Routine StartPlatform();
  /// Empty after a failure, which is then on the screen.
  std::string PlatformBaseUrl();
  Routine SelectPlatform(Array<Ref<PlatformInfo>> platforms);
  Routine EnterPlatform(Ref<PlatformInfo> platform);
  void ApplyAreaLanguages(const PlatformInfo& platform);
  void CheckAppVersion();
  void OpenVersionFiles();
  Routine CheckPrivacy();

  const Ref<Task> _start_task = New<Task>(true);
};

}  // namespace dravik

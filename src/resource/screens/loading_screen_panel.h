#pragma once

#include "core/scene/scene_loading_panel.h"
#include "ui/framework/panel/simple_panel.h"

namespace dravik {

class Task;

/// Covers the game from the first frame until the first scene stands, and while a scene that chooses it loads.
class LoadingScreenPanel : public SimplePanel2, public ISceneLoadingPanel {
 public:
  LoadingScreenPanel();
  static Ref<LoadingScreenPanel> Instance();

  /// Shows the panel if need be. A percentage in the text, as in "Loading (45.5%)", overrides `rate`, which runs from 0
  /// to 1. At 0 there is no bar.
  void SetStatus(std::string_view str, float rate);
  void SetStatus(std::string_view text) override { SetStatus(text, 0); }
  /// Ignored once a platform for players is entered. An empty text takes the box away.
  void SetError(std::string_view error);
  bool OnTaskException(const std::exception& error);

  // The large logo, in place of the small one.
  void ShowStartScreen();
  void HideStartScreen();
  /// The notices that a review build shows once.
  void ShowBanshuScreen();
  static std::string_view GetLogoStr();

  Routine StartShow() override;
  void StartHide() override;
  void SetResLoadingStatuse(Ref<CacheLoader> loader, std::string text) override;
  void SetLoadingHandle(Ref<SceneRequest> op, std::string prefix) override;

 private:
  void OnShow() override;
  void OnHide() override;

  void SetActive(std::string_view path, bool active) const;
  void SetPicture(std::string_view path, std::string_view picture) const;
  void PlaceLogo() const;
  Routine SmoothBar();
  Routine FollowDownload(Ref<CacheLoader> loader, std::string text);
  Routine FollowSceneLoad(Ref<SceneRequest> op, std::string prefix);

  /// What the bar moves towards, and what it shows.
  float _rate = 0;
  float _nowrate = 0;
  bool _hasshow = false;
  Ref<Task> _bar_task;
  Ref<Task> _loading_task;
};

}  // namespace dravik

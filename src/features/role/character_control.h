#pragma once

#include "core/task/task.h"
#include "features/role/character_model.h"

namespace dravik {

class RoleChangeGenderPanel;
class RoleChangeNamePanel;
class RoleInfoPanel;

/// Turns the connected account into a logged-in character, and opens the character's windows.
class CharacterControl : public Control {
 public:
  void OnAppInit() override;
  void OnRestart() override { _start_task->Stop(); }
  /// The server's answers carry on from here to the first scene.
  void EnterGame() { model->GetCharacterList(); }

  /// The one role window, on the tab "menu_player", "menu_rune" or "menu_chengjiu".
  Ref<RoleInfoPanel> ShowRoleInfo(std::string_view selectid);
  bool IsRoleInfoPanelVisable() const;
  /// The one level-up window.
  void ShowLevelUp(int32_t level_before, int32_t level_now);
  /// A new window each time, as the next three.
  void ShowLevelTip(int32_t need_level);
  void ShowChangeServer();
  /// Asks for the owned frames and pins at once.
  void ShowChangeHead();
  /// Shows or hides the one window, and returns it (null when hiding one that was never made).
  Ref<RoleChangeNamePanel> ShowChangeName(bool show);
  Ref<RoleChangeGenderPanel> ShowChangeGender(bool show);
  /// A new window each time.
  void ShowNewHeads(const SharedArray<int32_t>& head_ids);

  const Ref<CharacterModel> model = NewModel<CharacterModel>(this);

 private:
  void OnGetCharacter();
  void HandleEventOnline();
  void CreateCharacter();
  void StartGame();
  Routine ChooseRole();

  const Ref<Task> _start_task = New<Task>(true);
};

}  // namespace dravik

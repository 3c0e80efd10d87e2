#pragma once

#include "core/task/task.h"
#include "features/role/character_model.h"

namespace dravik {

/// Turns the connected account into a logged-in character, and opens the character's windows.
class CharacterControl : public Control {
 public:
  void OnAppInit() override;
  void OnRestart() override { _start_task->Stop(); }
  /// The server's answers carry on from here to the first scene.
  void EnterGame() { model->GetCharacterList(); }

  // TODO(role): open `RoleInfoPanel` on the tab "menu_player", "menu_rune" or "menu_chengjiu".
  void ShowRoleInfo(std::string_view selectid) {}
  bool IsRoleInfoPanelVisable() const { return false; }
  void ShowLevelUp(int32_t level_before, int32_t level_now);
  // TODO(role): open a new `RoleUpgradeTipPanel`.
  void ShowLevelTip(int32_t need_level) {}
  // TODO(role): open a new `ChangeServerPanel`.
  void ShowChangeServer() {}
  void ShowChangeHead();
  // TODO(role): show or hide the one `RoleChangeNamePanel` or `RoleChangeGenderPanel`, and return it.
  void ShowChangeName(bool show) {}
  void ShowChangeGender(bool show) {}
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

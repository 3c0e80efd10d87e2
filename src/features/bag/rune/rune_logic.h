#pragma once

#include "ui/framework/logic/childitem_logic.h"
#include "ui/framework/logic/ui_logic.h"

namespace dravik {

class List;
class RuneModel;
class ToggleGroup;

/// The main runes, in the fixed slots "runelist/runeitem1..15".
class RuneMainLogic : public ChilditemLogic {
 public:
  RuneMainLogic();
  void InitLogic(const Weak<SceneObject>& go) { Bind(go); }

 private:
  void OnInit() override;
  void OnRefresh() override;

  Weak<RuneModel> m_model;
  Weak<SceneObject> m_list;
};

/// The other runes, the owned ones first, and the share owned.
class RuneOtherLogic : public ChilditemLogic {
 public:
  RuneOtherLogic();
  void InitLogic(const Weak<SceneObject>& go) { Bind(go); }

 private:
  void OnInit() override;
  void OnRefresh() override;

  Weak<RuneModel> m_model;
  Weak<List> m_list;
};

/// The rune tab of the role window: main and other runes, the last chosen view kept while the game runs.
class RuneLogic : public UILogic {
 public:
  /// Where the role window holds the tab.
  static constexpr std::string_view kPart = "content/menu_rune";
  static constexpr std::string_view Main = "main_rune";
  static constexpr std::string_view Other = "other_rune";
  static inline std::string selectID{Main};

 private:
  void OnInit() override;
  void OnShow() override;
  void OnChange(const std::string& id) override;
  void updateview();

  Weak<ToggleGroup> m_tapgroup;
  Ref<RuneMainLogic> _main = New<RuneMainLogic>();
  Ref<RuneOtherLogic> _other = New<RuneOtherLogic>();
};

}  // namespace dravik

#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class ToggleGroup;

/// The first rewards of the battle floors of the group on show, the highest first, with those already won marked.
class BabelRewardLogic : public UILogic {
 public:
  BabelRewardLogic();

 private:
  void OnRefresh() override;
};

/// The tower's rules: a page of the layout alone.
class BabelHelpLogic : public UILogic {};

/// The tower's reward list and its help, as two tabs. One object, kept for the game's life.
class BabelRewardPanel : public MyPanel2 {
 public:
  static constexpr std::string_view reward = "reward";
  static constexpr std::string_view HELP = "help";
  /// The tab chosen as the strip is built.
  static inline std::string selectID{reward};

  BabelRewardPanel();

 private:
  void OnInitComp(const std::string& id) override;

  Ref<BabelRewardLogic> m_reward;
  Ref<BabelHelpLogic> m_help;
  Node<ToggleGroup> _tags{this, "tags"};
};

}  // namespace dravik

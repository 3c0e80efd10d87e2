#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class ChengjiuLogic;
class HeroInfo;
class RuneLogic;
class SettingLogic;
class ToggleGroup;

/// The profile tab: the head, name, level and the facts of the player's progress.
class RoleInfoLogic : public UILogic {
 public:
  RoleInfoLogic();

  /// The fight capacity of the five strongest heroes.
  static int64_t GetBestPower();
  /// The first of the strongest heroes in the roster's order, or null.
  static Ref<HeroInfo> GetBestHero();
  void updateview();

 private:
  void OnInit() override;
  void OnRefresh() override { updateview(); }
  void UpdateInfoList();
  /// What a fact row shows: grey when not shown; shown without a text, it keeps the one it has.
  struct Fact {
    static Fact Of(std::string text) { return {.shown = true, .text = std::move(text)}; }
    bool shown = false;
    Optional<std::string> text;
  };
  Fact FactOf(std::string_view key, const Ref<HeroInfo>& best_hero) const;
  /// The bind's restart asks the platform to restart the app while the tab shows.
  void needrestart();

  Weak<SceneObject> m_itemlist;
};

/// The player's own window: the profile, runes, achievements and settings tabs. One for the whole run.
class RoleInfoPanel : public MyPanel2 {
 public:
  static constexpr std::string_view Role = "menu_player";
  static constexpr std::string_view Rune = "menu_rune";
  static constexpr std::string_view Chengjiu = "menu_chengjiu";

  RoleInfoPanel();

  /// The red dot of a tab.
  static void AddLeftFlags(std::string_view btn_id, bool add);

  /// The tab to open; it survives closing the window.
  static inline std::string selectID{Role};

 private:
  void OnInitComp(const std::string& id) override;
  void ModifyFlags(const FlagList& flags) override;

  Ref<RoleInfoLogic> _role;
  Ref<RuneLogic> _rune;
  Ref<ChengjiuLogic> _chengjiu;
  Ref<SettingLogic> _setting;
  Node<ToggleGroup> _tabs{this, "menulist"};
};

}  // namespace dravik

#pragma once

#include <optional>

#include "features/lineup/zhenrong_hooks.h"
#include "features/lineup/zhenrong_info.h"
#include "ui/common/effects/icon_fly_interface.h"
#include "ui/framework/logic/ui_logic.h"

namespace dravik {

namespace PackChItemPackage {
struct ItemPackage;
}
class IconFlyEffectLogic;
class InputField;
class List;
class NumChangeEffect;
class ScrollRect;
class ZhenrongModel;
class ZhenrongSelectHeroLogic;

/// The line-up editor's view: the line-ups as a strip of five positions each, their tabs, the name, and the fight
/// button. It edits copies, by the hooks that its mode sets.
/// Hosted by another player's window with that player's key in `unique_key`, it shows their line-ups read-only.
class ZhenrongLogic : public UILogic, public IIconFlyInterface, public ZhenrongHooks {
 public:
  ZhenrongLogic();

  /// How the view closes its host.
  Action<> OnClosePanel;

  /// Shows the list as it is (a read-only host's), or, for none, fresh copies of the player's line-ups for the mode.
  void SetZhenrongData(std::optional<Array<Ref<ZhenRongDetail>>> zhenronglist);
  /// Another player's line-ups, read-only.
  void SetZhenrongData(std::string owner_key, Array<Ref<ZhenRongDetail>> lineups) {
    unique_key = std::move(owner_key);
    SetZhenrongData(std::optional(std::move(lineups)));
  }

  const Array<Ref<ZhenRongDetail>>& ZhenRongList() const { return m_ZhenRongList; }
  bool isOtherPanel() const { return m_isOtherPanel; }
  bool ChangeFlag() const { return m_ChangeFlag; }
  /// The hero picker is open.
  bool changeHeroShow() const { return m_changeHeroShow; }
  void set_ChangeFlag(bool changed) { m_ChangeFlag = changed; }
  /// The positions of the line-up on screen that hold a hero.
  int GetSelectedHero() const;
  /// A click on the widget of that name, as a tap would give it.
  void OutClick(const std::string& id) { RunClick(id); }
  /// Redraws everything while shown.
  void updateview();
  void updateTeamView();
  void updateSelect();
  /// Styles an empty place's sign for a team colour.
  static void UpdateEmptyAddGo(const Weak<SceneObject>& addgo, int32_t color);
  /// Opens or closes the hero picker.
  void ShowSelectHero(bool show);
  /// The slots' red flags of every position of the team, from one list of the bag's pieces that it does not wear.
  void updateTeamRedFlags(const Ref<ZhenRongDetail>& info);

  /// Owner key of the line-ups shown: empty for the player's own.
  std::string unique_key;
  Ref<ZhenRongDetail> CurZhenRong;
  const Ref<ZhenrongSelectHeroLogic> SelectHeroLogic;

 protected:
  void OnInit() override;
  void OnShow() override;
  void OnUpdate() override;
  void OnClick(const std::string& id) override;
  void OnHold(const std::string& id, bool is_start) override;
  void OnPreChange(const std::string& id) override;
  void OnChange(const std::string& id) override;
  void OnScrollStop(const std::string& id) override;

 private:
  // The view, its line-ups and saving.
  void updateTopBox();
  void movetoZhenrong(const Ref<ZhenRongDetail>& info);
  void changeZhenrong(const Ref<ZhenRongDetail>& changeto);
  void SaveZhenRong(const Ref<ZhenRongDetail>& oldzhenrong);
  bool SaveZhenrong();
  void Fight();
  void Simulate();
  void FillTeam();
  void ShowPower();
  void ToggleEnemyInfo();
  void ShowEnemyEquipment();
  void ShowAdventureBuff();
  void editname(const std::string& nowname);
  void AddTeam();
  void updateBottom();
  void updatePower();

  // The positions, the hero choice and the leader.
  void updateTeamItem(Weak<SceneObject> go, Ref<ZhenRongDetail> info);
  /// `flag` is the position's red-dot id; its hero-up button's dot is that id and "/btn_hero_up".
  void updateTeamHeroItem(const Weak<SceneObject>& go, const Ref<ZhenRongDetail>& zhenronginfo,
                          const Ref<ZhenRongHeroInfo>& info, bool selectflag, const std::string& flag);
  bool SelectHeroCallback(const Ref<HeroInfo>& info);
  bool SelectHeroisHeroSelect(const Ref<HeroInfo>& info) const;
  int32_t SelctHeroLimit(const Ref<HeroInfo>& info) const;
  void SelectHerochange(const Ref<HeroInfo>& heroinfo);
  void SelectHeroClose();
  void ClickHeroItem();
  /// The tap that ends a hold, which the hold has answered already.
  bool EndsAHold() const;
  void ClickLeader();
  void ClickLimit();
  void EditHeroes();
  void TrainPositionHero();
  void updateSelectHero();
  void repaintTeamView();

  // The pieces and scrolls.
  bool IsShowJuanzhou() const;
  void updateSelectEquipList();
  void updateEquipRedFlag(const Ref<ZhenRongHeroInfo>& heroinfo,
                          const Array<Ref<PackChItemPackage::ItemPackage>>& freelist);
  void ClickEquipment();
  void HoldEquipment();
  void updateTakeItemBox();
  void ClickJuanzhou();
  void HoldJuanzhou();

  // The boxes around the line-up.
  void updateTopBoxMode();
  void updateEnmyInfo();
  bool showGuanKaYuanSu() const;
  void updateGuanKaElement();
  bool updateElementPowerChange(const Ref<ZhenRongDetail>& oldinfo, const Ref<ZhenRongDetail>& curinfo);
  Routine _showPowerchangeEffect();
  Routine _hidePowerchangeEffect();
  void OnFlyToTarget(int index, int total, int add_value) override;

  Array<Ref<ZhenRongDetail>> m_ZhenRongList;
  bool m_isOtherPanel = false;
  bool m_ChangeFlag = false;
  const Ref<ZhenrongModel>& m_model;
  Weak<NumChangeEffect> m_powerChangeEffect;
  bool m_changeHeroShow = false;
  Ref<ZhenRongDetail> m_oldzhenronginfo;
  bool m_needRepainTeamView = true;
  bool autoTakeJuanzhou = true;
  Weak<ScrollRect> _teamcontent;
  Weak<List> _teamlist;
  Weak<List> _tablist;
  Weak<InputField> _teamname;
  Array<Ref<IconFlyEffectLogic>> iconflylogicList;
};

}  // namespace dravik

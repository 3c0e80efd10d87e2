#pragma once

#include "features/hero/hero_model.h"

namespace dravik {

class HeroIdLevel;
class HeroInfoPanel;
class HeroSkillUpPanel;
class HeroStoryPanel;
class HeroTujianPanel;
class SkillTipPanel;
class ZhenRongDetail;
struct ZhenRongHeroInfo;
namespace PackBuildings {
struct BuildingsPositionDetail;
}

/// The hero roster and its windows.
class HeroControl : public Control {
 public:
  void OnAppInit() override;

  void ShowMain();
  bool HeroPanelVisabel() const;
  Ref<SkillTipPanel> ShowSkillTip(const Ref<HeroInfo>& info);
  /// A preview at the quality's highest skill levels.
  Ref<SkillTipPanel> ShowSkillTip(const Ref<entity::HeroBase>& baseinfo);
  /// A new info window in place of an open one, for the caller to fill.
  Ref<HeroInfoPanel> ShowInfoPanel();
  void ShowInfoPanel(const Ref<HeroInfo>& info);
  void ShowInfoPanel(const Ref<HeroInfo>& info, const Ref<PackBuildings::BuildingsPositionDetail>& Buildinfo);
  void ShowInfoPanel(const Ref<HeroInfo>& info, const Array<Ref<HeroInfo>>& herolist,
                     const Ref<PackBuildings::BuildingsPositionDetail>& Buildinfo, int32_t paneltype);
  /// Pages through the line-up's filled positions.
  void ShowInfoPanel(const Ref<ZhenRongDetail>& zhenrong, const Ref<ZhenRongHeroInfo>& heroinfo);
  void ShowHeroInfoOfMy(int32_t ch_heroid);
  /// A board's hero at the level the board shows: its owner's hero where the cell carries the instance (the player's
  /// own as a copy, so that the roster keeps its level), else one built from its row, as the activities' boards carry
  /// none.
  void ShowBoardHero(const HeroIdLevel& hero);
  void HideInfoPanel();
  void ShowStoryInfoPanel(const Ref<HeroInfo>& info);
  void ShowStoryInfoPanel(const Ref<HeroInfo>& info, const Array<Ref<HeroInfo>>& herolist);
  void ShowSkillUpPanel(const Ref<HeroInfo>& info);
  void CloseSkillUpPanel();
  void ShowTujianPanel();

  const Ref<HeroModel> model = NewModel<HeroModel>(this);

 private:
  /// The information panel opened last, which stands in the panel stack only once it has loaded.
  Weak<HeroInfoPanel> m_infopanel;
};

}  // namespace dravik

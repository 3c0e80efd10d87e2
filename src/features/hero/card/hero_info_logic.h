#pragma once

#include "features/hero/card/hero_growth_card.h"

namespace dravik {

class HeroInfoPanel;

/// The large hero card of the information panel: the hero's attributes and skill in information mode, the level-up
/// or the breakthrough area in the growth modes that the panel's `panel_type` selects.
class HeroInfoLogic : public HeroGrowthCard {
 public:
  HeroInfoLogic();

  const Ref<HeroInfo>& Cur_heroinfo() const { return m_heroinfo; }
  void set_Cur_heroinfo(Ref<HeroInfo> info) { m_heroinfo = std::move(info); }
  /// The owning panel when it is an information panel.
  Ref<HeroInfoPanel> parentInstance() const;
  int32_t panelType() const;

 private:
  void OnClick(const std::string& id) override;
  void updateHeroitem() override;
  void OnOwnHeroUpdate(int32_t type, const Ref<HeroInfo>& oldinfo, const Ref<HeroInfo>& nowinfo) override;
  void updateLevelInfo(const Weak<SceneObject>& upbox, const Ref<HeroInfo>& hero,
                       const Ref<entity::HeroTuPoBase>& tupoinfo, bool ani) override;
  void updateLevelInfo2(const Ref<HeroInfo>& hero, const LevelExpAddInfo& preview);

  /// The attributes, skill, level and the mode switches.
  void updateHeroInfo();
  void DrawLevelUpArea();
  void OpenPicker();
  void SwitchMode(int32_t panel_type);
  void SwitchToUpgrade();
  void SwitchToTupo();
  Routine _SwitchPanel(int32_t panel_type);
  /// Poses the card at the start of its clip "card_scale", or at its end, as the growth modes show it; and plays it.
  void PoseScale(bool at_end);
  void PlayScale();
  void Share();
  void OpenSkillUp();
  void ShowStarSign();
};

}  // namespace dravik

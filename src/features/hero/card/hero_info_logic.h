#pragma once

#include "features/hero/card/hero_growth_card.h"

namespace dravik {

class HeroInfoPanel;

/// The large hero card of the information panel: the hero's attributes and skill in information mode, the level-up or
/// the breakthrough area in the growth modes that the panel's `panel_type` selects.
class HeroInfoLogic : public HeroGrowthCard {
 public:
  HeroInfoLogic();

  const Ref<HeroInfo>& Cur_heroinfo() const { return m_heroinfo; }
  void set_Cur_heroinfo(Ref<HeroInfo> info) { m_heroinfo = std::move(info); }
  /// The owning panel when it is an information panel.
  Ref<HeroInfoPanel> parentInstance() const;
  int32_t panelType() const;

  void netresp(int32_t type, Ref<HeroInfo> oldinfo, Ref<HeroInfo> nowinfo);
  void OnPackageUpdate();

 private:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;
  void OnClick(const std::string& id) override;
  void OnHold(const std::string& id, bool is_start) override;
  void updateHeroitem() override;
};

}  // namespace dravik

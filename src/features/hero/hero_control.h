/*
 * Gives the hero feature a single control that owns its HeroModel, through which other code
 * reaches the roster data.
 */
#pragma once

#include "features/hero/hero_model.h"

namespace dravik {

class HeroInfoPanel;
class HeroPanel;
class HeroSkillUpPanel;
class HeroStoryPanel;
class HeroTujianPanel;
class SkillTipPanel;

/// The hero roster and its windows.
class HeroControl : public Control {
 public:
  // TODO(hero): the flows and panels.
  void ShowMain() {}
  void ShowInfoPanel(const Ref<HeroInfo>& info) {}
  void ShowSkillTip(const Ref<HeroInfo>& info) {}
  void ShowSkillTip(const Ref<entity::HeroBase>& baseinfo) {}
  void ShowSkillUpPanel(const Ref<HeroInfo>& info) {}
  void ShowStoryInfoPanel(const Ref<HeroInfo>& info) {}
  void ShowTujianPanel() {}
  bool HeroPanelVisabel() const { return false; }

  // Created together with the control; the reference is const, so it cannot be pointed at another
  // model later.
  const Ref<HeroModel> model = NewModel<HeroModel>(this);
};

}  // namespace dravik

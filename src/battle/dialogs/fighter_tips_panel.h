#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

namespace fight {
class Fighter;
}

/// Describes a hero or an enemy: its values, skill, buffers and retinues. Any click closes it.
class FighterTipsPanel : public MyPanel2 {
 public:
  FighterTipsPanel();
  void OpenWith(Ref<fight::Fighter> fighter) { FighterData = std::move(fighter); }

  Ref<fight::Fighter> FighterData;

 private:
  void OnShow() override;
  void OnRefresh() override;
  void OnClick(const std::string& /*id*/) override { PlayHide(); }
  void UpdateTitle() const;
  void UpdateAttrib() const;
  void UpdateSkill() const;
  void UpdateTalent() const;
  void UpdateBuffer() const;
  void UpdateShiCong() const;
};

}  // namespace dravik

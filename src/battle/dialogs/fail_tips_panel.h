#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// After a lost stage: suggests how to get stronger, and offers to fight on. Anything else leaves the scene.
class FailTipsPanel : public MyPanel2 {
 public:
  enum class FailChioce { none, upgrade, summon };

  FailTipsPanel();

  /// While the advice is locked, this leaves the scene at once.
  static void ShowFailPanel();
  static void HideFailPanel();
  bool OnPressBack() override { return true; }

  /// What the town opens when the player is back.
  static inline FailChioce Chioce = FailChioce::none;

 private:
  void OnShow() override { Chioce = FailChioce::none; }
  void OnRefresh() override;
  void OnClick(const std::string& id) override;
  void OfferRevive() const;
  void Leave(FailChioce choice);
  void LeaveToUpgrade() { Leave(FailChioce::upgrade); }
  void LeaveToSummon() { Leave(FailChioce::summon); }
};

}  // namespace dravik

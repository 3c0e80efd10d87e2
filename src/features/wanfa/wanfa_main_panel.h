#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class MoneyBarLogic;
class WanfaTipsLogic;

/// The hub's cards, by the `id` of `WanfaMain`; not the modes' ids of `WanFaDefs`.
enum WanfaMainDefs : int32_t {
  Wanfa_Tollgate = 1,
  Wanfa_Arena = 2,
  Wanfa_Gang_Boss = 3,
  Wanfa_event = 5,
  Wanfa_worldboss = 6,
  Wanfa_babel = 7,
  Wanfa_Championship = 8,
  Wanfa_Gangwar = 9,
  Wanfa_More = 999,
};

/// The hub of the game modes: a card for each mode with its live state, and the tips strip. One instance, made at
/// the first showing and kept.
class WanfaMainPanel : public MyPanel2 {
 public:
  WanfaMainPanel();

  /// `wanfa_id` is the card to scroll to, or 0.
  static Ref<WanfaMainPanel> ShowPanel(int32_t wanfa_id);
  static bool IsPanelVisable();

  int32_t wanfa_id = 0;

 private:
  // TODO(wanfa): the cards, their events and their clicks.
  static inline Ref<WanfaMainPanel> _panel;
  Weak<MoneyBarLogic> _money_bar;
  Weak<WanfaTipsLogic> _wanfa_tips;
};

}  // namespace dravik

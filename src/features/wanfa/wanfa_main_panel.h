#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class List;
class MoneyBarLogic;
class WanfaTipsLogic;
namespace PackGang {
struct B2C_GANG_JOIN_APPLY;
}
namespace entity {
struct WanfaMain;
}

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
/// the first showing and kept; its subscriptions to the modes' models last as long.
class WanfaMainPanel : public MyPanel2 {
 public:
  using CardFunction = void (WanfaMainPanel::*)(const Weak<SceneObject>& card);

  WanfaMainPanel();

  /// `wanfa_id` is the card to scroll to, or 0.
  static Ref<WanfaMainPanel> ShowPanel(int32_t wanfa_id);
  static bool IsPanelVisable();

  /// Builds the card list: the modes that are not disabled, the open ones first, then those that a stage unlocks in
  /// the order of that stage, and the card of more modes last.
  void UpdateUI();
  /// Redraws one card in place.
  void HandleChange(int32_t wanfaid);
  void UpdateWanfa(Weak<SceneObject> item, Ref<entity::WanfaMain> row);

  // The cards.
  void UpdateTollgate(const Weak<SceneObject>& card);
  void UpdateArenaInfo(const Weak<SceneObject>& card);
  /// The fights left and the next ticket's wait, every half second.
  Routine _UpdateArenaUpdate(Weak<SceneObject> card);
  void UpdateGangBoss(const Weak<SceneObject>& card);
  void UpdateEventInfo(const Weak<SceneObject>& card);
  /// The offer's time left on the event card; once it has run out, the card is drawn again, inviting the roll.
  Routine _UpdateEventTime(Weak<SceneObject> label);
  void UpdateWorldBoss(const Weak<SceneObject>& card);
  /// A boss card's health bar in the colour's sprites, and its stars, under the card's "boss_info".
  static void DrawBossBarAndStars(const Weak<SceneObject>& info, int64_t hp, int64_t max_hp, int32_t color,
                                  int32_t star);
  void updateBabel(const Weak<SceneObject>& card);
  void UpdateChampionship(const Weak<SceneObject>& card);
  void UpdateGangWar(const Weak<SceneObject>& card);
  void UpdateWanfaMore(const Weak<SceneObject>& card);

  /// The card to scroll to, or 0.
  void OpenWith(int32_t wanfa_id) { _wanfa_id = wanfa_id; }
  int32_t wanfa_id() const { return _wanfa_id; }
  /// Builds of the card list and single card redraws since start, which the frame budget counts.
  int32_t build_count = 0;
  int32_t card_count = 0;

 private:
  void OnShow() override;
  /// Builds the list at once, or at the next frame when it was built in this one: the counters can change many times
  /// in a frame, and a list built anew under a tap drops the tap.
  void OnRefresh() override;
  Routine BuildNextFrame();
  void OnClick(const std::string& id) override;

  /// A mode on the hub: its card's drawing, the events after which the card is drawn again, what a showing asks for
  /// it and what a tap on it opens. A new mode is its id, its drawing and one entry of `Modes`.
  struct Mode {
    int32_t id = 0;
    CardFunction draw = nullptr;
    void (WanfaMainPanel::*redraw)() = nullptr;
    std::vector<MyEvent<>*> (*events)() = nullptr;
    void (*ask)() = nullptr;
    void (*open)(WanfaMainPanel& hub) = nullptr;
  };
  template <WanfaMainDefs Id>
  static Mode Card(CardFunction draw, std::vector<MyEvent<>*> (*events)(), void (*ask)(),
                   void (*open)(WanfaMainPanel& hub)) {
    return {Id, draw, &WanfaMainPanel::HandleChange<Id>, events, ask, open};
  }
  template <WanfaMainDefs Id>
  void HandleChange() {
    HandleChange(Id);
  }
  /// In the order of their asks at a showing.
  static const std::vector<Mode>& Modes();
  static const Mode* ModeOf(int32_t id);

  void OpenMode(const entity::WanfaMain& row);
  /// The guild modes ask a player without a guild to find one first.
  bool CheckGang() const;
  void CheckJoinShow();
  void HandleJoinShow();
  void HandleRecvGangJoinApply(const Ref<PackGang::B2C_GANG_JOIN_APPLY>& reply);
  /// Counts the card's label to the boss's next moment, then asks for its state again.
  Routine _UpdateWanfaGangBoss(Weak<SceneObject> label, int64_t target, std::string key);
  /// Phase 1 counts to the season's end, phase 2 to its start; "times" hides once the moment has passed.
  Routine _UpdateChampionshipTime(Weak<SceneObject> times, int64_t target, int32_t phase);
  Routine _UpdateGangWarTime(Weak<SceneObject> times, int64_t target, int32_t stage);

  int32_t _wanfa_id = 0;
  int _built_frame = -1;
  /// The boss's `next_time` that the card last asked again for, so that a redraw asks once for each.
  int32_t _gang_boss_asked = 0;
  Weak<MoneyBarLogic> _money_bar;
  Weak<WanfaTipsLogic> _wanfa_tips;
  Node<List> _list{this, "scroll_rect_info/list"};
};

}  // namespace dravik

#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class List;
class MoneyBarLogic;
class SceneObject;
class ZhenRongDetail;
struct ZhenRongHeroInfo;
namespace PackArena {
struct ArenaEnemy;
struct EnemyHeroBase;
struct FanjiInfo;
}  // namespace PackArena

/// The opponents on offer, and the versus page on which one is fought: the player's line-ups, chosen by a tab or a
/// swipe, against the opponent's defence, with its rewards and the tickets left.
class ArenaVsPanel : public MyPanel2 {
 public:
  ArenaVsPanel(Ref<PackArena::ArenaEnemy> enemy = nullptr, Ref<PackArena::FanjiInfo> fanji = nullptr,
               bool isrefight = false);
  static Ref<ArenaVsPanel> ShowPanel();
  /// On one opponent: a revenge carries its log entry, a re-fight its flag.
  static Ref<ArenaVsPanel> ShowVsPanel(const Ref<PackArena::ArenaEnemy>& enemy, const Ref<PackArena::FanjiInfo>& fanji,
                                       bool isrefight);

  /// 0 right after showing, then the page drawn.
  static constexpr int kShown = 0;
  static constexpr int kSelectPage = 1;
  static constexpr int kVersusPage = 2;
  int page_status() const { return _page_status; }
  /// The chosen opponent; null on the select page.
  const Ref<PackArena::ArenaEnemy>& enemy_data() const { return _enemy_data; }
  /// The line-up that the versus page shows and fights with.
  const Ref<ZhenRongDetail>& cur_zhenrong() const { return _cur_zhenrong; }

  /// The editors' buttons: the attack editor's fights with its line-up, the defence editor's goes back to the list.
  void HandleEnter(const Ref<ZhenRongDetail>& data);
  void HandleButton1(const Ref<ZhenRongDetail>& data);

 private:
  void OnShow() override;
  /// The page of the opening: the chosen opponent's versus, or the select page, and the tickets' time.
  void OnRefresh() override;
  void OnHide() override;
  /// An own place shows its hero, or opens the attack's editor where it is empty.
  void TapPlace(const Ref<ZhenRongHeroInfo>& place);
  void TapEnemyHero(const Ref<PackArena::EnemyHeroBase>& hero);
  void OnChange(const std::string& id) override;
  void OnDrag(const std::string& id) override;
  void OnEndDrag(const std::string& id) override;

  void UpdateVsZhenrong();
  void UpdateArenaVsEnemy(Ref<PackArena::ArenaEnemy> new_enemy);
  void UpdateArenaSelect();
  void UpdateTopInfo();
  void UpdateEnemyList(Weak<SceneObject> item, Ref<PackArena::ArenaEnemy> data);
  void UpdateHeroList(Weak<SceneObject> item, Ref<PackArena::EnemyHeroBase> data);
  void UpdateArenaVs(bool need_anim);
  void UpdateZhenrong(Weak<SceneObject> item, Ref<ZhenRongDetail> data);
  void UpdateOwnPower();
  void UpdateZhenrongChange();
  /// The opponent's head, guild, power, name and defence on a row or on the versus page's other side.
  void DrawEnemyTop(const Weak<SceneObject>& node, const Ref<PackArena::ArenaEnemy>& enemy);
  static void DrawRewards(const Weak<SceneObject>& bottom, const Ref<PackArena::ArenaEnemy>& enemy);
  void UpdateCounter();
  /// The row of that opponent selected, its glow on it alone.
  void SelectRow(int32_t enemy_id, bool scroll);
  void MarkSelectedRows();
  void ChooseEnemy();
  void CheckFullCallback();
  void OfferTickets();
  void ShowTicketTip();
  void ShowEnemyPlayer();
  /// On the select page, the power of the attack against the tapped opponent's, which also chooses that opponent.
  void ComparePower();
  void ChangeEnemies();
  void EditAttack();
  void EditDefence();
  void Exit();
  /// The line-up at that place of the carousel chosen, its tab lit.
  void Choose(int index, bool animate);
  void MoveCarousel(int index, bool animate);

  Routine _HideSelectPanel(Weak<SceneObject> content, Ref<PackArena::ArenaEnemy> data);
  Routine _UpdateArenaVsEnemy(Ref<PackArena::ArenaEnemy> new_enemy);
  Routine _UpdateCounterTime(Weak<SceneObject> go_time);
  Routine _UpdateArenaUpdate(Weak<SceneObject> arena_go);
  Routine _Ticket_TimeDown(Weak<MyPanel2> tip);

  Ref<PackArena::ArenaEnemy> _enemy_data;
  const Ref<PackArena::FanjiInfo> _fanji_data;
  const bool _isrefight;
  Ref<ZhenRongDetail> _cur_zhenrong;
  Array<Ref<ZhenRongDetail>> _teams;
  Ref<MoneyBarLogic> _money_bar;
  int _page_status = kShown;
  Node<List> _rows{this, "state_select/content"};
  Node<SceneObject> _ticket_time{this, "btnlist/ticket/times"};
};

}  // namespace dravik

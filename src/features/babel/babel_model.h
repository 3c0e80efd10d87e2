#pragma once

#include <utility>

#include "core/event/my_event.h"
#include "core/module/module.h"

namespace dravik {

class BabelControl;
class HeroInfo;
namespace entity {
struct BabelBase;
}
namespace PackBabel {
struct M2C_BABAL_AWARD_RESET;
struct M2C_BABEL_BATTLE_INFO;
struct M2C_BABEL_ENTRY_ERR;
struct M2C_BABEL_FETCH;
struct M2C_BABEL_FINISH;
struct M2C_BABEL_INFO;
struct M2C_BABEL_OPEN;
}  // namespace PackBabel

/// The tower's state as the server last sent it, its requests, and what follows a floor's battle. The heroes' health
/// carries over from floor to floor as `heros_hp`, which every tower screen and the line-up editor read through
/// `GetHeroHp`.
class BabelModel : public Model {
 public:
  static constexpr int32_t BABEL_BOSS_TYPE = 1;   ///< A battle floor's `sort_id`.
  static constexpr int32_t BABEL_AWARD_TYPE = 2;  ///< A reward floor's.
  /// `heros_hp`'s whole: ten-thousandths of the hero's maximum.
  static constexpr int32_t kFullHp = 10000;

  void OnAppInit() override;
  void OnRestart() override;

  void SendGetInfo();
  void SendEnter(int32_t level);
  /// An empty list and index 1 take the floor's own reward.
  void SendEnterReward(int32_t level, Array<int32_t> herolist, int32_t index);
  void SendOpenNext();
  void SendGetResetAward();

  /// In health points: the hero's `max_hp` while it is not recorded, 0 while no state is held.
  int64_t GetHeroHp(const Ref<HeroInfo>& info) const;
  bool haveDeadHero() const;
  /// A recorded share from 1 to 9,999.
  bool haveHurtHero() const;
  bool isFirstLevel() const;

  /// Opens the line-up editor on a battle floor, whose fight button enters it.
  void ShowZhenrong(int32_t babellevel);
  /// After a won floor or the reset prompt: the next floor's line-up over the tower, or its offers.
  void FightGoNext();
  /// Asks for the reward of a reset while the state names one, at each showing of the tower; a state that lands while
  /// the tower is shown asks only when no ask waits for its answer.
  void checkResetAward();

  Weak<BabelControl> control;
  /// The record last received, kept as it came; null until the first and after a restart.
  Ref<PackBabel::M2C_BABEL_INFO> babel_data;
  /// The tower's window is opened again once the town is back; the town takes it.
  bool Showpanel = false;
  /// Whether the town is to open the tower's window again, which it does once.
  bool TakeShowpanel() { return std::exchange(Showpanel, false); }
  /// The last finish's `is_reset`, which `FightGoNext` clears.
  bool isreset = false;
  MyEvent<> DataUpdate;    ///< After a state, an entry reward or a finish replaced `babel_data`.
  MyEvent<> OnNextUpdate;  ///< After the next group was opened.

 private:
  void RecvFightInfo(const Ref<PackBabel::M2C_BABEL_BATTLE_INFO>& reply);
  void RecvInfo(const Ref<PackBabel::M2C_BABEL_INFO>& reply);
  void RecvFightRes(const Ref<PackBabel::M2C_BABEL_FINISH>& reply);
  void RecvEnterReward(const Ref<PackBabel::M2C_BABEL_FETCH>& reply);
  void RecvOpenNext(const Ref<PackBabel::M2C_BABEL_OPEN>& reply);
  void RecvEnterError(const Ref<PackBabel::M2C_BABEL_ENTRY_ERR>& reply);
  void RecvGetResetAward(const Ref<PackBabel::M2C_BABAL_AWARD_RESET>& reply);
  /// The prompt after a reset, whose button enters the floor `info`.
  void showResetTip(const Ref<entity::BabelBase>& info);
  void StoreAndAnnounce(const Ref<PackBabel::M2C_BABEL_INFO>& babel);

  bool _reset_asked = false;  ///< The reset's reward is asked for and not answered yet.
};

}  // namespace dravik

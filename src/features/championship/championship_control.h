#pragma once

#include "core/scene/scene_behavior.h"
#include "features/championship/championship_model.h"
#include "features/lineup/zhenrong_hooks.h"

namespace dravik {

class SceneObject;

class ZhenRongDetail;
struct ChampionshipZhenrongData;
namespace PackReward {
struct Reward;
}

/// The season championship: the window of the season's phase, the defence's editor under the season's rules, and the
/// texts and dots that the hub and the championship's windows share. It is the behaviour of the championship's battle
/// scene (sort 11).
class ChampionshipControl : public SceneBehavior {
 public:
  /// The championship's jump opens its window; the first scene's entry asks for the standing.
  void OnAppInit() override;
  void EnterScene() override {}
  void LeaveScene() override {}
  bool CanPlayOffline() const override;
  MainUIMode GetMainUIMode() const override { return MainUIMode::None; }
  /// Leaving the battle loses it.
  void ShowLeave() override;

  void GetChampionshipInfo();
  void HandleFightFinish();
  /// After a watched advert: the defeats allowed start again.
  void PlayAdsCallback();

  /// Shown in the hub strictly between sign-up and the season's end, unless closed.
  bool CheckChampionShow() const;
  /// The window of the season's phase, then the season's reward when one waits.
  void ShowChampionshipPanel();
  /// The season's reward waiting in the mail box, or null.
  Ref<PackReward::Reward> GetEndReward() const;
  void HandleMailUpdate();
  /// After a campaign fight: the introduction when the stage unlocks the championship.
  void CheckChampionShipOpen();
  /// The defence's editor under the season's rules, while it may still change; with `pick_at_once` its hero picker
  /// opens as it shows.
  void OpenDefenceZhenrong(bool pick_at_once = false);
  /// The line-up editor on the team of the mode (the attack's or the defence's) under the running season's rules: no
  /// scrolls, and the team's name fixed; `hooks` give the rest. Nothing while the rules are not known.
  void OpenLineup(int32_t mode, ZhenrongHooks hooks);
  /// The confirmation of a changed defence, which sends it.
  void ShowDefenceTips(const Ref<ZhenRongDetail>& data);

  /// "1st", "2nd", "3rd", else the number and "th".
  /// Draws a window's ticket strip: "money" the tickets left, and "times" shown while the next is on its way. Gives
  /// that next ticket's moment, which the window counts down to in its own text; none without a refill under way.
  static Optional<int32_t> ShowTickets(const Weak<SceneObject>& strip);
  static std::string GetRankString(int32_t rank);
  /// As `GetRankString` to 10, then the share of players ahead.
  static std::string GetRankStr(int32_t rank, int32_t total);
  /// "C" to "SS" for 1 to 5, else "U".
  static std::string GetQualityName(int32_t quality);
  /// The grade's icon code for a rich text, empty without its reward row.
  std::string GetEvaluateRichText(int32_t evaluate) const;
  static std::string GetRuleDesc(int32_t rule_id);
  /// The season's rules for the line-up editor, `other_params` left empty; null when they are not three sorts.
  Ref<ChampionshipZhenrongData> GetZhenrongParams() const;
  /// The hub's dot, and in `cnt` the tickets left where it shows a number.
  bool CheckRedDot(int32_t& cnt) const;

  const Ref<ChampionshipModel> model = NewModel<ChampionshipModel>(this);
};

}  // namespace dravik

#pragma once

#include "features/boss/boss_room.h"
#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class ActiveBossModel;
class CommonDanmuLogic;
class HeroIdLevel;
class List;
class RawImage;
class ToggleGroup;
class ZhenRongDetail;
namespace entity {
struct HeroBase;
struct MonsterBase;
}  // namespace entity
namespace PackPointRank {
struct pointRankData;
}
namespace PackWorldBossActive {
struct ActiveBossInfo;
struct WorldBossHarm;
}  // namespace PackWorldBossActive

/// An activity's boss by difficulty: the boss in its room, its health and stars, the last killer, the damage lines,
/// the top of the board and the player's grade, the tickets, and the fight through the line-up editor. Before the boss
/// function starts it shows the boss's tip and the heroes that suit it instead of the board.
class ActiveBossMainPanel : public MyPanel2 {
 public:
  /// 0 lets the window choose: the last fight's, else by the day's best rank.
  ActiveBossMainPanel(int32_t active_id, int32_t difficult);

  static Ref<ActiveBossMainPanel> ShowPanel(int32_t active_id, int32_t difficult) {
    return ShowNew<ActiveBossMainPanel>(active_id, difficult);
  }
  /// The setting that holds the server second of the last daily rank tip, in 64 bits: the seconds pass 32 bits in 2038.
  static constexpr std::string_view kOpenStamp = "active_boss_open";

  void HandleRecvBossInfo(int32_t active_id);
  void HandleRecvTopList(int32_t active_id);
  void HandleRecvHistory(int32_t active_id);
  void HandleRecvOtherReward();
  void UpdateCounter();
  void HandleReturn(const Ref<ZhenRongDetail>& lineup);
  /// Everything from the model; nothing before the boss of the difficulty and the activity list are held.
  void UpdateUI();
  void UpdateHistory();
  /// The line of one hit, for the drifting strip.
  std::string getHarmInfo(const PackWorldBossActive::WorldBossHarm& harm) const;

  const int32_t active_id;
  int32_t difficulty = 1;

 private:
  void OnInit() override;
  /// A new room and its first lines, the asks for the boss and its board, and the day's first tip, once a showing.
  void OnShow() override;
  void OnRefresh() override { UpdateUI(); }
  void OnHide() override;
  void OnChange(const std::string& id) override;
  void ShowRanked(const Ref<PackPointRank::pointRankData>& entry);
  void ShowBossTip();

  void ChooseDifficulty(int32_t asked);
  void ShowDailyTip();
  void UpdateHp(int32_t color, int64_t hp, int64_t max_hp);
  void UpdateTopPlayers(Weak<SceneObject> item, Ref<PackPointRank::pointRankData> entry);
  void UpdateSuitedHero(Weak<SceneObject> item, Ref<entity::HeroBase> hero);
  /// The money line, "#{icon}{left}/{stored}"; false without the function or the tickets.
  bool WriteTickets();
  void HandleTiaozhan();
  void OpenStars();
  void OpenToplist();
  void AskKillers();
  void EnterTickets();
  void EnterZhenrong();
  Ref<PackWorldBossActive::ActiveBossInfo> Boss() const;

  Routine _UpdateTime(int32_t end_time, bool running);
  Routine _UpdateCounterTime();
  Routine _UpdateHistory();

  const Ref<ActiveBossModel> _model;
  /// One model per id, as the boss's row names it.
  BossRoom _room;
  Weak<CommonDanmuLogic> _danmu;
  /// Whether the boss's own damage lines went to the strip since the window showed.
  bool danmufirstshow = false;
  /// The difficulties.
  Node<ToggleGroup> _tabs{this, "tap_group"};
  Node<RawImage> _boss_image{this, "monster_info/raw_img"};
  Node<SceneObject> _hp{this, "monster_info/boss_hp_progress"};
  /// The last killer's line, or the time left.
  Node<SceneObject> _killer{this, "monster_info/jisha_player"};
  /// The top of the board.
  Node<List> _board{this, "jisha_info/scroll_rect_info/content"};
  Node<SceneObject> _fight{this, "bottom/btn_tiaozhan"};
  /// The time to the next ticket.
  Node<SceneObject> _next_ticket{this, "bottom/number/times"};
};

}  // namespace dravik

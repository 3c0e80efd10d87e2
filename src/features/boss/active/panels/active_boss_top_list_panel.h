#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class ActiveBossModel;
class ActiveBossTopListPanel;
class HeroIdLevel;
class ToggleGroup;
namespace entity {
struct EquipItem;
}
namespace PackPointRank {
struct pointRankData;
struct pointRankListInfo;
}  // namespace PackPointRank

/// The point board of a difficulty: each player's points and heroes, and how far each moved since the window last
/// closed.
class ActiveBossToplistLogic : public UILogic {
 public:
  ActiveBossToplistLogic(int32_t active_id, int32_t difficult);

  const int32_t active_id;
  int32_t difficult;

 private:
  void OnShow() override;
  void OnChange(const std::string& id) override;
  void ShowHero(const Ref<HeroIdLevel>& hero);
  void ShowPlayer(const Ref<PackPointRank::pointRankData>& entry);
  void UpdateTopList();
  void UpdateRow(Weak<SceneObject> item, Ref<PackPointRank::pointRankData> entry);

  const Ref<ActiveBossModel> _model;
  /// The board of the shown difficulty as the window last left it, by key; none without the file.
  Ref<PackPointRank::pointRankListInfo> _old_toplist;
  std::unordered_map<std::string, int32_t> _old_ranks;
};

/// The player's standing, the grades of a difficulty with their ranges and rewards, and the time left to the ranking.
class ActiveBossRankLogic : public UILogic {
 public:
  ActiveBossRankLogic(int32_t active_id, int32_t difficult);

  const int32_t active_id;
  int32_t difficult;

 private:
  void OnShow() override;
  void OnChange(const std::string& id) override;
  void UpdateRank();
  /// The tiers' rewards, one tier a frame, then the player's tier in view.
  Routine _UpdateItems(Array<Weak<SceneObject>> golist, Array<Array<Ref<entity::EquipItem>>> equips,
                       Weak<SceneObject> selected);
  Routine _UpdateTime(Weak<SceneObject> label, int32_t end_time, bool running);

  const Ref<ActiveBossModel> _model;
};

/// An activity's two rankings behind a tab bar: the point board and the grades.
class ActiveBossTopListPanel : public MyPanel2 {
 public:
  ActiveBossTopListPanel(int32_t active_id, int32_t difficult);

  static Ref<ActiveBossTopListPanel> ShowPanel(int32_t active_id, int32_t difficult);

  const int32_t active_id;
  /// The difficulty that the views chose last.
  int32_t difficult;

 private:
  /// Draws nothing from a model, its views do: a showing opens on the point board.
  void OnShow() override;
  /// The boards as they stand become the ones that the next opening compares with.
  void OnHide() override;

  const Ref<ActiveBossModel> _model;
  Ref<ActiveBossRankLogic> _ranklogic;
  Ref<ActiveBossToplistLogic> _toplistlogic;
  Node<ToggleGroup> _tabs{this, "tap_bar"};
};

}  // namespace dravik

#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class List;
class MoneyBarLogic;
class SceneObject;
namespace PackArena {
struct ArenaEnemy;
}
namespace PackBuildings {
struct BuildingsPositionDetail;
}

/// The arena's base, a watch tower: what it yields and holds with its collect and cool-down, whether the base was
/// attacked since last read and what that cost, and the arena's log, whose fights can be inspected, replayed or
/// avenged. The town keeps one, which hears the log, the revenge targets and the buildings for its whole life.
class ArenaRecordPanel : public MyPanel2 {
 public:
  ArenaRecordPanel();
  /// The watch tower's way in, given the town's state of it.
  static Ref<ArenaRecordPanel> ShowPanel(Ref<PackBuildings::BuildingsPositionDetail> building_info);
  void OpenWith(Ref<PackBuildings::BuildingsPositionDetail> building_info) {
    _building_info = std::move(building_info);
  }

  /// Where the town's collected resources fly to and from.
  const Ref<MoneyBarLogic>& MoneyBar() const { return _money_bar; }
  Weak<SceneObject> GetResIconObject() const { return _res_icon; }
  /// The silver and points lost to the attacks not yet read, as the tip writes them: " #571 1500 #578 50".
  std::string LossesText() const;

 private:
  void OnShow() override;
  void OnHide() override;
  void OnClick(const std::string& id) override;

  void OnRefresh() override;
  void UpdateTowerInfo();
  void HandleBuildinfoUpdate(Ref<PackBuildings::BuildingsPositionDetail> data);
  void OnBuildInfoUpdate(Ref<PackBuildings::BuildingsPositionDetail> info);
  void HandleGetTargetArenaInfo(Ref<PackArena::ArenaEnemy> data);
  bool Concerns(const Ref<PackBuildings::BuildingsPositionDetail>& data) const;
  void StartCoolDown();
  void Collect();
  void ShowRuneTip();
  void ShowOpponent();
  void Revenge();
  void PlayReplay();

  Routine _RepeatUpdate();
  Routine _CdTimeDown();

  Ref<MoneyBarLogic> _money_bar;
  Ref<PackBuildings::BuildingsPositionDetail> _building_info;
  Node<SceneObject> _res_icon{this, "gold_process_bar/icon"};
  Node<SceneObject> _content{this, "content"};
  Node<List> _records{this, "record/scroll/list"};
  bool _incd = false;
  int32_t _log_id = 0;
};

}  // namespace dravik

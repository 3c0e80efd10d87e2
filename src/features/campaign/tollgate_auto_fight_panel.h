#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class HeroInfo;
class List;
class NumChangeEffect;
class TollgateModel;
class ZhenRongDetail;
class ZhenrongSelectHeroLogic;
namespace entity {
struct EquipItem;
}  // namespace entity
namespace PackTollgate {
struct OneTimeReward;
}  // namespace PackTollgate

/// Sweeps a passed stage a number of times with tickets, with the sweep's own line-up. The team is edited on a copy,
/// which a sweep sends and closing drops, so that the team stays what the server holds.
class TollgateAutoFightPanel : public MyPanel2 {
 public:
  explicit TollgateAutoFightPanel(int32_t tollgate_id);

  static Ref<TollgateAutoFightPanel> ShowPanel(int32_t tollgate_id) {
    return ShowNew<TollgateAutoFightPanel>(tollgate_id);
  }

  const int32_t tollgate_id;
  /// 1 the settings, 2 editing the team, 3 the results.
  int32_t state = 1;
  int32_t num_set = 0;
  Array<Ref<ZhenRongDetail>> zhenronglistcopy;
  /// The copy of the sweep's team that is edited and sent.
  Ref<ZhenRongDetail> _cur_zhenrong;
  bool is_changed = false;
  const Ref<ZhenrongSelectHeroLogic> m_selectHeroLogic;

 private:
  void OnInit() override;
  void OnShow() override;
  void OnRefresh() override;
  void OnClick(const std::string& id) override;
  bool OnPressBack() override;

  void UpdateState1();
  void UpdateInputNum();
  void UpdateVit();
  void UpdateUserVit();
  void UpdateTeamItem(Weak<SceneObject> go, Ref<ZhenRongDetail> info);
  void ShowState(int32_t shown);
  void TicketShort();
  void Go();
  void AddOne();
  void TakeOne();
  void EditLineup();
  void ConfirmLineup();
  void HandleZhenrongUpdate();
  void HandleGetResult();
  Routine _HandleGetResult();
  static void UpdateRewardList(Weak<SceneObject> go, Ref<PackTollgate::OneTimeReward> reward);

  bool SelectHeroCallback(const Ref<HeroInfo>& hero);
  bool SelectHeroisHeroSelect(const Ref<HeroInfo>& hero) const;
  int32_t SelctHeroLimit(const Ref<HeroInfo>& hero) const;
  void SelectHeroClose();
  void ClickPosition();
  void datachange();

  const Ref<TollgateModel>& _model;
  Weak<NumChangeEffect> m_powerChangeEffect;
  Node<List> _team{this, "teamcontent/teamlist"};
};

}  // namespace dravik

#pragma once

#include "core/scene/scene_behavior.h"
#include "features/campaign/tollgate_model.h"

namespace dravik {

class HeroInfo;
class List;
class ZhenRongDetail;
namespace entity {
struct TollgateBase;
}  // namespace entity

/// The campaign: the behaviour of the stage scenes (sorts 2 and 3), the way from a chosen line-up to the entry
/// request, the presentation of every stage result, and the rules of which stages are open and passed.
class TollgateControl : public SceneBehavior {
 public:
  static constexpr int32_t FUNCTION_EQUIP_ID_REVIVE = 21011811;

  void OnAppInit() override;
  void EnterScene() override;
  void LeaveScene() override;
  bool CanPlayOffline() const override;
  MainUIMode GetMainUIMode() const override { return MainUIMode::Tollgate; }
  void ShowLeave() override;
  Ref<ISceneLoadingPanel> GetLoadingPanel() override;
  bool NeedTriggerScenario() const override;
  bool PlayBossWarning() const override;
  int32_t GetAchieveID() const override { return model->CurrentAchieveID; }

  /// The editor's fight action for a stage: checks the bag, suggests training, then enters.
  void HandleCallback(Ref<ZhenRongDetail> data, int32_t tollgate_id, int32_t active_id);
  void CheckPackageCallBack(Ref<ZhenRongDetail> data, int32_t tollgate_id, int32_t active_id);
  void CheckFullCallBack(Ref<ZhenRongDetail> data, int32_t tollgate_id, int32_t active_id);
  void HandleEnterTollgate(Ref<ZhenRongDetail> data, int32_t tollgate_id, int32_t active_id);
  /// The next fight action may suggest training again: the hint is offered once until then, and the entry window
  /// offers it again at each redraw.
  void OfferTrainingAgain() { _training_offered = false; }

  /// The player holds the revive item, or the gold for its price.
  bool CheckCanRevive() const;
  /// Offers a revive by advert, item or gold; `on_decline` runs when none follows.
  void TryTollgateRevive(Action<> on_decline);
  /// Passed, and not only with a revive.
  bool CheckCanAutoFight(int32_t tollgate_id) const;

  bool CheckTollgateOpen(int32_t tollgate_id) const;
  /// Never throws: a failure logs and answers false.
  bool CheckTollgateFighted(int32_t tollgate_id) const;
  /// 0 or 1 a stage with an achievement: `type` 0 normal then hard, 1 normal, 2 hard.
  Array<int32_t> GetAchiveCnt(int32_t chapter_id, int32_t type) const;
  /// The chapter's coins in all, and those won.
  std::pair<int32_t, int32_t> GetChapterSummonCoin(int32_t chapter_id, int32_t difficulty) const;
  int32_t CalulateFightedEasyChapter() const;
  int32_t CalulateFightedHardChapter() const;

  /// The chest of a reward stage.
  void ShowNormalRewardTollgate(const Ref<entity::TollgateBase>& stage);
  /// Reveals the items of a reward list one by one; a tap shows them all.
  static Routine _PlayListAnim(Weak<List> list, bool need_slide, int32_t maxcount);

  const Ref<TollgateModel> model = NewModel<TollgateModel>(this);
  MyEvent<> MapExpandEnd;  ///< An island of the map has finished opening.

 private:
  void HandleTollgateFinish();
  void ShowMapTollgateFinish(const Ref<PackTollgate::M2C_TOLLGATE_FINISH>& finish);
  void ShowDefeat();
  /// The hero to train before a main-line stage that the line-up is too weak for, or null.
  Ref<HeroInfo> SuggestedHero(const ZhenRongDetail& data, int32_t tollgate_id) const;

  bool _training_offered = false;
};

}  // namespace dravik

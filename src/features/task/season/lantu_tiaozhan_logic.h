#pragma once

#include "ui/framework/logic/ui_logic.h"

namespace dravik {

class LantuModel;
namespace PackLantu {
struct LantuTask;
struct M2C_LANTU_UPDATE;
}  // namespace PackLantu

/// The season window's challenge tab: three daily and five round cards, the wish card's stars through the current
/// level, and the closing layout that counts down to the next season. A claimed card turns over to its successor; the
/// stars that land count the wish card's bar up, with a burst when a level is crossed.
class LantuTiaozhanLogic : public UILogic {
 public:
  LantuTiaozhanLogic();
  /// The stars of a flight have landed: below 1 the wish card is redrawn, else its bar counts up.
  void HandleRecvVision(int32_t add_star);

  /// False while a card turns over; the guides read it.
  bool canclick = true;
  /// The cards drawn by the last full update: the three daily ones, then the five round ones.
  Array<Weak<SceneObject>> _card_list;

 private:
  void OnShow() override;
  void OnHide() override;
  void OnClick(const std::string& id) override;
  /// Once a day, where the daily cards are and when they turn.
  void ShowDailyHint();
  void OpenWishCard();

  void UpdateUI() { UpdateCard(true); }
  void UpdateCard(bool updatevision);
  void UpdateLantuTask(const Weak<SceneObject>& item, const Ref<PackLantu::LantuTask>& data);
  void UpdateVision();
  void UpdateFlagShowTime();
  void HandleRecvReward(int32_t id);
  void HandleLantuUpdate(const Ref<PackLantu::M2C_LANTU_UPDATE>& record);
  /// Asks for the season again, once per `kAskAgainMs` however many redraws ask.
  void AskForSeason();
  /// The wish card's bar, label and star figure at `v` of `b`.
  void DrawWishProgress(const Weak<SceneObject>& card, float v, int32_t b, bool max) const;

  Routine _HandleLantuUpdate();
  Routine _ScrollCard(Weak<SceneObject> item, int32_t id, Ref<PackLantu::LantuTask> data);
  Routine _UpdateVisionStar(int32_t add_star);
  Routine _UpdateNextTime(Weak<SceneObject> go_text, int32_t nexttime);
  Routine _UpdateDailyEndtime(Weak<SceneObject> go_text, int32_t end_time);

  const Ref<LantuModel> _model;
};

}  // namespace dravik

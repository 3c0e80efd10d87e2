#pragma once

#include "ui/framework/logic/ui_logic.h"

namespace dravik {

class SignModel;
namespace entity {
struct DailySign;
}

/// The activity window's "sign" page: the month's calendar, whose login days sign free and whose missed days before
/// the latest login sign for a make-up card or diamonds, with the social pages' and the questionnaire's buttons.
class DaySignLogic : public UILogic {
 public:
  DaySignLogic();

 private:
  enum class DayState { kSigned, kToSign, kMakeUp, kLater };

  void OnInit() override;
  void OnRefresh() override;
  /// Signs the day, makes it up, or else shows its reward.
  void TapDay(const Ref<entity::DailySign>& row);
  void updateItem(Weak<SceneObject> item, Ref<entity::DailySign> row);
  DayState StateOf(const entity::DailySign& row) const;
  /// The last of the month's login days; 0 while there is none.
  int32_t LatestLogin() const;
  void MakeUp(const Ref<entity::DailySign>& row) const;
  void OpenQuestion();

  Ref<SignModel> m_model;
  Ref<entity::DailySign> _first_to_sign;
};

}  // namespace dravik

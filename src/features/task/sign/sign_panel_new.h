#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

struct SignPanelInfo;
namespace entity {
struct SignDetail;
}

/// A sign-in activity's days, eight to a page, the page that holds the current day: claimed and claimable days,
/// one featured reward with the time until it can be claimed, and the claim. It knows the model only through the
/// three callbacks that its opener gives, and answers the model's updates only while shown, for its own id.
class SignPanelNew : public MyPanel2 {
 public:
  SignPanelNew(std::function<void(SignPanelInfo&)> fill, std::function<void(const Ref<entity::SignDetail>&)> claim,
               std::function<void()> time_out);

  const std::function<void(SignPanelInfo&)> UpdateSignInfo;
  const std::function<void(const Ref<entity::SignDetail>&)> GetRewardCallback;
  const std::function<void()> TimeOutCallback;

 private:
  /// The time-out may ask once again in each showing.
  void OnShow() override;
  /// The days as the opener's fill gives them.
  void OnRefresh() override;
  /// Claims the day's reward when it waits, or else shows the reward's tip.
  void TapDay(const Ref<entity::SignDetail>& row);
  void ShowSkillTip();
  void signupdate(int32_t signid);
  void updateview();
  int getCurDay() const;
  void updateSignItem(const Weak<SceneObject>& slot, const Ref<entity::SignDetail>& row);
  void updateShow(const Ref<entity::SignDetail>& row);
  /// Calls the time-out once in the showing, at a turn of the asks' key after the featured day's time has passed.
  Routine updateSignTime(Ref<entity::SignDetail> row);

  const Ref<SignPanelInfo> signinfo;
  bool have_redflag = false;
  bool m_sendreq = false;
  Node<SceneObject> _picture{this, "bg/img"};
  Node<SceneObject> _skillbox{this, "skill_info/skillbox"};
};

}  // namespace dravik

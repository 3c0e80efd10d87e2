#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class ChargeModel;
class Text;
namespace entity {
struct AwardAddition;
}

/// A running reward addition: its title, text and picture, the time to its end, and the way to the campaign.
class AdditionAwardPanel : public MyPanel2 {
 public:
  explicit AdditionAwardPanel(int act_id);

  int act_id = 0;
  Ref<entity::AwardAddition> addition_info;
  const Ref<ChargeModel>& charge;

 private:
  void OnRefresh() override;
  void GoToCampaign();
  void HandleGiftGet();
  Routine _UpdateTime(Weak<Text> label, int32_t end);

  Node<SceneObject> _title{this, "title"};
  Node<Text> _time{this, "times/Text"};
};

}  // namespace dravik

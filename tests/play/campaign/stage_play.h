#pragma once

#include "features/campaign/panels/tollgate_pass_ok_panel.h"
#include "features/campaign/panels/tollgate_pass_reward_panel.h"
#include "tests/play/play.h"
#include "ui/widgets/list/list.h"

namespace dravik {

/// The windows after a won stage of a line-up of five, passed by taps: the rating, once it shows a card for each hero,
/// and the rewards, left by their button.
inline void PassTheWonStagesWindows() {
  using Driver = sandbox::ClientDriver;
  Driver::WaitForPanel<TollgatePassOKPanel>();
  Driver::WaitUntil("the heroes' cards", [] {
    const Weak<SceneObject> list = Driver::FindNode("teamlist");
    return list && list->GetComponent<List>()->ItemCount() == 5;
  });
  Driver::Tap("btn_next");
  Driver::WaitForPanel<TollgatePassRewardPanel>();
  Driver::Tap("btn_leave");
}

}  // namespace dravik

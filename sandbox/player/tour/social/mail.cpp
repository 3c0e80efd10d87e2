// The mailbox, from the town's mailbox: a mail opened from its row, the experience mail's claim that raises the role's
// level, the friend tab, the claim of every mail's items at once and the question before deleting them all.

#include "features/mail/mail_box_panel.h"
#include "features/mail/mail_content_panel.h"
#include "features/role/profile/role_level_up_panel.h"
#include "sandbox/player/tour/tour.h"
#include "ui/common/common_equip_list_info_panel.h"
#include "ui/common/common_message_panel.h"
#include "ui/widgets/list/list.h"

namespace dravik::sandbox {
namespace {

constexpr int kMailbox = 2;
/// The title of the mail whose role experience reaches the next level.
constexpr std::string_view kExperienceMail = "Experience for your training";

Weak<List> Rows(const Ref<MailBoxPanel>& mailbox) { return mailbox->FindChild<List>("mail_list", false, false); }

Weak<SceneObject> FirstRow(const Ref<MailBoxPanel>& mailbox) {
  const Weak<List> rows = Rows(mailbox);
  return rows ? rows->GetFirstItem() : nullptr;
}

Weak<SceneObject> RowOf(const Ref<MailBoxPanel>& mailbox, std::string_view title) {
  const Weak<List> rows = Rows(mailbox);
  for (int index = 0; rows && index < rows->ItemCount(); ++index) {
    const Weak<SceneObject> row = rows->GetItem(index);
    if (mygui_ext::GetText(mygui_ext::FindChild(row, "text_title")) == title) return row;
  }
  return nullptr;
}

Ref<MailBoxPanel> OpenMailbox(ClientDriver& driver) {
  driver.TapInTown(kMailbox);
  const auto mailbox = driver.WaitForPanel<MailBoxPanel>();
  ClientDriver::WaitUntil("a mail's row", [&] { return FirstRow(mailbox) != nullptr; });
  return mailbox;
}

}  // namespace

TOUR_STEP(MailBoxPanel) { return OpenMailbox(driver); }

TOUR_STEP(MailContentPanel) {
  driver.Tap(FirstRow(OpenMailbox(driver)));
  return driver.WaitForPanel<MailContentPanel>();
}

TOUR_STEP(RoleLevelUpPanel) {
  const auto mailbox = OpenMailbox(driver);
  ClientDriver::WaitUntil("the experience mail", [&] { return RowOf(mailbox, kExperienceMail) != nullptr; });
  driver.Tap(RowOf(mailbox, kExperienceMail));
  const auto content = driver.WaitForPanel<MailContentPanel>();
  driver.Tap(content->FindChild("btn"));
  return driver.WaitForPanel<RoleLevelUpPanel>();
}

TOUR_STEP(InviteFriends) {
  const auto mailbox = OpenMailbox(driver);
  driver.Tap("tap_list/friend");
  ClientDriver::WaitUntil("the friend tab", [&] {
    const Weak<SceneObject> view = mailbox->FindChild("content/friend/state2", false, false);
    return view && view->IsActiveInHierarchy();
  });
  return mailbox;
}

TOUR_STEP(ClaimAll) {
  OpenMailbox(driver);
  driver.Tap("get_all");
  return driver.WaitForPanel<CommonEquipListInfoPanel>();
}

TOUR_STEP(DeleteAll) {
  OpenMailbox(driver);
  driver.Tap("del_all");
  return driver.WaitForPanel<CommonMessagePanel>();
}

}  // namespace dravik::sandbox

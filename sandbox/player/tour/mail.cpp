// The mailbox, from the town's mailbox, and a mail opened from its row.

#include "features/mail/mail_box_panel.h"
#include "features/mail/mail_content_panel.h"
#include "sandbox/player/tour.h"
#include "ui/widgets/list/list.h"

namespace dravik::sandbox {
namespace {

constexpr int kMailbox = 2;

// Null while the window has no such list, so a caller can poll this until a row turns up.
Weak<SceneObject> FirstRow(const Ref<MailBoxPanel>& mailbox) {
  const Weak<List> rows = mailbox->FindChild<List>("mail_list", false, false);
  return rows ? rows->GetFirstItem() : nullptr;
}

Ref<MailBoxPanel> OpenMailbox(ClientDriver& driver) {
  driver.TapInTown(kMailbox);
  const auto mailbox = driver.WaitForPanel<MailBoxPanel>();
  // The panel alone does not prove that a row exists, and the step that opens a mail taps one
  // straight away; the wait therefore needs at least one mail in the box.
  ClientDriver::WaitUntil("a mail's row", [&] { return FirstRow(mailbox) != nullptr; });
  return mailbox;
}

}  // namespace

TOUR_STEP(MailBoxPanel) { return OpenMailbox(driver); }

TOUR_STEP(MailContentPanel) {
  // The row is looked up afresh here, after the wait in OpenMailbox has seen one.
  driver.Tap(FirstRow(OpenMailbox(driver)));
  return driver.WaitForPanel<MailContentPanel>();
}

}  // namespace dravik::sandbox

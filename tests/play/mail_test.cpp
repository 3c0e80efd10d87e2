/*
 * Plays the town's mailbox against the sandbox, from the tap in town to the items in the bag. The
 * fixture opens the panel and finds a row by its title, and the tests then tap as a player would
 * and check both the client's models and the requests the sandbox recorded. Mails and items arrive
 * some time after a tap, so each step waits for its result before the next one relies on it.
 */
#include "core/module/plugin_mm.h"
#include "features/bag/package_control.h"
#include "features/bag/package_model.h"
#include "features/mail/mail_box_control.h"
#include "features/mail/mail_box_panel.h"
#include "features/mail/mail_content_panel.h"
#include "net/records/reward.h"
#include "tests/play/play.h"
#include "ui/widgets/list/list.h"

namespace dravik {
namespace {

using namespace PackReward;

constexpr int kMailbox = 2;
constexpr int32_t kWelcomeItem = 21010114;

class Mail : public PlayTest {
 public:
  Ref<MailBoxPanel> OpenMailbox() {
    TapInTown(kMailbox);
    const auto mailbox = WaitForPanel<MailBoxPanel>();
    // The panel can be there before its mails are; reading item 0 or searching by title needs the
    // rows.
    WaitUntil("the rows", [&] { return Rows(mailbox)->ItemCount() > 0; });
    return mailbox;
  }
  static Weak<List> Rows(const Ref<MailBoxPanel>& mailbox) { return mailbox->FindChild<List>("mail_list"); }
  /// The row of the entry with that title.
  static Weak<SceneObject> RowOf(const Ref<MailBoxPanel>& mailbox, std::string_view title) {
    const Weak<List> rows = Rows(mailbox);
    for (int index = 0; index < rows->ItemCount(); ++index) {
      const auto row = rows->GetItem(index);
      // Compares only the start of the title, so text after it does not matter; the first match in
      // list order wins, and no match gives null.
      if (mygui_ext::GetText(mygui_ext::FindChild(row, "text_title")).starts_with(title)) return row;
    }
    return nullptr;
  }
};

TEST_F(Mail, TheHeavierPinLeadsAndARowClaimsItsItems) {
  ReachHome();
  // Recording starts once home is reached, so the single fetch counted below is the one this
  // test's claim sends.
  sandbox.game.RecordRequests();
  const auto mailbox = OpenMailbox();
  EXPECT_EQ(mygui_ext::GetText(mygui_ext::FindChild(Rows(mailbox)->GetItem(0), "text_title")),
            "Tell us what you think");
  const int64_t before = PluginMM::package->model->GetEquipNumberByID(kWelcomeItem);

  Tap(RowOf(mailbox, "Welcome to Dravik"));
  const auto content = WaitForPanel<MailContentPanel>();
  Tap(content->FindChild("btn_del"));  // Its items wait: only a tip.
  EXPECT_TRUE(content->IsShow());
  EXPECT_TRUE(sandbox.game.Requests<C2M_REWARD_KEY_DEL>().empty());
  Tap(content->FindChild("btn"));
  // The mail holds two of the item; the count is taken relative to what the bag held before, which
  // need not be zero.
  WaitUntil("the items", [&] { return PluginMM::package->model->GetEquipNumberByID(kWelcomeItem) == before + 2; });
  ASSERT_EQ(sandbox.game.Requests<C2M_REWARD_FETCH>().size(), 1);
  EXPECT_EQ(sandbox.game.Requests<C2M_REWARD_FETCH>()[0]->sort_id, 1U);
}

// The town's mailbox shows its bubble as soon as the mails arrive, and drops it once nothing waits.
TEST_F(Mail, TheMailboxBubbleFollowsTheUnreadMail) {
  ReachHome();
  // Looks the nodes up afresh at each call, since it is polled: a head or bubble not there yet
  // counts as not shown.
  const auto bubble = [] {
    const Weak<SceneObject> head = FindNode("node_pos2_base2");
    const Weak<SceneObject> collect = head ? mygui_ext::FindChild(head, "collect", false, false) : nullptr;
    return collect && collect->IsActiveInHierarchy();
  };
  WaitUntil("the bubble", bubble);
  const auto mailbox = OpenMailbox();
  Tap(mailbox->FindChild("get_all"));
  WaitUntil("every mail read and claimed", [] { return !PluginMM::mailbox->HasUnReadMail(); });
  EXPECT_FALSE(bubble());
}

}  // namespace
}  // namespace dravik

/*
 * Tests the mailbox's read marks, its rule for what still needs attention, and the display order
 * of mails and notices. The row builders make entities that hold either a reward or a notice. The
 * fixture fixes the server clock, resets the stored marks and lends PluginMM one control for the
 * test's duration. Sorting consults that control's marks and the clock, so both must be in place
 * before rows are compared.
 */
#include "core/module/plugin_mm.h"
#include "features/mail/mail_box_control.h"
#include "features/mail/mail_box_panel.h"
#include "tests/support/test.h"
#include "util/settings/my_player_prefs.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using namespace PackReward;

Ref<RewardContent> Items() {
  return Make<RewardContent>([](auto& c) {
    c.equips = Array{Make<RewardEquipItem>([](auto& e) {
      e.equip_id = 21010114U;
      e.num = 1U;
    })};
  });
}

// Status 0 leaves the items to be claimed, and status 1 means they were taken.
Ref<MailEntity> MailRow(uint32_t id, uint32_t timestamp, bool items, uint32_t status = 0) {
  return Make<MailEntity>([&](auto& row) {
    row.reward = Make<Reward>([&](auto& r) {
      r.id = id;
      r.timestamp = timestamp;
      r.status = status;
      if (items) r.incomes = Items();
    });
  });
}

Ref<MailEntity> NoticeRow(uint32_t id, uint32_t timestamp, Optional<uint32_t> look, Optional<uint32_t> until) {
  return Make<MailEntity>([&](auto& row) {
    row.notice = Make<RewardNotice>([&](auto& n) {
      n.id = id;
      n.timestamp = timestamp;
      n.status = 0U;
      n.background_id = look;
      n.topping_time = until;
    });
  });
}

// Each row must hold a reward or a notice, since the notice is read without a check when there is
// no reward.
Array<int32_t> IdsOf(const Array<Ref<MailEntity>>& rows) {
  Array<int32_t> ids;
  for (const auto& row : rows) ids.push_back(static_cast<int32_t>(row->reward ? row->reward->id : row->notice->id));
  return ids;
}

class Mailbox : public ::testing::Test {
 protected:
  void SetUp() override {
    constexpr int64_t kSomeDay = 1'780'000'000'000;
    TimeUtils::SetServerTime(TimeUtils::GetClientTimeMs(), kSomeDay, 0);
    TimeUtils::UpdateFrame();
    saved = PluginMM::mailbox;
    // The control is shared by all tests here, so both settings are reset before LoadReadFlag;
    // otherwise marks from an earlier test would carry over.
    MyPlayerPrefs::SetString("ReadMailList", "");
    MyPlayerPrefs::SetString("ReadNoticeList", "");
    static const Ref<MailBoxControl> control = New<MailBoxControl>();
    PluginMM::mailbox = control;
    PluginMM::mailbox->LoadReadFlag();
  }
  void TearDown() override { PluginMM::mailbox = saved; }

  MailBoxControl& box() { return *PluginMM::mailbox; }
  Ref<MailBoxControl> saved;
};

TEST_F(Mailbox, EmptySettingsLoadAsIdZeroAndMarksSaveOnlyForMails) {
  EXPECT_TRUE(box().IsMailRead(0));
  EXPECT_TRUE(box().IsNoticeRead(0));
  // Marking a notice changes only the marks in memory. The next mail mark writes both lists, which
  // is how 7 reaches the settings, and marking mail 5 twice stores it once.
  box().SetNoticeRead(7);
  EXPECT_EQ(MyPlayerPrefs::GetString("ReadNoticeList"), "");
  box().SetMailRead(5);
  box().SetMailRead(5);
  EXPECT_EQ(MyPlayerPrefs::GetString("ReadMailList"), "0,5");
  EXPECT_EQ(MyPlayerPrefs::GetString("ReadNoticeList"), "0,7");
}

TEST_F(Mailbox, AttentionFollowsClaimsAndReadMarks) {
  const auto waiting = MailRow(1, 10, true)->reward;
  const auto claimed = MailRow(2, 10, true, 1)->reward;
  const auto plain = MailRow(3, 10, false)->reward;
  box().SetMailRead(1);
  box().SetMailRead(2);
  EXPECT_TRUE(box().NeedsAttention(*waiting)) << "items wait even after it was opened";
  EXPECT_FALSE(box().NeedsAttention(*claimed));
  EXPECT_TRUE(box().NeedsAttention(*plain));
  box().SetMailRead(3);
  EXPECT_FALSE(box().NeedsAttention(*plain));

  // Even with items attached, a notice of look 2 follows its read mark alone.
  const auto look2 = NoticeRow(9, 10, 2U, {})->notice;
  look2->incomes = Items();
  EXPECT_FALSE(MailBoxControl::HasRewardNotice(*look2)) << "the notice look holds no claim";
  EXPECT_TRUE(box().NeedsAttention(*look2));
  box().SetNoticeRead(9);
  EXPECT_FALSE(box().NeedsAttention(*look2));
}

// Unsigned fields far apart would overflow a difference; a pin holds only until its time.
TEST_F(Mailbox, DisplayOrderComparesAndClearsExpiredPins) {
  box().SetMailRead(4);
  const auto expired = NoticeRow(30, 5, 1U, {});  // A pin without its time ends at the first sort.
  // The expiry below relies on a server clock past 0, so the test stops here if the fixture's time
  // did not take.
  ASSERT_GT(TimeUtils::GetServerTimeSec(), 0);
  Array<Ref<MailEntity>> rows = {MailRow(4, 0x7FFFFFF0U, false),  // read, newest
                                 MailRow(5, 1, false),            // unread, oldest
                                 MailRow(6, 0xF0000000U, true),   // a claim waits
                                 NoticeRow(20, 2, 1U, 0xFFFFFFFFU), expired};
  // The pin of 20 still runs and leads. Next come 6, 30 and 5, which need attention, from newest
  // to oldest; 4 is read and goes last despite its late timestamp. Subtracting 1 from 0xF0000000
  // and reading the result as a signed 32-bit number would give a negative value and put 6 behind
  // 5.
  rows.Sort(&MailListLogic::SortMailEntity);
  EXPECT_EQ(IdsOf(rows), (Array<int32_t>{20, 6, 30, 5, 4}));
  // The comparison itself writes to the row, setting the look of an expired pin to 0. The fallback
  // 99 tells a missing value from that 0.
  EXPECT_EQ(expired->notice->background_id.value_or(99), 0U);
}

// Rows that a dynamic list has not drawn keep their read marks.
TEST_F(Mailbox, TrimmingKeepsTheIdsGivenAndDropsTheRest) {
  for (const int32_t id : {1, 2, 3}) box().SetMailRead(id);
  // Despite the method's name, the list holds the ids to keep. Mail 40 was never marked, and
  // naming it does no harm to the others.
  box().RemoveDelMail({2, 3, 40});
  EXPECT_FALSE(box().IsMailRead(1));
  EXPECT_TRUE(box().IsMailRead(2));
  EXPECT_TRUE(box().IsMailRead(3));
}

}  // namespace
}  // namespace dravik

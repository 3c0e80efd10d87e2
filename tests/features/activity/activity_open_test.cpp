/*
 * Sends activity-open messages through the opcode dispatcher into a fresh model, then asks it
 * which pairs of sort and item are open and when they end. The fixture sets the server clock and
 * initialises the model before a test sends anything. A list message replaces what the model
 * holds, while a change message edits one entry or appends it. Both raise the update event, which
 * the fixture counts in `updates`.
 */
#include "features/activity/activity_open_control.h"
#include "features/activity/activity_open_messages.h"
#include "net/dispatch/opcode_map.h"
#include "tests/support/test.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using namespace PackActivityOpen;

// Passing `std::nullopt` leaves the item or the close time absent, which the model tells apart
// from a present 0.
Ref<activityOpenInfo> Entry(int32_t sort, Optional<int32_t> item, uint8_t status, Optional<int32_t> close = {}) {
  return Make<activityOpenInfo>([&](auto& r) {
    r.sort_id = sort;
    r.subclass_id = item;
    r.open_status = status;
    r.close_time = close;
  });
}

class OpenActivities : public ::testing::Test {
 protected:
  OpenActivities() {
    constexpr int64_t kSomeDay = 1'780'000'000'000;
    TimeUtils::SetServerTime(TimeUtils::GetClientTimeMs(), kSomeDay, 0);
    TimeUtils::UpdateFrame();
    model->OnAppInit();
    model->EventActivityUpdate.AddLisenter(Unowned([this] { ++updates; }));
  }

  void List(SharedArray<Ref<activityOpenInfo>> entries) const {
    OpcodeMap::DispatchProbuf(ToInt(M2C_GET_ACTIVITY_OPEN_LIST::kOpcode),
                              Make<M2C_GET_ACTIVITY_OPEN_LIST>([&](auto& r) { r.info_list = entries; }));
  }
  void Change(const Ref<activityOpenInfo>& entry) const {
    OpcodeMap::DispatchProbuf(ToInt(M2C_CHANGE_ACTIVITY_OPEN::kOpcode),
                              Make<M2C_CHANGE_ACTIVITY_OPEN>([&](auto& r) { r.data = entry; }));
  }

  const Ref<ActivityOpenModel> model = New<ActivityOpenModel>();
  int updates = 0;
};

TEST_F(OpenActivities, NothingIsOpenBeforeTheListAndAListWithoutEntriesStillEndsTheWait) {
  EXPECT_FALSE(model->HasServerData());
  // Before the first message a query answers closed, or 0 for the end time, instead of failing.
  EXPECT_FALSE(model->IsActivityOpen(2, 0));
  EXPECT_EQ(model->GetActivityEndTime(1, 50), 0);
  List(nullptr);
  EXPECT_TRUE(model->HasServerData());
  EXPECT_EQ(updates, 1);
  model->OnRestart();
  EXPECT_FALSE(model->HasServerData());
}

TEST_F(OpenActivities, AGiftClosesAtItsCloseSecondWhileTheOtherSortsIgnoreIt) {
  // Read once, so that the entries and the expected end times are built from the same second.
  const int32_t now = TimeUtils::GetServerTimeSec();
  // The gift closing at `now` is already closed, the one at `now + 1` is still open, and a close
  // time of 0 sets no limit. Sort 2 stays open although its close time passed 100 seconds ago.
  List(Array{Entry(1, 50, 1, now + 1), Entry(1, 60, 1, now), Entry(1, 68, 1, 0), Entry(1, 130, 0, now + 100),
             Entry(2, 0, 1, now - 100), Entry(3, 0, 0), Entry(3, std::nullopt, 1), Entry(1, 50, 0)});
  EXPECT_TRUE(model->IsActivityOpen(1, 50));  // the first of two entries
  EXPECT_FALSE(model->IsActivityOpen(1, 60));
  EXPECT_TRUE(model->IsActivityOpen(1, 68));
  EXPECT_FALSE(model->IsActivityOpen(1, 130));
  EXPECT_EQ(model->GetActivityEndTime(1, 130), now + 100);  // closed, and still reports its close time
  EXPECT_TRUE(model->IsActivityOpen(2, 0));
  EXPECT_FALSE(model->IsActivityOpen(3, 0));  // an entry without an item never answers
  EXPECT_EQ(model->GetActivityEndTime(1, 68), 0);
  EXPECT_EQ(model->GetActivityEndTime(1, 999), 0);
}

TEST_F(OpenActivities, AChangeUpdatesItsEntryInPlaceOrAppendsAndTheNextListReplacesAll) {
  Change(Entry(1, 60, 1, 5));  // before any list
  EXPECT_TRUE(model->HasServerData());
  EXPECT_EQ(model->GetActivityEndTime(1, 60), 5);
  List(Array{Entry(1, 50, 1), Entry(3, std::nullopt, 1), Entry(2, 0, 1)});
  EXPECT_EQ(model->GetActivityEndTime(1, 60), 0);

  Change(Entry(1, 50, 0, 77));
  EXPECT_FALSE(model->IsActivityOpen(1, 50));
  EXPECT_EQ(model->GetActivityEndTime(1, 50), 77);
  Change(Entry(1, 50, 1));  // an absent close time clears it
  EXPECT_TRUE(model->IsActivityOpen(1, 50));
  EXPECT_EQ(model->GetActivityEndTime(1, 50), 0);
  // Only an entry without an item matches a change without one; the entry with item 0 stays.
  Change(Entry(3, std::nullopt, 0));
  // The entry without an item does not match item 0, so this appends a new entry, which then
  // answers for (3, 0).
  Change(Entry(3, 0, 1));
  EXPECT_TRUE(model->IsActivityOpen(3, 0));
  Change(Entry(2, 0, 0));
  EXPECT_FALSE(model->IsActivityOpen(2, 0));
  // One change before the list, the list itself and five changes after it: 1 + 1 + 5 = 7 events.
  EXPECT_EQ(updates, 7);
}

}  // namespace
}  // namespace dravik

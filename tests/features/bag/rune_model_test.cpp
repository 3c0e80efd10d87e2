/*
 * Checks how the rune model marks the rows of the rune table as owned, how it announces changes,
 * and how rune records are written to bytes. A full list or a single update goes straight into the
 * model's receiving methods, and the tests then read the marks and times from the table's rows,
 * the list of runes and a count of announcements. The rows belong to the shared table and not to
 * the model, so the fixture parses them anew before each test. The last test leaves the model out
 * and goes through the encoder and decoder.
 */
#include "features/bag/rune/rune_model.h"

#include "core/app/base_app.h"
#include "data/db/db.h"
#include "data/db/tables/heroes/equip.h"
#include "data/entity/equip.h"
#include "features/bag/rune/rune_utils.h"
#include "net/codec/pb_decode.h"
#include "net/codec/pb_encode.h"
#include "tests/support/test.h"

namespace dravik {
namespace {

using PackRune::Rune;

// An empty timestamp leaves the field unset, which the record test needs; value and target are set
// to 0, so they are present.
Ref<Rune> Owned(int32_t id, Optional<int32_t> timestamp) {
  return Make<Rune>([&](auto& r) {
    r.id = id;
    r.value = 0;
    r.target = 0;
    r.timestamp = timestamp;
  });
}

class RuneModelTest : public testing::Test {
 protected:
  void SetUp() override {
    // Two rows that open no window: one main rune, one other.
    DB::ParseAndInitCsvData("RuneBase",
                            "-\nid,sort_id,pos_id,order_by,effect_value,show_type\n"
                            "1,1,1,1,0.035,0\n2,2,0,1,0,0\n");
    // The listener is registered under the counter object, which the fixture holds for the whole
    // test.
    model->OnDataUpdate.AddLisenter(counter, [this] { ++updates; });
  }
  static Ref<entity::RuneBase> Row(int32_t id) { return RuneModel::GetRuneInfo(id); }
  // With absent set, the reply carries no list at all, which differs from a list that is present
  // and empty.
  void Info(Array<Ref<Rune>> runes, bool absent = false) {
    const auto info = New<PackRune::M2C_RUNE_INFO>();
    if (!absent) info->geted_runes.Ensure().Append(runes);
    model->RecvInfo(info);
  }
  void Update(const Ref<Rune>& rune) {
    model->RecvUpdate(Make<PackRune::M2C_RUNE_UPDATE>([&](auto& r) { r.new_rune = rune; }));
  }

  Ref<RuneModel> model = New<RuneModel>();
  Ref<Object> counter = New<Object>();
  int updates = 0;
};

TEST_F(RuneModelTest, AFullListMarksTheRowsAndTheFirstRecordOfAnIdGivesItsTime) {
  // Both records are for rune 1, and the earlier one in the list wins: its time stays 100, not
  // 200.
  Info({Owned(1, 100), Owned(1, 200)});
  EXPECT_TRUE(Row(1)->get);
  EXPECT_EQ(Row(1)->gettime, 100);
  EXPECT_FALSE(Row(2)->get);
  EXPECT_EQ(updates, 1);
  // An absent list owns nothing, and still tells the views once.
  Info({}, true);
  EXPECT_FALSE(Row(1)->get);
  EXPECT_EQ(updates, 2);
  EXPECT_TRUE(model->runes.empty());
}

TEST_F(RuneModelTest, ARestartForgetsTheRunesOfTheAccountThatLeftAndAReconnectionKeepsThem) {
  Info({Owned(1, 100)});
  // The kind of restart is a static value that OnRestart goes by, so it is set before each call.
  // The reconnection announces nothing, and the change of account announces once.
  BaseApp::restart_type = RestartType::Reconnect;
  model->OnRestart();
  EXPECT_TRUE(Row(1)->get);
  EXPECT_EQ(updates, 1);
  BaseApp::restart_type = RestartType::ChangeAccount;
  model->OnRestart();
  // Put back because the value is static and would otherwise reach later tests.
  BaseApp::restart_type = RestartType::None;
  EXPECT_FALSE(Row(1)->get);
  EXPECT_TRUE(model->runes.empty());
  EXPECT_EQ(updates, 2);
}

TEST_F(RuneModelTest, ANewRuneIsAddedOnceAndAnUnknownOneStillEntersTheList) {
  // Here the later record gives the time, 60 instead of 50, unlike in a full list, where the first
  // one does.
  Update(Owned(2, 50));
  Update(Owned(2, 60));
  EXPECT_TRUE(Row(2)->get);
  EXPECT_EQ(Row(2)->gettime, 60);
  Update(Owned(99, 70));
  // Rune 2 is held once despite its two updates, and rune 99 is held although the table has no row
  // for it.
  EXPECT_EQ(model->runes.size(), 2);
  // Each of the three updates was announced, the repeated and the unknown one included.
  EXPECT_EQ(updates, 3);
  // A negative time widens with its sign.
  Update(Owned(1, -5));
  EXPECT_EQ(Row(1)->gettime, -5);
}

TEST_F(RuneModelTest, TheListsKeepTableOrderAndTheSharesRoundAsTheGameDoes) {
  ASSERT_EQ(RuneModel::GetRuneList(1).size(), 1);
  EXPECT_EQ(RuneModel::GetRuneList(2)[0]->id, 2);
  // 0.035 in single precision is a little above 0.035: 3.5000002 rounds to 4.
  EXPECT_EQ(RuneUtils::LinePercent(*Row(1)), 4);
  struct Case {
    float value;
    int32_t percent;
  };
  // Halves go to the even neighbour: 0.025 gives 2.5 in single precision and becomes 2, not 3. The
  // 0.145 becomes 14 likewise.
  for (const Case& c : {Case{0.02F, 2}, Case{0.025F, 2}, Case{0.145F, 14}, Case{0.5F, 50}}) {
    entity::RuneBase rune;
    rune.effect_value = c.value;
    EXPECT_EQ(RuneUtils::LinePercent(rune), c.percent) << c.value;
  }
  // No other rune at all is no share, not a division by zero.
  EXPECT_EQ(RuneUtils::OwnedPercent(0, 0), 0);
  EXPECT_DOUBLE_EQ(RuneUtils::OwnedPercent(1, 3), 100.0 / 3);
}

TEST(RuneRecords, ARuneUpdateHasItsLiteralBytes) {
  const auto update = Make<PackRune::M2C_RUNE_UPDATE>([](auto& r) { r.new_rune = Owned(1071, 7); });
  const Bytes bytes = Hex("01 02  0f 00  04 1e  02 00 af 08  01 00 00  01 00 00  01 00 07");
  // Encoding and decoding are each held to the literal bytes, since a mistake shared by both would
  // cancel out in a round trip.
  EXPECT_EQ(CPBEncode::ToPayload(*update), bytes);
  const auto decoded = CPBDecode::FromPayload<PackRune::M2C_RUNE_UPDATE>(bytes);
  EXPECT_EQ(*decoded->new_rune->id, 1071);
  EXPECT_EQ(decoded->new_rune->timestamp, 7);
  // Without its time, its bit is clear and it takes no bytes.
  EXPECT_EQ(CPBEncode::ToPayload(*Owned(5, {})), Hex("04 0e  01 00 05  01 00 00  01 00 00"));
}

}  // namespace
}  // namespace dravik

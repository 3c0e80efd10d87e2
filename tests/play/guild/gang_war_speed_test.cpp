// The war window's costs: a map at rest with thirty fallen cards counting down allocates nothing between the clocks'
// steps, a redraw of the same strongholds makes no card or slot anew and grows with their number, and the record's
// dynamic list grows less than its rows.

#include "core/module/plugin_mm.h"
#include "features/gangwar/gang_war_control.h"
#include "features/gangwar/gang_war_model.h"
#include "features/gangwar/gangwar_messages.h"
#include "features/gangwar/main/gang_war_main_panel.h"
#include "features/gangwar/record/gang_war_record_panel.h"
#include "tests/play/play.h"
#include "tests/support/allocations.h"
#include "tests/support/timing.h"
#include "tests/ui/panels/guild/gang_war_samples.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/widgets/list/list.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using namespace GangWarSamples;

constexpr int kRedraws = 3;
constexpr int kTries = 11;
/// Rounds of the two sizes taken in turns.
constexpr int kRounds = 5;

class GangWarSpeed : public PlayTest {
 protected:
  void SetUp() override {
    EnterGame();
    WaitUntil("the war's first answers", [] { return PluginMM::gangwar->model->occupy_info != nullptr; });
    RunFor(0.2);
  }
  static Ref<PackGangWar::B2C_GANG_WAR_OCCUPY_INFO> Strongholds(int per_side, bool fallen) {
    const Ref<PackGangWar::B2C_GANG_WAR_OCCUPY_INFO> info = GangWarSamples::OccupyInfo(per_side, per_side);
    for (const auto& side : {info->own_occupy, info->enemy_occupy}) {
      for (const auto& stronghold : side) {
        stronghold->type = fallen ? 3 : 1;
        stronghold->cd = TimeUtils::GetServerTimeSec() + 3000;
        stronghold->pre_attack_status = std::nullopt;
      }
    }
    return info;
  }
  /// The seconds that a redraw of the same strongholds takes, over many.
  static double RedrawSeconds(int per_side) {
    KeepWar({}, per_side, per_side);
    PluginMM::gangwar->model->occupy_info = Strongholds(per_side, false);
    const Ref<GangWarMainPanel> window = GangWarMainPanel::ShowPanel();
    WaitUntil("the war window", [&] { return window->Visible(); });
    RunFor(0.2);
    Array<Ref<PackGangWar::B2C_GANG_WAR_OCCUPY_INFO>> states;
    for (int i = 0; i < kRedraws * kTries; ++i) states.push_back(Strongholds(per_side, false));
    int next = 0;
    const double seconds = BestSeconds(kTries, [&] {
      for (int i = 0; i < kRedraws; ++i) {
        PluginMM::gangwar->model->occupy_info = states[next++];
        PluginMM::gangwar->model->RecvOccupyInfo.Invoke();
      }
    });
    window->Hide();
    RunFor(0.1);
    return seconds;
  }
};

TEST_F(GangWarSpeed, AMapAtRestWithThirtyFallenCardsAllocatesNothingBetweenTheClocksSteps) {
  if (!CountsAllocations()) GTEST_SKIP() << "a sanitizer's allocator is not counted";
  KeepWar({}, 15, 15);
  PluginMM::gangwar->model->occupy_info = Strongholds(15, true);
  const Ref<GangWarMainPanel> window = GangWarMainPanel::ShowPanel();
  WaitUntil("the war window", [&] { return window->Visible(); });
  RunFor(2);
  // A quarter of a second past a second's turn, every clock has written its label (the stage's steps each 200 ms, the
  // cards' each frame) and waits for the next.
  const int32_t second = TimeUtils::GetServerTimeSec();
  WaitUntil("a second's turn", [&] { return TimeUtils::GetServerTimeSec() != second; });
  Step(12);
  const int64_t start = AllocationsSoFar();
  Step(20);
  EXPECT_EQ(AllocationsSoFar() - start, 0);
}

/// The same strongholds redraw in place: no card or hero slot is made, and sixty cost at most 2.2 times thirty.
TEST_F(GangWarSpeed, ARedrawOfTheSameStrongholdsKeepsItsCardsAndGrowsWithTheirNumber) {
  KeepWar({}, 30, 30);
  const Ref<GangWarMainPanel> window = GangWarMainPanel::ShowPanel();
  WaitUntil("the war window", [&] { return window->Visible(); });
  const Weak<List> rows = window->FindChild<List>("enemy_info");
  const Weak<SceneObject> card = rows->GetItem(0)->GetComponent<List>()->GetItem(0);
  const Weak<SceneObject> slot = mygui_ext::FindChild<List>(card, "hero_info")->GetItem(4);
  PluginMM::gangwar->model->occupy_info = GangWarSamples::OccupyInfo(30, 30);
  PluginMM::gangwar->model->RecvOccupyInfo.Invoke();
  EXPECT_EQ(rows->GetItem(0)->GetComponent<List>()->GetItem(0), card);
  EXPECT_EQ(mygui_ext::FindChild<List>(card, "hero_info")->GetItem(4), slot);
  EXPECT_EQ(mygui_ext::FindChild<List>(card, "hero_info")->ItemCount(), 5);
  window->Hide();
  RunFor(0.1);

  const auto [thirty, sixty, ratio] =
      BestInTurns(kRounds, [] { return RedrawSeconds(15); }, [] { return RedrawSeconds(30); });
  RecordProperty("redraw_30_ms", Format("{0:f3}", thirty * 1000 / kRedraws));
  RecordProperty("redraw_60_ms", Format("{0:f3}", sixty * 1000 / kRedraws));
  EXPECT_GT(thirty, 0);
  EXPECT_LE(ratio, 2.2) << "thirty " << thirty << " s, sixty " << sixty << " s";
}

TEST_F(GangWarSpeed, FourHundredFightsDrawInAtMost2Point2TimesTheTimeOfTwoHundred) {
  KeepWar();
  const Ref<GangWarRecordPanel> record = GangWarRecordPanel::ShowPanel("record");
  WaitUntil("the record", [&] { return record->Visible(); });
  RunFor(0.5);
  const auto draw = [](int rows) {
    const Ref<PackGangWar::B2C_FIGHT_RECORD_INFOS> records = Records(rows);
    return [records] {
      return BestSeconds(kTries, [&] {
        PluginMM::gangwar->model->gang_record_info = records;
        PluginMM::gangwar->model->RecvGangRecordInfo.Invoke();
      });
    };
  };
  const auto [two_hundred, four_hundred, ratio] = BestInTurns(kRounds, draw(200), draw(400));
  RecordProperty("record_200_ms", Format("{0:f3}", two_hundred * 1000));
  RecordProperty("record_400_ms", Format("{0:f3}", four_hundred * 1000));
  EXPECT_GT(two_hundred, 0);
  EXPECT_LE(ratio, 2.2) << two_hundred << " s, " << four_hundred << " s";
}

}  // namespace
}  // namespace dravik

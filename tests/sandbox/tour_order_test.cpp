#include "sandbox/player/tour/tour.h"
#include "tests/support/test.h"

namespace dravik::sandbox {
namespace {

// The tour runs its steps in the one order of its list, which must name each step once.
TEST(TourOrder, NamesEveryStepOnceAndOnlyTheSteps) {
  const Array<std::string> names = Tour::StepNames();
  ASSERT_GE(names.size(), 2);
  EXPECT_EQ(names[0], "ElementPoolAdvert") << "the first arrival's windows come first";
  EXPECT_EQ(names[1], "InvitePanel");

  Tour::Add("later.cpp", "Unlisted", [](ClientDriver& /*driver*/) { return nullptr; });
  EXPECT_THROW(Tour::StepNames(), UsageError) << "a step that the order leaves out";
}

TEST(TourOrder, RefusesANameWithoutAStepAndANameTwice) {
  Array<std::string_view> order;
  const Array<std::string> names = Tour::StepNames();
  for (const std::string& name : names) order.push_back(name);
  Tour::Order(order);
  EXPECT_EQ(Tour::StepNames(), names);
  order.push_back("Nowhere");
  Tour::Order(order);
  EXPECT_THROW(Tour::StepNames(), UsageError);
  order.back() = names[0];
  Tour::Order(order);
  EXPECT_THROW(Tour::StepNames(), UsageError);
}

// The newcomer's road has an order of its own, which starts at the first login's story.
TEST(TourOrder, TheNewcomersRoadNamesEachOfItsStepsOnce) {
  const Array<std::string> names = Tour::NewcomerStepNames();
  ASSERT_GE(names.size(), 1);
  EXPECT_EQ(names[0], "ScenarioDialogPanel");
  Tour::AddNewcomerStep("later.cpp", "Unlisted", [](ClientDriver& /*driver*/) { return nullptr; });
  EXPECT_THROW(Tour::NewcomerStepNames(), UsageError);
  EXPECT_NO_THROW(Tour::StepNames()) << "the tour's own order knows nothing of it";
}

}  // namespace
}  // namespace dravik::sandbox

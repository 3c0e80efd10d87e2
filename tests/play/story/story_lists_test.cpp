// What the sandbox keeps of the tutorial: the played stories as the client last sent them whole, each reported guide
// once, and a story's rune, given once with its film tasks counted.

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "features/bag/rune/rune_messages.h"
#include "features/guide/guide_messages.h"
#include "features/story/scenario_control.h"
#include "features/story/triggers/trigger_manager.h"
#include "features/story/triggers/trigger_runner.h"
#include "features/task/task_messages.h"
#include "net/dispatch/network.h"
#include "sandbox/player/unattended/story_taps.h"
#include "sandbox/server/campaign/story.h"
#include "sandbox/server/game/accounts/account.h"
#include "sandbox/server/tasks.h"
#include "startup/loader/base_loader_control.h"
#include "tests/play/play.h"

namespace dravik {
namespace {

/// The film task of the sample player's title, and the story's rune.
constexpr int32_t kFilmTask = 20002;
constexpr int32_t kListStoryRune = 2003;

class StoryLists : public PlayTest {
 public:
  template <class T>
  T Subject() {
    T copy;
    sandbox.game.ForEachSession([&](sandbox::Session& session) { copy = sandbox::SubjectOf<T>(session); });
    return copy;
  }
  bool HasRune(int32_t id) {
    return Subject<sandbox::Account>().runes->Any([&](const auto& rune) { return *rune->id == id; });
  }
  /// A story is being told.
  static bool Telling() {
    if (!PluginMM::scenario || !PluginMM::scenario->Manager()) return false;
    for (const Ref<scenario::TriggerRunner>& runner : PluginMM::scenario->Manager()->RunnerList()) {
      if (runner->IsRunning()) return true;
    }
    return false;
  }
};

TEST_F(StoryLists, ThePlayedListIsReplacedWholeAndAGuideIsKeptOnce) {
  ReachHome();
  EXPECT_EQ(*Subject<sandbox::PlayedStories>().plots, (Array<int32_t>{101050, 101100})) << "the sample player's";
  Network::SendProbuf(Make<PackGuides::C2M_CLIENT_DATA_SET>([](auto& r) { r.plots = Array<int32_t>{101020}; }));
  for (const int32_t id : {4, 4, 1}) {
    Network::SendProbuf(Make<PackGuides::C2M_GUIDES_RSYNC_GUIDE>([&](auto& r) { r.id = id; }));
  }
  WaitUntil("the reports", [&] { return Subject<sandbox::CompletedGuides>().guides->Contains(1); });
  EXPECT_EQ(*Subject<sandbox::PlayedStories>().plots, (Array<int32_t>{101020}));
  const Array<int32_t>& guides = *Subject<sandbox::CompletedGuides>().guides;
  EXPECT_EQ(guides.size(), 98) << "the 89 declared guides and 7 marks of the seed, and 4 and 1 once each";
  EXPECT_EQ(std::ranges::count(guides, 4), 1);
}

// The last passed stage's story, not played yet, is told at home, and the list goes back whole with that stage; the
// next connection hears it, and tells the story no more.
TEST_F(StoryLists, APassedStagesStoryIsToldAtHomeOnceAndNotAgainAfterAReconnection) {
  ReachHome();
  sandbox.game.ForEachSession([](sandbox::Session& session) {
    sandbox::SubjectOf<sandbox::PlayedStories>(session).plots = Array<int32_t>{101050};
  });
  sandbox.game.RecordRequests();
  BaseMM::base_loader->Restart(RestartType::Reconnect, false);
  WaitUntil("the story", Telling);
  sandbox::TapStoriesOnUntil("the list sent back",
                             [&] { return !sandbox.game.Requests<PackGuides::C2M_CLIENT_DATA_SET>().empty(); });
  EXPECT_FALSE(Telling()) << "sent at the story's end";
  EXPECT_EQ(*sandbox.game.Requests<PackGuides::C2M_CLIENT_DATA_SET>().back()->plots, (Array<int32_t>{101050, 101100}));
  EXPECT_EQ(*Subject<sandbox::PlayedStories>().plots, (Array<int32_t>{101050, 101100}));

  BaseMM::base_loader->Restart(RestartType::Reconnect, false);
  ReachHome();
  EXPECT_FALSE(RunUntil(Telling, 3)) << "told again";
  EXPECT_EQ(sandbox.game.Requests<PackGuides::C2M_CLIENT_DATA_SET>().size(), 1) << "no second report";
}

TEST_F(StoryLists, AStorysRuneIsGivenOnceAndCountsTheOpenFilmTasks) {
  ReachHome();
  sandbox.game.ForEachSession([](sandbox::Session& session) {
    for (const auto& task : sandbox::SubjectOf<sandbox::Titles>(session).tasks) {
      if (task->id == kFilmTask) task->status = 0;
    }
  });
  sandbox.game.RecordRequests();
  const auto film = [](int32_t rune) {
    Network::SendProbuf(Make<PackTask::C2M_TASK_CLIENT_FINISH>([&](auto& r) {
      r.task_type = 111;
      r.param1 = rune;
    }));
  };
  film(1071);  // A chapter's rune, which no story gives: refused, nothing given.
  film(kListStoryRune);
  WaitUntil("the rune", [&] { return HasRune(kListStoryRune); });
  EXPECT_FALSE(HasRune(1071));
  const auto titles = Subject<sandbox::Titles>();
  const auto task = titles.tasks->Find([](const auto& t) { return t->id == kFilmTask; });
  // Done, and perhaps claimed already by the client's own claim of a done title task.
  EXPECT_NE(*task->status, 0);
  EXPECT_EQ(*task->value, *task->target);
  // Again: the rune is held, and the task done already.
  film(kListStoryRune);
  WaitUntil("the second film", [&] { return sandbox.game.Requests<PackTask::C2M_TASK_CLIENT_FINISH>().size() == 3; });
  EXPECT_EQ(
      std::ranges::count_if(*Subject<sandbox::Account>().runes, [](const auto& r) { return *r->id == kListStoryRune; }),
      1);
}

}  // namespace
}  // namespace dravik

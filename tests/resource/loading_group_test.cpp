/*
 * Checks the small parts of loading that are asked again from frame to frame or that read text:
 * groups, waits, progress totals, config values and shader variant lines. The first group case
 * moves AppTime::frameCount by hand, because a group answers from memory within a frame, while the
 * waits advance through Step. Member is a loading whose state a test sets itself.
 */
#include "resource/loading/loading_group.h"

#include "core/time/app_time.h"
#include "resource/loading/loading_manager.h"
#include "resource/loading/parsing/config_file.h"
#include "resource/managers/sdr_manager.h"
#include "tests/support/resources.h"

namespace dravik {
namespace {

struct Member : Object, ILoading, ILoading2 {
  Member(bool done, std::string name, std::string error = {})
      : done(done), name(std::move(name)), error(std::move(error)) {}
  bool IsDone() override { return done; }
  std::string Error() const override { return error; }
  void GetProgress(ProgressInfo& info) const override { info.Add(done ? 10 : 4, 10, name); }
  bool done;
  std::string name;
  std::string error;
};

TEST(LoadingGroup, IsDoneOnceAFrameAndTellsEachCompletionOnce) {
  const ScopedValue frame(AppTime::frameCount, 1);
  int completions = 0;
  const auto group = New<LoadingGroup<Member>>(Unowned([&] { ++completions; }));
  const auto first = New<Member>(true, "a.ab", "broken");
  const auto second = New<Member>(false, "b.ab", "broken too");
  group->Add(first);
  group->Add(second);
  EXPECT_FALSE(group->IsDone());
  second->done = true;
  // The answer from frame 1 is kept, so the change to second shows from frame 2 on.
  EXPECT_FALSE(group->IsDone()) << "asked again in the same frame";

  AppTime::frameCount = 2;
  EXPECT_TRUE(group->IsDone());
  EXPECT_TRUE(group->IsDone());
  EXPECT_EQ(completions, 1);
  // Both members carry an error; the one added first is given.
  EXPECT_EQ(group->Error(), "broken");

  // A member added to a finished group opens it again, and completion is told a second time.
  group->Add(New<Member>(true, "a.ab"));
  EXPECT_FALSE(group->IsDone()) << "the group was last asked in this frame";
  AppTime::frameCount = 3;
  EXPECT_TRUE(group->IsDone());
  EXPECT_EQ(completions, 2);

  ProgressInfo progress;
  group->GetProgress(progress);
  EXPECT_EQ(std::pair(progress.bytesLoaded(), progress.bytesTotal()), std::pair(20, 20)) << "a.ab counts once";
}

TEST(LoadingGroup, AnEmptyGroupIsDoneAtItsFirstLook) {
  int completions = 0;
  const auto group = New<LoadingGroup<Member>>(Unowned([&] { ++completions; }));
  EXPECT_TRUE(group->IsDone() && !group->HasError());
  EXPECT_EQ(completions, 1);
}

TEST(ProgressInfo, CountsANamedFileOnceAndRatesWithinZeroAndOne) {
  struct Case {
    Array<std::tuple<int, int, std::string>> added;
    int loaded, total;
    float rate;
  };
  // A repeated name is skipped even with more loaded, so the first row stays at 50 of 100. Unnamed
  // entries add up, 2 of 8 giving 0.25. A total of 0 must not be divided by: the rate is 0 with
  // nothing loaded and 1 with 3 loaded.
  const Case cases[] = {
      {{{50, 100, "a"}, {100, 100, "a"}}, 50, 100, 0.5F},
      {{{1, 4, ""}, {1, 4, ""}}, 2, 8, 0.25F},
      {{}, 0, 0, 0},
      {{{3, 0, "a"}}, 3, 0, 1},
  };
  for (const Case& test : cases) {
    ProgressInfo info;
    for (const auto& [loaded, total, name] : test.added) info.Add(loaded, total, name);
    EXPECT_EQ(std::tuple(info.bytesLoaded(), info.bytesTotal(), info.rate()),
              std::tuple(test.loaded, test.total, test.rate))
        << info.ToString();
  }
  ProgressInfo info;
  info.Add(5, 10, "a");
  info.Clear();
  // If Clear kept the names, this entry would be skipped as a repeat.
  info.Add(7, 10, "a");
  EXPECT_EQ(info.bytesLoaded(), 7);
}

struct Window : Record {
  RECORD(Window);
  MEMBER(int32_t, width);
  MEMBER(std::string, title);
};

TEST(ConfigFile, DecodesAValueOnceAndTellsOfAMissingKeyOnce) {
  ConfigFile config("# the screen\nmain={\"width\":640,\"title\":\"Dravik\\t2\"}\nbad={width:");
  const Ref<Window> main = config.Get<Window>("main");
  ASSERT_TRUE(main);
  EXPECT_EQ(std::pair(main->width, main->title), std::pair(640, std::string("Dravik\t2")));
  EXPECT_EQ(config.Get<Window>("main"), main);
  {
    const ExpectedErrors errors;
    EXPECT_THROW(config.Get<Window>("bad"), std::exception);
  }
  EXPECT_FALSE(config.Contains("# the screen"));

  const ExpectedErrors errors;
  EXPECT_FALSE(config.Get<Window>("side"));
  EXPECT_FALSE(config.Get<Window>("side"));
  EXPECT_EQ(errors.Count(), 1);
  EXPECT_TRUE(errors.Has("cant find config! type:Window, key:side"));
}

using Waits = ResourceTest;

TEST_F(Waits, TenAreLookedAtAFrameAndACancelledOneIsDropped) {
  Array<int> called;
  Array<Ref<Waiting>> waits;
  for (int i = 0; i < 15; ++i) {
    waits.push_back(LoadingManager::Wait(New<Member>(true, ""), Unowned([&, i] { called.push_back(i); })));
  }
  LoadingManager::Cancel(waits[3]);
  Step();
  // The cancelled wait still uses up one of the ten looks: indexes 0 to 9 without 3 make nine
  // calls, and the next frame adds 10 to 14, fourteen in all.
  EXPECT_EQ(called, (Array<int>{0, 1, 2, 4, 5, 6, 7, 8, 9}));
  Step();
  EXPECT_EQ(called.size(), 14);
  Step();
  EXPECT_EQ(called.size(), 14);
}

using ShaderVariants = ResourceTest;

TEST_F(ShaderVariants, AMalformedLineIsToldAndSkippedAndAnUnknownShaderSkipped) {
  const ExpectedErrors errors;
  EXPECT_TRUE(
      ShaderVariantCollectionUtils::ParseFile("Scene/None,0,FOG ON\n\nScene/Water,x,FOG\nScene/Two,1\n").empty());
  // The unknown shader on the first line and the blank line are passed over silently; the two
  // errors come from a field that is no number and a line with a field too few.
  EXPECT_EQ(errors.Count(), 2);
  EXPECT_TRUE(errors.Has("ParseLine failed! line:Scene/Water,x,FOG"));
  EXPECT_TRUE(errors.Has("ParseLine failed! line:Scene/Two,1"));
}

}  // namespace
}  // namespace dravik

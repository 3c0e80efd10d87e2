/*
 * Checks how a tree of skill commands is flattened into one list ordered by run time.
 * GetSkillCommnadBase walks the children of a root, adds up nested start times and stamps each
 * command with the sequence id; its last argument says whether cut-ins are shown. Siblings are
 * created out of time order, so creation order cannot pass for sorting.
 */
#include "battle/skill/skill_commands.h"
#include "tests/support/frames.h"

namespace dravik {
namespace {

using SkillTimeline = FrameTest;

// start_time is relative to the enclosing group, not to the whole skill.
template <class Command>
Weak<Command> At(float start, const Weak<SceneObject>& parent) {
  const Weak<Command> command = SceneObject::Create("command", parent)->AddComponent<Command>();
  command->start_time = start;
  return command;
}

/// Each command's run time, in the order read.
Array<float> Times(const SkillCommandList& list) {
  Array<float> times;
  for (const auto& command : list) times.push_back(command->RunTime);
  return times;
}

TEST_F(SkillTimeline, NestedGroupsAddTheirStartsAndAChildWithoutACommandIsSkipped) {
  const auto root = SceneObject::Create("skill");
  const auto end = At<SkillCommand_EmptyForEnd>(3, root);
  const auto outer = At<SkillCommand_Group>(1, root);
  const auto audio = At<SkillCommand_Audio>(0.5F, outer->sceneObject());
  const auto inner = At<SkillCommand_Group>(0.2F, outer->sceneObject());
  const auto hit = At<SkillCommand_Hit>(0.1F, inner->sceneObject());
  SceneObject::Create("stray", root);

  const ExpectedErrors errors;
  const auto list = SkillCommondUtils::GetSkillCommnadBase(root, 7, true);
  // Groups only shift their children and are not listed themselves, so five commands give three
  // entries.
  ASSERT_EQ(list.size(), 3);
  EXPECT_EQ(list[0], Weak<SkillCommondBase>(hit));
  EXPECT_EQ(list[1], Weak<SkillCommondBase>(audio));
  EXPECT_EQ(list[2], Weak<SkillCommondBase>(end));
  // The starts along the path add up: 1 + 0.2 + 0.1 = 1.3.
  EXPECT_NEAR(hit->RunTime, 1.3F, 1e-5);
  EXPECT_NEAR(audio->RunTime, 1.5F, 1e-5);
  EXPECT_FLOAT_EQ(end->RunTime, 3);
  for (const auto& command : list) EXPECT_EQ(command->SequenceID, 7);
  EXPECT_EQ(errors.Lines(), Array<std::string>{"节点stray没有技能指令"});
}

TEST_F(SkillTimeline, WithoutCutInsTheCutInsTimeIsTakenOutAndTheShadesAroundItDropped) {
  const auto root = SceneObject::Create("skill");
  const auto fade = At<SkillCommand_BlackFade>(6, root);
  const auto late = At<SkillCommand_SkelAnim>(5, root);
  const auto during = At<SkillCommand_Hit>(2, root);
  const auto cut_in = At<SkillCommand_CutIn>(1, root);
  const auto early = At<SkillCommand_Audio>(0.5F, root);
  const auto light = At<SkillCommand_HightLight>(0.2F, root);
  // The times expected below depend on this default length.
  ASSERT_FLOAT_EQ(cut_in->duration, 3.5F);

  // Shown, the cut-in keeps its place and nothing moves.
  EXPECT_EQ(Times(SkillCommondUtils::GetSkillCommnadBase(root, 1, true)), (Array<float>{0.2F, 0.5F, 1, 2, 5, 6}));

  // Left out, what starts after it moves up by its length, but never before its start.
  const auto list = SkillCommondUtils::GetSkillCommnadBase(root, 1, false);
  ASSERT_EQ(list.size(), 3);
  EXPECT_EQ(list[0], Weak<SkillCommondBase>(early));
  EXPECT_EQ(list[1], Weak<SkillCommondBase>(during));
  EXPECT_EQ(list[2], Weak<SkillCommondBase>(late));
  // The cut-in runs from 1 to 4.5. The hit at 2 would land at -1.5 and is held at 1, the animation
  // at 5 moves to 1.5, and the sound at 0.5 stays.
  EXPECT_EQ(Times(list), (Array<float>{0.5F, 1, 1.5F}));

  // Without a cut-in there is nothing to take out: the fades and highlights stay.
  cut_in->sceneObject()->DestroyNow();
  // The later commands are back at 2 and 5, so the call before changed only their run times and
  // left start_time alone.
  EXPECT_EQ(Times(SkillCommondUtils::GetSkillCommnadBase(root, 1, false)), (Array<float>{0.2F, 0.5F, 2, 5, 6}));
  (void)fade;
  (void)light;
}

}  // namespace
}  // namespace dravik

// A trigger file read and compiled: its rows, their arguments, and the blocks and runners made of them.

#include "features/story/triggers/trigger_blocks.h"
#include "features/story/triggers/trigger_bundle.h"
#include "features/story/triggers/trigger_manager.h"
#include "features/story/triggers/trigger_runner.h"
#include "tests/support/allocations.h"
#include "tests/support/test.h"

namespace dravik::scenario {
namespace {

// Two lines come before the rows: a title, then the column names. Rows may stop short of the last
// column, as "2,SceneEnter" does.
constexpr std::string_view kHeader = "A trigger file\ncmd_type,cmd,arg1,arg2,arg3,comment\n";

// Makes a row directly, without the file parser. Kind "4" is an action, and arg3 and arg4 stay
// empty.
Ref<TriggerBase> Row(std::string arg1, std::string arg2 = {}, std::string cmd = "NpcTalk") {
  const Ref<TriggerBase> row = New<TriggerBase>();
  row->cmd_type = "4";
  row->cmd = std::move(cmd);
  row->arg1 = std::move(arg1);
  row->arg2 = std::move(arg2);
  return row;
}

// Goes through the real parser, so rows given here can be dropped or reported, unlike those from
// Row.
Ref<TriggerBundle> Bundle(std::string_view rows) {
  return New<TriggerBundle>(std::string(kHeader) + std::string(rows));
}

TEST(TriggerRows, ArgumentsSplitAtTheirFirstEqualsAndKeepTheirBlanks) {
  struct Case {
    std::string arg;
    std::string name;
    Optional<std::string> value;
  };
  // The split needs a name before the equals sign: "text=a=b" gives "text" and "a=b", while "=5"
  // stays whole as a name without a value. "x=" has an empty value, which differs from "show"
  // having none.
  for (const Case& c : Array<Case>{{"text=a=b", "text", "a=b"},
                                   {"=5", "=5", std::nullopt},
                                   {"x=", "x", ""},
                                   {"show", "show", std::nullopt},
                                   {"top ", "top ", std::nullopt},
                                   {" turn=3", " turn", "3"}}) {
    const Ref<TriggerBase> row = Row(c.arg);
    // Empty arguments make no parameter, so the one filled argument gives a list of exactly one.
    ASSERT_EQ(row->GetParams().size(), 1) << c.arg;
    EXPECT_EQ(row->GetParams()[0].name, c.name) << c.arg;
    EXPECT_EQ(row->GetParams()[0].value, c.value) << c.arg;
    EXPECT_EQ(row->GetParams()[0].str, c.arg);
  }
  // Names are not trimmed, so the trailing blank makes this a different name.
  EXPECT_FALSE(Row("top ")->HasArg("top"));
}

TEST(TriggerRows, NumbersAreWholeOrPointedDecimalsElseTheDefault) {
  EXPECT_EQ(Row("n=12")->GetInt("n", 7), 12);
  // Blanks around the number are ignored here, although the parameter itself keeps them.
  EXPECT_EQ(Row("n= -3 ")->GetInt("n", 7), -3);
  // A fraction is not cut down to a whole number: "12.0" gives the default 7, not 12. The last
  // case has a good number under another name.
  for (const std::string arg : {"n=12.0", "n=1.5", "n=", "n", "n=abc", "m=3"})
    EXPECT_EQ(Row(arg)->GetInt("n", 7), 7) << arg;
  // Floats also accept an exponent, so 1e-1 reads as 0.1.
  EXPECT_FLOAT_EQ(Row("d=1e-1")->GetFloat("d", 9), 0.1F);
  EXPECT_FLOAT_EQ(Row("d=0.25")->GetFloat("d", 9), 0.25F);
  EXPECT_FLOAT_EQ(Row("d=x")->GetFloat("d", 9), 9);
  // A value left empty is a value; a bare flag has none.
  EXPECT_EQ(Row("x=")->GetString("x", "def"), "");
  EXPECT_EQ(Row("x")->GetString("x", "def"), "def");
  // The first of a name counts.
  EXPECT_EQ(Row("id=1", "id=2")->GetInt("id", 0), 1);
}

TEST(TriggerRows, AnActionNamesItsKindInAnyCaseAndAnUnknownOneIsInvalid) {
  EXPECT_EQ(Row("", "", "npctalk")->ActionCommand(), ActionCommand::NpcTalk);
  // Blanks around the command are ignored as well as its case.
  EXPECT_EQ(Row("", "", " FightStudy_UseSkill ")->ActionCommand(), ActionCommand::FightStudy_UseSkill);
  // Digits are read as the numeric value of the kind, and 9 is NpcTalk.
  EXPECT_EQ(Row("", "", "9")->ActionCommand(), ActionCommand::NpcTalk);
  const ExpectedErrors errors;
  EXPECT_EQ(Row("", "", "Dance")->ActionCommand(), ActionCommand::Invalid);
  EXPECT_TRUE(errors.Has("Enum.Parse failed!"));
  // Two valid names joined by a comma are refused as a whole, not combined or cut to the first.
  EXPECT_EQ(Row("", "", "NpcTalk,ShowText")->ActionCommand(), ActionCommand::Invalid);
  EXPECT_TRUE(errors.Has("str:NpcTalk,ShowText"));
}

TEST(TriggerRows, DumpAndTextFormsName) {
  const Ref<TriggerBase> row = Row("npc_id=2", "show");
  // The dump skips empty arguments, while ToString below prints all four slots even when they are
  // empty.
  EXPECT_EQ(row->DumpArgs(true), "NpcTalk, npc_id=2, show");
  EXPECT_EQ(row->ToString(), "cmd_type:4, cmd:NpcTalk, arg1:npc_id=2, arg2:show, arg3:, arg4:");
}

TEST(TriggerFiles, CommentsAndRowsOfNoKindAreLeftOut) {
  // Only the last row becomes an action. The others after the event fail on their kind (0, "abc"
  // or 3) or on an empty command, and the commented trigger is skipped despite the blanks before
  // its slashes. None of this sets the bundle's Error.
  const Ref<TriggerBundle> bundle = Bundle(
      "1,Trigger,id=a\n"
      "  //1,Trigger,id=commented\n"
      "2,SceneEnter\n"
      "0,NpcTalk,npc_id=1\n"
      "abc,NpcTalk,npc_id=2\n"
      "4,,npc_id=3\n"
      "3,NpcTalk,npc_id=4\n"
      "4,NpcTalk,npc_id=5\n");
  EXPECT_TRUE(bundle->Error.empty());
  ASSERT_EQ(bundle->RunnerList.size(), 1);
  // Actions hang below the event: a runner's block holds one event block, whose action block lists
  // the commands in file order.
  const Array<Ref<TriggerBase>>& actions = bundle->RunnerList[0]->Block()->event_block->act_block->cmd_list;
  ASSERT_EQ(actions.size(), 1);
  EXPECT_EQ(actions[0]->GetInt("npc_id", 0), 5);
}

TEST(TriggerFiles, AColumnNamedWithARemarkFillsItsArgument) {
  // The part of a column name from the double underscore on is a remark, so "arg1__speaker" fills
  // arg1.
  const Ref<TriggerBundle> bundle = New<TriggerBundle>(
      "A file of the designers'\ncmd_type,cmd,arg1__speaker,arg2__line\n1,Trigger,id=a\n2,SceneEnter\n"
      "4,NpcTalk,npc_id=7,text=Hold.\n");
  ASSERT_EQ(bundle->RunnerList.size(), 1);
  const Array<Ref<TriggerBase>>& actions = bundle->RunnerList[0]->Block()->event_block->act_block->cmd_list;
  ASSERT_EQ(actions.size(), 1);
  EXPECT_EQ(actions[0]->arg1, "npc_id=7");
  EXPECT_EQ(actions[0]->GetText(), "Hold.");
}

TEST(TriggerFiles, UnnamedTriggersAreNumberedInFileOrder) {
  // A named trigger uses up no number, so the third trigger is auto_2 and not auto_3. Its
  // lower-case "trigger" is accepted too.
  const Ref<TriggerBundle> bundle = Bundle(
      "1,Trigger\n2,SceneEnter\n"
      "1,Trigger,id=named\n2,SceneEnter\n"
      "1,trigger\n2,SceneEnter\n");
  Array<std::string> ids;
  for (const Ref<TriggerRunner>& runner : bundle->RunnerList) ids.push_back(runner->Id());
  EXPECT_EQ(ids, (Array<std::string>{"auto_1", "named", "auto_2"}));
}

TEST(TriggerFiles, RowsOutOfPlaceAreDroppedAndTheFirstEventHolds) {
  const ExpectedErrors errors;
  // The first action comes before any trigger and the second before its trigger's event, so both
  // are dropped. FightWin is refused as a second event, yet the action after it still joins
  // SceneEnter. The misspelt "Triger" makes no runner, and the event row after it leaves the first
  // trigger's event as it was.
  const Ref<TriggerBundle> bundle = Bundle(
      "4,NpcTalk,npc_id=1\n"
      "1,Trigger,id=a\n"
      "4,NpcTalk,npc_id=2\n"
      "2,SceneEnter\n"
      "2,FightWin\n"
      "4,NpcTalk,npc_id=3\n"
      "1,Triger,id=b\n"
      "2,SceneEnter\n");
  EXPECT_TRUE(errors.Has("没有触发器块"));
  EXPECT_TRUE(errors.Has("没有event块，cmd_type 4"));
  EXPECT_TRUE(errors.Has("每个trigger只支持一个event"));
  EXPECT_TRUE(errors.Has("错误的TriggerBlock, Invalid"));
  EXPECT_TRUE(errors.Has("不支持的trigger type Invalid"));
  ASSERT_EQ(bundle->RunnerList.size(), 1);
  const Ref<EventBlock>& event = bundle->RunnerList[0]->Block()->event_block;
  EXPECT_EQ(event->evt->cmd, "SceneEnter");
  ASSERT_EQ(event->act_block->cmd_list.size(), 1);
  EXPECT_EQ(event->act_block->cmd_list[0]->GetInt("npc_id", 0), 3);
}

TEST(TriggerFiles, AFileOfHeadersAloneHasNoRunnersAndNoError) {
  const Ref<TriggerBundle> bundle = Bundle("");
  EXPECT_FALSE(bundle->RunnerList);
  EXPECT_TRUE(bundle->Error.empty());
}

TEST(TriggerFiles, QuotedCellsHoldCommasAndLineFeeds) {
  // The quotes keep the comma inside one cell. The file holds a backslash and an n, not a real
  // line break, and GetText gives back a line feed.
  const Ref<TriggerBundle> bundle = Bundle("1,Trigger\n2,SceneEnter\n4,ShowText,\"text=One, two\\nthree\"\n");
  const Ref<TriggerBase>& row = bundle->RunnerList[0]->Block()->event_block->act_block->cmd_list[0];
  EXPECT_EQ(row->GetText(), "One, two\nthree");
}

TEST(TriggerEvents, ARowMatchesByItsOwnArgumentsAsText) {
  const auto event = [](std::string arg1, std::string arg2, std::string cmd = "FightWave") {
    const Ref<TriggerBase> row = Row(std::move(arg1), std::move(arg2), std::move(cmd));
    return row;
  };
  // The trigger's row is the first argument of CheckEvent and the fired event the second. Each
  // argument that the row names must be in the event with the same value, in whichever slot. What
  // the event carries beyond that is ignored, so a row without arguments matches on its command
  // alone.
  const Ref<TriggerBase> fired = event("wave=1", "monsterappear=1");
  EXPECT_TRUE(TriggerRunner::CheckEvent(event("wave=1", ""), fired));
  EXPECT_TRUE(TriggerRunner::CheckEvent(event("", ""), fired));
  EXPECT_TRUE(TriggerRunner::CheckEvent(event("monsterappear=1", "wave=1"), fired));
  // Values compare as text, so "01" is not "1" even though both read as the same number.
  EXPECT_FALSE(TriggerRunner::CheckEvent(event("wave=01", ""), fired));
  // A bare "wave" asks for an argument without a value, which "wave=1" does not meet.
  EXPECT_FALSE(TriggerRunner::CheckEvent(event("wave", ""), fired));
  EXPECT_FALSE(TriggerRunner::CheckEvent(event("wave=1", "monsterappear=0"), fired));
  // Commands must match in case here, unlike the lookup of an action's kind.
  EXPECT_FALSE(TriggerRunner::CheckEvent(event("wave=1", "", "fightwave"), fired));
}

/// An event offered to idle triggers, and the allocations that the offer made.
int64_t AllocationsOfAnOffer(int triggers) {
  std::string rows;
  // Turns run from 0 to triggers - 1, so with 200 triggers the highest is 199 and the event's turn
  // 99999 matches none.
  for (int i = 0; i < triggers; ++i) rows += Format("1,Trigger\n2,FightTurn,turn={0}\n4,Wait\n", i);
  const Ref<TriggerBundle> bundle = Bundle(rows);
  const Ref<TriggerBase> event = TriggerManager::MakeEvent(EventCommand::FightTurn, "turn=99999", "");
  // This unmeasured pass lets the rows and the event keep their parsed arguments, so that the pass
  // below counts only the matching itself.
  for (const Ref<TriggerRunner>& runner : bundle->RunnerList) runner->HasEvent(event, false);  // Parses each row.
  const int64_t before = AllocationsSoFar();
  for (const Ref<TriggerRunner>& runner : bundle->RunnerList) EXPECT_FALSE(runner->HasEvent(event, false));
  return AllocationsSoFar() - before;
}

TEST(TriggerEvents, AnEventIsReadOnceHoweverManyTriggersItIsOffered) {
  if (!CountsAllocations()) GTEST_SKIP() << "this build does not count allocations";
  // The count must be exactly zero: one allocation per trigger would already show as 200.
  EXPECT_EQ(AllocationsOfAnOffer(200), 0);
  const Ref<TriggerBase> row = Row("npc_id=1");
  // Equal addresses show that the second call returns the list already parsed instead of building
  // another.
  EXPECT_EQ(&row->GetParams(), &row->GetParams());
}

}  // namespace
}  // namespace dravik::scenario

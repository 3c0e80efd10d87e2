/*
 * Groups the flat rows of a trigger file into a tree of trigger, event and actions. The compiler
 * walks the rows in file order and keeps the latest trigger row as the open block, to which later
 * rows attach. Row order therefore matters: an event needs a trigger above it, and an action needs
 * that trigger's event. Dumping walks the same tree, two blanks deeper at each level.
 */
#include "features/story/triggers/trigger_blocks.h"

#include "features/story/scenario_control.h"

namespace dravik::scenario {

void ActionBlock::Dump(std::string& sb, std::string_view prefix) const {
  sb += Format("{0}ActionBlock\n", prefix);
  for (const Ref<TriggerBase>& row : cmd_list) sb += Format("{0}  {1}\n", prefix, row->DumpArgs(true));
}

// Only the row's side is lowered here, so a `cmd_low` with a capital letter cannot match.
bool EventBlock::HasEvent(std::string_view cmd_low) const { return ToLower(evt->cmd) == cmd_low; }

void EventBlock::Dump(std::string& sb, std::string_view prefix) const {
  sb += Format("{0}EventBlock\n", prefix);
  sb += Format("{0}  event:{1}\n", prefix, evt->DumpArgs(true));
  act_block->Dump(sb, std::string(prefix) + "  ");
}

TriggerBlock::TriggerBlock(Ref<TriggerBase> tbase) : info(std::move(tbase)) {
  const Optional<int32_t> kind = ParseKind(DescribeEnum(type), info->cmd);
  // An unknown name still makes a block, so the rows below it attach to this one and not to the
  // trigger before.
  type = kind ? static_cast<TriggerCommand>(*kind) : TriggerCommand::Invalid;
  id = info->GetArg("id").value_or("");
  if (type != TriggerCommand::Trigger) ScenarioControl::Log.LogError("错误的TriggerBlock, {0}", EnumName(type));
}

void TriggerBlock::Dump(std::string& sb, std::string_view prefix, const TriggerRunner* /*runner*/) const {
  sb += Format("{0}TriggerBlock, type:{1}, id:{2}", prefix, EnumName(type), id);
  if (type != TriggerCommand::Trigger) sb += ", unsupport!";
  sb += "\n";
  if (event_block) event_block->Dump(sb, std::string(prefix) + "  ");
}

Array<Ref<TriggerBlock>> TriggerCompiler::Build(const Array<Ref<TriggerBase>>& rows) {
  _tri_list.clear();
  _next_auto_id = 1;
  Ref<TriggerBlock> open;
  for (const Ref<TriggerBase>& row : rows) {
    const Optional<int32_t> cmd_type = TryParse<int32_t>(row->cmd_type);
    if (!cmd_type || *cmd_type == ToInt(CommandType::None) || row->cmd.empty()) continue;
    switch (static_cast<CommandType>(*cmd_type)) {
      case CommandType::Trigger:
        open = New<TriggerBlock>(row);
        // Only unnamed triggers use up a number: the ids "a", "", "b", "" become a, auto_1, b,
        // auto_2.
        if (open->id.empty()) open->id = Format("auto_{0}", _next_auto_id++);
        _tri_list.push_back(open);
        break;
      case CommandType::Event:
        if (!open) {
          Log::LogError("没有触发器块 {0}", row->ToString());
        } else if (!open->event_block) {
          open->event_block = New<EventBlock>(row);
        } else {
          // The extra event row is dropped, but actions below it still join the first event's
          // list.
          Log::LogError("每个trigger只支持一个event，cmd_type {0}", row->ToString());
        }
        break;
      case CommandType::Action:
        if (!open) {
          Log::LogError("没有触发器块 {0}", row->ToString());
        } else if (open->event_block) {
          open->event_block->act_block->cmd_list.push_back(row);
        } else {
          Log::LogError("没有event块，cmd_type {0}", *cmd_type);
        }
        break;
      default: break;
    }
  }
  return std::move(_tri_list);
}

}  // namespace dravik::scenario

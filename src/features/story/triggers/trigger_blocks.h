#pragma once

#include "features/story/triggers/trigger_base.h"

/// A trigger file compiled: each trigger row with its one event and the actions after it.
namespace dravik::scenario {

class TriggerRunner;

/// The actions of one trigger, in file order.
class ActionBlock : public Object {
 public:
  void Dump(std::string& sb, std::string_view prefix) const;

  Array<Ref<TriggerBase>> cmd_list;
};

/// The event that starts a trigger, and its actions.
class EventBlock : public Object {
 public:
  explicit EventBlock(Ref<TriggerBase> evt) : evt(std::move(evt)) {}
  /// `cmd_low` is in lower case.
  bool HasEvent(std::string_view cmd_low) const;
  void Dump(std::string& sb, std::string_view prefix) const;

  const Ref<TriggerBase> evt;
  const Ref<ActionBlock> act_block = New<ActionBlock>();
};

/// One trigger row and what follows it. Its id is its argument "id", or "auto_N" for the Nth unnamed trigger.
class TriggerBlock : public Object {
 public:
  explicit TriggerBlock(Ref<TriggerBase> tbase);
  void Dump(std::string& sb, std::string_view prefix, const TriggerRunner* runner = nullptr) const;

  const Ref<TriggerBase> info;
  Ref<EventBlock> event_block;  ///< Null until an event row arrives.
  TriggerCommand type = TriggerCommand::None;
  std::string id;
};

/// Turns a file's rows into trigger blocks. Faults of single rows are logged and skipped.
class TriggerCompiler {
 public:
  Array<Ref<TriggerBlock>> Build(const Array<Ref<TriggerBase>>& rows);

 private:
  Array<Ref<TriggerBlock>> _tri_list;
  int _next_auto_id = 1;
};

}  // namespace dravik::scenario

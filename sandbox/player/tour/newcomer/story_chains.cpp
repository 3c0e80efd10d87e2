/*
 * Listens to the story's trigger runners and sets what they ran against the full list of story
 * actions. The constructor adds one shared record to two events of `TriggerRunner`, and the
 * destructor takes it off again. Each action run is noted as the runner's latest, and the end of
 * its walk clears that note, so a note still there at the report marks a walk that has not ended.
 */
#include "sandbox/player/tour/newcomer/story_chains.h"

#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "core/scene/scene_model.h"
#include "data/entity/scene.h"
#include "features/story/triggers/trigger_runner.h"

namespace dravik::sandbox {
namespace {

using scenario::ActionCommand;
using scenario::TriggerBase;
using scenario::TriggerRunner;

/// The actions that no stage of the road has, each with the play test that runs it instead.
const std::map<ActionCommand, std::string_view> kOffTheRoad = {
    {ActionCommand::HideRole,
     "no battle of the road brings an assist hero; StoryInBattle.HideRoleHidesTheNamedHeroesCardsAndNoOther runs it"},
};

// Gives 0 while no scene is set, so that a cut can be told of even then.
int32_t SceneId() {
  const Ref<entity::SceneBase>& scene = PluginMM::scene->model->SceneBase;
  return scene ? scene->id : 0;
}

}  // namespace

struct StoryChains::Heard : Object {
  std::set<ActionCommand> ran;
  /// Each running trigger's last action, by its runner.
  std::map<const TriggerRunner*, std::string> reached;
  Array<std::string> cut_short;

  void ActionRun(const Ref<TriggerRunner>& runner, const Ref<TriggerBase>& action) {
    ran.insert(action->ActionCommand());
    reached[runner.get()] = action->DumpArgs(true);
  }
  void WalkEnded(const Ref<TriggerRunner>& runner, bool to_its_end) {
    if (!to_its_end) {
      // A walk that ended before its first action has no entry here, and is told as cut at its
      // start.
      const auto last = reached.find(runner.get());
      cut_short.push_back(Format("the trigger {0} of the scene {1}, at {2}", runner->Id(), SceneId(),
                                 last == reached.end() ? std::string("its start") : last->second));
    }
    // Erased only after the lookup above, and for full walks too: a stale entry would be reported
    // as still running.
    reached.erase(runner.get());
  }
};

StoryChains::StoryChains() : _heard(New<Heard>()) {
  TriggerRunner::ActionRunEvent.Add(_heard, &Heard::ActionRun);
  TriggerRunner::WalkEndEvent.Add(_heard, &Heard::WalkEnded);
}

StoryChains::~StoryChains() {
  TriggerRunner::ActionRunEvent.Remove(_heard, &Heard::ActionRun);
  TriggerRunner::WalkEndEvent.Remove(_heard, &Heard::WalkEnded);
}

void StoryChains::Report(std::ostream& out) const {
  Array<std::string> ran;
  Array<std::string> missed;
  int actions = 0;
  for (const EnumInfo::Member& member : DescribeEnum(ActionCommand()).Members()) {
    const auto action = static_cast<ActionCommand>(member.value);
    if (action == ActionCommand::None || action == ActionCommand::Invalid) continue;
    // Actions excused by the table count here too: with 10 actions, 8 run, 1 excused and 1 missed,
    // the line reads 8 of the 10, and only the missed one is a fault.
    ++actions;
    if (_heard->ran.contains(action)) {
      ran.push_back(std::string(member.name));
    } else if (const auto off = kOffTheRoad.find(action); off != kOffTheRoad.end()) {
      out << Format("story action not run on the road: {0}: {1}", member.name, off->second) << std::endl;
    } else {
      missed.push_back(std::string(member.name));
    }
  }
  out << Format("story actions run on the road, {0} of the {1}: {2}", ran.size(), actions, Join(ran, ", "))
      << std::endl;
  Array<std::string> faults;
  for (const std::string& cut : _heard->cut_short) faults.push_back("The story was cut short: " + cut);
  for (const auto& [runner, action] : _heard->reached) faults.push_back("The story was still running at " + action);
  if (!missed.empty()) faults.push_back("The road ran none of the story's actions " + Join(missed, ", "));
  // Thrown last, with all faults in one error, so the printed lines come out even when the road
  // fails.
  if (!faults.empty()) throw Error(Join(faults, "\n"));
}

}  // namespace dravik::sandbox

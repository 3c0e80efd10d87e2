/*
 * Turns a template's tree of commands into one flat timeline and hands it to listeners. Reading
 * writes `RunTime` and `SequenceID` into the components themselves, so reading the same template
 * again overwrites the earlier values, even for a list still in use.
 */
#include "battle/skill/skill_commands.h"

namespace dravik {

REGISTER_COMPONENT(SkillCommand_AttackPartical);
REGISTER_COMPONENT(SkillCommand_Audio);
REGISTER_COMPONENT(SkillCommand_BlackFade);
REGISTER_COMPONENT(SkillCommand_CameraAnim);
REGISTER_COMPONENT(SkillCommand_CameraFocus);
REGISTER_COMPONENT(SkillCommand_CutIn);
REGISTER_COMPONENT(SkillCommand_EmptyForEnd);
REGISTER_COMPONENT(SkillCommand_Group);
REGISTER_COMPONENT(SkillCommand_HightLight);
REGISTER_COMPONENT(SkillCommand_Hit);
REGISTER_COMPONENT(SkillCommand_SpecBuf);
REGISTER_COMPONENT(SkillCommand_SpecEffect);
REGISTER_COMPONENT(SkillCommand_SkelAnim);
REGISTER_COMPONENT(SkillCommand_UI_Anim);
REGISTER_COMPONENT(SkillCommand_WorldObjAnim);
REGISTER_COMPONENT(SkillConfigPreview);

namespace {

void AddChildNodeCmdToList(float group_begin_time, const SceneObject& root, SkillCommandList& list,
                           int32_t sequence_id) {
  for (const auto& child : root.Children()) {
    const auto command = child->GetComponent<SkillCommondBase>();
    if (!command) {
      // Only this node is reported; anything below it is not visited.
      HostLog::Error(Format("节点{0}没有技能指令", child->name));
    } else if (command->IsGroupCommond()) {
      // Starts add up through nested groups: a group at 1, one inside it at 0.5 and a command at
      // 0.2 give 1.7. The group itself is not listed.
      AddChildNodeCmdToList(group_begin_time + command->start_time, *child, list, sequence_id);
    } else {
      command->SequenceID = sequence_id;
      command->RunTime = group_begin_time + command->start_time;
      list.push_back(command);
    }
  }
}

void RemoveCutIn(SkillCommandList& list) {
  using Command = Weak<SkillCommondBase>;
  // The list is already sorted, so this finds the earliest cut-in.
  const auto cut_in = As<SkillCommand_CutIn>(list.Find([](const Command& c) { return As<SkillCommand_CutIn>(c); }));
  if (!cut_in) return;
  list.RemoveIf([](const Command& c) {
    return As<SkillCommand_CutIn>(c) || As<SkillCommand_HightLight>(c) || As<SkillCommand_BlackFade>(c);
  });
  for (const auto& command : list) {
    if (command->RunTime < cut_in->RunTime) continue;
    // With a cut-in at 1 lasting 3.5, a command at 5 moves to 1.5 and one at 2 stops at 1. Order
    // is kept, so no new sort is needed.
    command->RunTime = std::max(command->RunTime - cut_in->duration, cut_in->RunTime);
  }
}

}  // namespace

SkillCommandList SkillCommondUtils::GetSkillCommnadBase(const Weak<SceneObject>& parent, int32_t sequence_id,
                                                        bool show_cut_in) {
  SkillCommandList list;
  AddChildNodeCmdToList(0, *parent, list, sequence_id);
  // Commands of the same time run in the order they were written.
  list.Sort([](const auto& a, const auto& b) { return a->RunTime < b->RunTime; });
  if (!show_cut_in) RemoveCutIn(list);
  return list;
}

void SkillCommand_Group::RunCommond() {
  // The group is the root here, so its own start is not added and times count from its beginning.
  EventRunGroup.Invoke(SkillCommondUtils::GetSkillCommnadBase(sceneObject(), SequenceID, true), *this);
}

void SkillConfigPreview::PreviewSkill(int32_t sequence_id) {
  EventRunCmdList.Invoke(SkillCommondUtils::GetSkillCommnadBase(sceneObject(), sequence_id, true));
}

}  // namespace dravik

#pragma once

#include "features/guide/register_click_info.h"

namespace dravik::task_guide {

class ArrowClickGuide;
class GuideBase;
class GuideGroup;
enum class GuideId : int32_t;

/// What a pointer step points at and how, as a declaration writes it: `B("info/btn_go")`,
/// `C("content/titlebox/btn_edit").Dialog("taskguide_task5_01").Npc().Press(&Callback_5_1)`.
struct Click {
  Click Dialog(std::string key) const;
  /// The usual character, or another picture id.
  Click Npc(std::string res_id = "11308") const;
  Click DialogDir(int32_t dir) const;
  Click Press(PressAction action) const;
  Click Visible() const;

  GuideShowType showtype = GuideShowType::SHOWTYPE_B;
  std::string comp_id;
  DataFunc func = nullptr;
  std::string dialog_id;
  std::string res_id;
  int32_t dialog_dir = 0;
  PressAction press = nullptr;
  bool updatevisible = false;
};

Click B(std::string comp_id, DataFunc func = nullptr);
Click B(DataFunc func);
Click C(std::string comp_id);
Click D(std::string comp_id);
/// The item of the list at `list_path` that `func` names.
Click F(std::string list_path, DataFunc func);

/// Makes a step once its group stands, so that the group's id is set before its steps are made.
using StepMaker = std::function<Ref<GuideBase>()>;

/// A pointer step on the panel of that class. `options` are words: "h N" the dialog's height, "r" repeatable, "top",
/// "lock", "leave", "sel", "unsel", "anyscene", "i" ignore a cancel, "building N", "area N", "needs PATH" a control
/// that must show for the step to be valid.
StepMaker Arrow(std::string panel_id, Click click, std::string_view options = {}, bool (*condition)() = nullptr);
/// A town step that leads to building `building_base_id`, at `area_id` or the first open position.
StepMaker Town(int32_t building_base_id, int32_t area_id = 0, std::string langid = {}, bool hideeffect = false);

/// Declares one guide group. `flags` are the letters R (repeatable), S (kept locally), N (cancelled at every choice)
/// and I (a cancel does not complete it).
GuideGroup& Declare(GuideId id, int32_t trigger_task_id, std::string_view flags, bool (*condition)(),
                    std::initializer_list<StepMaker> steps);

}  // namespace dravik::task_guide

/*
 * Turns short declarations into guide groups and their steps. B, C, D and F start a Click, its
 * modifiers refine it, and Arrow or Town wraps the result in a StepMaker that builds nothing yet.
 * Declare then creates the group, sets its flags and runs the makers in order. A misspelt option
 * word therefore throws UsageError when Declare runs the maker, not when Arrow is called.
 */
#include "features/guide/guide_declare.h"

#include "features/guide/guide_group.h"
#include "features/guide/guide_id.h"
#include "features/guide/guide_steps.h"

namespace dravik::task_guide {

namespace {

/// Every town step of the declarations shows this character at this height.
constexpr std::string_view kTownNpc = "11308";
constexpr int32_t kTownHeight = 550;
constexpr int32_t kLeadToBuilding = 1;

Click Target(GuideShowType type, std::string comp_id, DataFunc func) {
  Click click;
  click.showtype = type;
  click.comp_id = std::move(comp_id);
  click.func = func;
  return click;
}

// Reads the words from left to right; "h", "building", "area" and "needs" also consume the word
// after them. For example, "h 300 r needs info/btn" sets height to 300, can_repeat to true and
// require_comp_id to "info/btn". As the split is on spaces, a path given to "needs" cannot contain
// one.
void ApplyOptions(ArrowClickGuide& step, std::string_view options) {
  const Array<std::string> words = Split(options, ' ', EmptyPieces::kDrop);
  for (int i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    const auto next = [&] {
      // Advances the loop's own index, so the argument is not read again as an option. A string
      // that ends in "h" throws here.
      if (++i >= words.size()) throw UsageError("a word after " + word);
      return words[i];
    };
    const auto number = [&] { return Value(next()).To<int32_t>(); };
    if (word == "h") step.height = number();
    else if (word == "building") step.building_base_id = number();
    else if (word == "area") step.area_id = number();
    else if (word == "r") step.can_repeat = true;
    else if (word == "top") step.needtopactive = true;
    else if (word == "lock") step.lockclick = true;
    else if (word == "leave") step.clickleave = true;
    else if (word == "sel") step.needselect = true;
    else if (word == "unsel") step.cancel_select = true;
    else if (word == "anyscene") step.ignorescene = true;
    else if (word == "i") step.ignorecancel = true;
    else if (word == "needs") step.require_comp_id = next();
    else throw UsageError("the step option " + word);
  }
}

// Hands on just the Click fields that its show type uses: D takes neither a function nor a press
// action, and C takes the press action but no data function.
void RegisterClick(ArrowClickGuide& step, const Click& c) {
  switch (c.showtype) {
    case GuideShowType::SHOWTYPE_B:
      // The B forms exclude each other, so the order decides: a data function wins over a press
      // action, and the visibility flag is passed on only when both are null.
      if (c.func) return step.RegisterClickB(c.comp_id, c.dialog_id, c.res_id, c.dialog_dir, c.func);
      if (c.press) return step.RegisterClickB(c.comp_id, c.dialog_id, c.res_id, c.dialog_dir, c.press);
      return step.RegisterClickB(c.comp_id, c.dialog_id, c.res_id, c.dialog_dir, c.updatevisible);
    case GuideShowType::SHOWTYPE_C: return step.RegisterClickC(c.comp_id, c.dialog_id, c.res_id, c.dialog_dir, c.press);
    case GuideShowType::SHOWTYPE_D: return step.RegisterClickD(c.comp_id, c.dialog_id, c.res_id, c.dialog_dir);
    case GuideShowType::SHOWTYPE_F:
      return step.RegisterItemB(c.comp_id, c.dialog_id, c.res_id, c.dialog_dir, c.func, {}, c.press);
    default: throw UsageError(Format("a declared click of show type {0}", EnumName(c.showtype)));
  }
}

}  // namespace

// Like the other modifiers, works on a copy and leaves the original Click as it was, so calls can
// be chained and one Click can serve as the base for several steps.
Click Click::Dialog(std::string key) const {
  Click click = *this;
  click.dialog_id = std::move(key);
  return click;
}
Click Click::Npc(std::string res_id) const {
  Click click = *this;
  click.res_id = std::move(res_id);
  return click;
}
Click Click::DialogDir(int32_t dir) const {
  Click click = *this;
  click.dialog_dir = dir;
  return click;
}
Click Click::Press(PressAction action) const {
  Click click = *this;
  click.press = action;
  return click;
}
Click Click::Visible() const {
  Click click = *this;
  click.updatevisible = true;
  return click;
}

Click B(std::string comp_id, DataFunc func) { return Target(GuideShowType::SHOWTYPE_B, std::move(comp_id), func); }
Click B(DataFunc func) { return Target(GuideShowType::SHOWTYPE_B, {}, func); }
Click C(std::string comp_id) { return Target(GuideShowType::SHOWTYPE_C, std::move(comp_id), nullptr); }
Click D(std::string comp_id) { return Target(GuideShowType::SHOWTYPE_D, std::move(comp_id), nullptr); }
Click F(std::string list_path, DataFunc func) { return Target(GuideShowType::SHOWTYPE_F, std::move(list_path), func); }

StepMaker Arrow(std::string panel_id, Click click, std::string_view options, bool (*condition)()) {
  // The options are copied into a string because the maker runs later, when the text behind the
  // string_view may be gone. Each call builds a fresh step from the captured values.
  return [panel_id = std::move(panel_id), click = std::move(click), options = std::string(options), condition] {
    const auto step = New<ArrowClickGuide>();
    step->panel_id = panel_id;
    ApplyOptions(*step, options);
    // Without a condition the step keeps whatever complete_func it was constructed with.
    if (condition) step->complete_func = condition;
    RegisterClick(*step, click);
    return Ref<GuideBase>(step);
  };
}

StepMaker Town(int32_t building_base_id, int32_t area_id, std::string langid, bool hideeffect) {
  return [=] {
    const auto step = New<MainCityClickGuide>();
    step->location_type = kLeadToBuilding;
    step->building_base_id = building_base_id;
    step->area_id = area_id;
    step->langid = langid;
    step->hideeffect = hideeffect;
    step->res_id = kTownNpc;
    step->height = kTownHeight;
    return Ref<GuideBase>(step);
  };
}

GuideGroup& Declare(GuideId id, int32_t trigger_task_id, std::string_view flags, bool (*condition)(),
                    std::initializer_list<StepMaker> steps) {
  const auto group = New<GuideGroup>();
  group->id = id;
  group->trigger_task_id = trigger_task_id;
  // Letters may come in any order, so "RS" and "S R" both set can_repeat and savelocal. A space or
  // '-' sets nothing, which lets "-" stand for no flags.
  for (const char flag : flags) {
    if (flag == 'R') group->can_repeat = true;
    else if (flag == 'S') group->savelocal = true;
    else if (flag == 'N') group->needcancel = true;
    else if (flag == 'I') group->ignorecancel = true;
    else if (flag != ' ' && flag != '-') throw UsageError(Format("the guide flag {0}", std::string(1, flag)));
  }
  if (condition) group->complete_func = condition;
  // The order of the list becomes the order in which the steps run.
  for (const StepMaker& make : steps) group->AddGuide(make());
  return *group;
}

}  // namespace dravik::task_guide

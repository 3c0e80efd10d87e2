// Each feature's slot in `PluginMM` is filled once the feature's control exists, so that no tap finds it empty.

#include "core/module/module.h"
#include "core/module/plugin_mm.h"
#include "core/task/task_runners.h"
#include "sandbox/player/tour/source_classes.h"
#include "tests/play/play.h"
#include "util/text/regex.h"

namespace dravik {
namespace {

constexpr std::string_view kSlotsHeader = "src/core/module/plugin_mm.h";

struct Slot {
  std::string name;
  std::string control;
};

/// As `plugin_mm.h` declares them: `inline Ref<ArenaControl> arena;`.
Array<Slot> DeclaredSlots() {
  static const Regex kSlot(R"(\binline\s+Ref<(\w+)>\s+(\w+)\s*;)");
  Array<Slot> slots;
  const std::string header = Files::ReadText(SourceFolder() / kSlotsHeader);
  for (const auto& match : kSlot.FindAll(header))
    slots.push_back({std::string(match.groups[2]), std::string(match.groups[1])});
  return slots;
}

// A slot may be empty: its control is only declared, for a feature that is not built yet. Once the class is defined,
// the slot must be filled.
using PluginSlots = PlayTest;

TEST_F(PluginSlots, EverySlotWhoseControlIsDefinedIsFilled) {
  Boot();
  WaitUntil("the modules", [] { return PluginMM::is_init_app; });
  std::set<std::string_view> made;
  for (const Ref<ModuleBase>& module : ModuleBase::ModuleList()) {
    if (module) made.insert(module->TypeName());
  }
  const Array<SourceClass> classes = SourceClasses("src");
  const Array<Slot> slots = DeclaredSlots();
  ASSERT_GT(slots.size(), 10U) << "the slots were not found in " << kSlotsHeader;

  Array<std::string> not_built;
  for (const Slot& slot : slots) {
    if (made.contains(slot.control)) continue;
    const int definition = classes.FindIndex([&](const SourceClass& each) { return each.name == slot.control; });
    if (definition < 0) {
      not_built.push_back(slot.name);
      continue;
    }
    ADD_FAILURE() << "PluginMM::" << slot.name << " is empty, though " << slot.control << " is defined in "
                  << classes[definition].file << ", so the first call through it throws. Include that header in "
                  << "src/core/module/plugin_mm.cpp (a class that only a .cpp defines moves to a header), and give "
                  << "the slot its FillSlot<" << slot.name << "> in kSlots there.";
  }
  std::cout << "The empty slots, whose features are not built yet: " << Join(not_built, ", ") << "\n";
}

// A module of the test's own, made before the game's, so that it is initialised first.
struct FailingModule : Model {
  void OnAppInit() override {
    ++inits;
    throw Error("a feature that cannot start");
  }
  int inits = 0;
};

TEST_F(PluginSlots, AModuleThatFailsToStartStopsNoOtherAndTheStartIsNotRepeated) {
  const auto failing = New<FailingModule>();
  {
    const ExpectedErrors errors;
    Boot();
    WaitUntil("the modules", [] { return PluginMM::is_init_app; });
    EXPECT_TRUE(errors.Has("a feature that cannot start"));
  }
  EXPECT_EQ(failing->inits, 1);
  EXPECT_TRUE(PluginMM::mainUI);
  const Ref<Task> again = GameTask::Run(PluginMM::FireOnAppInit());
  EXPECT_TRUE(again->IsDone());
  EXPECT_EQ(failing->inits, 1);
}
}  // namespace
}  // namespace dravik

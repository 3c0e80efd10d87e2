/*
 * Puts the sandbox server and the client into a known state for a play test, then finds the
 * guide's pointer on the screen and measures it. The helpers that seed state change the session's
 * subjects on the server, send the result or reconnect the client, and wait for the client to
 * catch up, so a caller can go on as soon as they return. The pointer helpers poll UIManager while
 * the game runs and hand back the panel that the geometry checks take. GuideReports reads the
 * requests recorded on the server, so it depends on RecordRequests having been called, as SetUp
 * does last.
 */
#include "tests/play/guide/guide_states.h"

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/entity/activities/task.h"
#include "data/entity/tollgate.h"
#include "features/guide/guide_base.h"
#include "features/guide/guide_manager.h"
#include "features/guide/guide_messages.h"
#include "features/guide/panels/guide_arrow_panel.h"
#include "features/task/task_guide_control.h"
#include "features/task/task_messages.h"
#include "features/task/title/task_control.h"
#include "net/records/character.h"
#include "platform/host/screen.h"
#include "platform/render/renderers/sprite_renderer.h"
#include "sandbox/server/campaign/campaign.h"
#include "sandbox/server/campaign/story.h"
#include "sandbox/server/game/accounts/account.h"
#include "sandbox/server/game/tables/sample_tables.h"
#include "sandbox/server/tasks.h"
#include "startup/loader/base_loader_control.h"
#include "tests/play/shapes.h"
#include "ui/framework/rect_ext.h"
#include "ui/widgets/controls/button.h"

namespace dravik {
namespace {

/// The opening's stage and the first island's boss, whose stories are told at their ends.
constexpr int32_t kOpeningStage = 101010;
constexpr int32_t kFirstIslandsBoss = 101050;

}  // namespace

void GuidesAtHome::SetUp() {
  TakeThePicturesShape();
  ReachHome();
  // Recording starts after this wait, so a report sent while home's own guides still play is not
  // counted by GuideReports.
  WaitUntil("the guides done", [] { return PluginMM::task_guide->model->IsGuideComplete(160); });
  sandbox.game.RecordRequests();
}

struct GuideWindowsShown::Watch : Object {
  void OnShow(const Ref<MyPanel2>& panel) {
    // Counts showings, not distinct panels: one panel that starts to show twice adds two.
    if (As<task_guide::GuideArrowPanel>(panel) || As<task_guide::GuideTipPanel>(panel)) ++shown;
  }
  int shown = 0;
};

GuideWindowsShown::GuideWindowsShown() : _watch(New<Watch>()) {
  MyPanel2::OnStartShowEvent.Add(_watch.get(), &Watch::OnShow);
}
// Remove names the same object and method as Add did. It runs while _watch is still held, since
// members are destroyed after the destructor's body.
GuideWindowsShown::~GuideWindowsShown() { MyPanel2::OnStartShowEvent.Remove(_watch.get(), &Watch::OnShow); }
int GuideWindowsShown::count() const { return _watch->shown; }

void OpenTitleTask(sandbox::ClientDriver& driver, int32_t id) {
  driver.sandbox.game.ForEachSession([&](sandbox::Session& session) {
    sandbox::Titles& titles = sandbox::SubjectOf<sandbox::Titles>(session);
    // The list is replaced, not extended, so no earlier task can stay ahead of this one as the
    // current task.
    titles.tasks = Array{Make<PackTask::Task>([&](auto& r) {
      r.id = id;
      r.value = 0;
      r.target = 1;
      r.status = 0;
    })};
    session.Send(Make<PackTask::M2C_PEERAGE_INFO>([&](auto& r) {
      r.peerage_id = titles.peerage_id;
      r.tasks = titles.tasks.Copy();
    }));
  });
  sandbox::ClientDriver::WaitUntil("the task open", [&] {
    // There may be no current task until the message has been handled, hence the null check before
    // the id is read.
    const Ref<ChTask> task = PluginMM::task->model->GetCurTask();
    return task && task->base_info->id == id;
  });
}

void ReachNewcomerHome(sandbox::ClientDriver& driver, int32_t passed, int32_t last_task,
                       const std::function<void(sandbox::Session&)>& also) {
  driver.sandbox.newcomer = true;
  driver.Boot();
  sandbox::ClientDriver::WaitUntil("the opening's battle", [&] {
    // Stays false while there is no session yet, so the wait also covers the time before the
    // client has connected.
    bool under_way = false;
    driver.sandbox.game.ForEachSession([&](sandbox::Session& session) {
      under_way = sandbox::SubjectOf<sandbox::Campaign>(session).tollgate_id != 0;
    });
    return under_way;
  });
  driver.sandbox.game.ForEachSession([&](sandbox::Session& session) {
    sandbox::Campaign& campaign = sandbox::SubjectOf<sandbox::Campaign>(session);
    sandbox::EndStageBattle(campaign);
    // The passed stage is kept twice, in the campaign and in the account's character, and both
    // must agree.
    campaign.pass_tollgate_id = passed;
    sandbox::Account& account = sandbox::AccountOf(session);
    account.character->max_tollgate_id = passed;
    sandbox::AccountChange change(session, account);
    // The row is dereferenced unchecked, so `passed` must be the id of a stage in the sample
    // TollgateBase table. The same holds below for the task ids and TaskBase.
    change.AddItems(sandbox::FindSampleRow<entity::TollgateBase>("TollgateBase", [&](const auto& stage) {
      return stage->id == passed;
    })->first_reward_equips_list);
    for (const Ref<PackTask::Task>& task : *sandbox::SubjectOf<sandbox::Titles>(session).tasks) {
      // Tasks are picked by id, not by position: with last_task 3, tasks 1 to 3 are claimed and 4
      // stays as it was, whatever their order.
      if (task->id > last_task) continue;
      change.AddItems(sandbox::FindSampleRow<entity::TaskBase>("TaskBase", [&](const auto& row) {
        return row->id == task->id;
      })->rewards);
      task->value = task->target;
      task->status = TaskModel::TASK_OVER_STATUS;
    }
    // Sent once, after the stage's and the tasks' rewards have been gathered into the same change.
    change.Send();
    Array<int32_t> told{kOpeningStage};
    // Relies on stage ids growing with progress: 101040 leaves just the opening's story told,
    // 101050 and above add the boss's.
    if (passed >= kFirstIslandsBoss) told.push_back(kFirstIslandsBoss);
    sandbox::SubjectOf<sandbox::PlayedStories>(session).plots = told;
    // Runs last, so what the test sets here overrides the seeding above. The default argument is
    // an empty function, which is skipped.
    if (also) also(session);
  });
  BaseMM::base_loader->Restart(RestartType::Reconnect, false);
  driver.ReachHome();
}

void ForgetGuides(sandbox::ClientDriver& driver, std::initializer_list<int32_t> ids) {
  driver.sandbox.game.ForEachSession([&](sandbox::Session& session) {
    const auto& guides = sandbox::SubjectOf<sandbox::CompletedGuides>(session).guides;
    for (const int32_t id : ids) guides->Remove(id);
    sandbox::SendCompletedGuides(session);
  });
  // Holds once none of the ids is complete in the client's model; an empty list of ids passes at
  // once.
  sandbox::ClientDriver::WaitUntil("the list without them", [&] {
    for (const int32_t id : ids) {
      if (PluginMM::task_guide->model->IsGuideComplete(id)) return false;
    }
    return true;
  });
}

Ref<task_guide::GuideArrowPanel> WaitForPointer(std::string_view what) {
  Ref<task_guide::GuideArrowPanel> pointer;
  sandbox::ClientDriver::WaitUntil(Format("the pointer of {0}", what), [&] {
    pointer = UIManager::FindPanel<task_guide::GuideArrowPanel>();
    // A panel can be visible before it has a target, so all three are checked. Whose guide it
    // belongs to is not.
    return pointer && pointer->Visible() && pointer->target();
  });
  return pointer;
}

Ref<task_guide::GuideArrowPanel> ExpectPointer(int32_t guide, std::string_view control) {
  Ref<task_guide::GuideArrowPanel> pointer;
  const bool pointed = sandbox::ClientDriver::RunUntil([&] {
    pointer = UIManager::FindPanel<task_guide::GuideArrowPanel>();
    return pointer && pointer->Visible() && pointer->target() && pointer->target()->name == control;
  }, 60);
  // Throwing ends the test here, where a mere failed expectation would hand the caller a pointer
  // that may be null.
  if (!pointed) {
    // Why the guide is not chosen, and what plays instead.
    const task_guide::GuideBase* wanted = task_guide::GuideManager::FindGuide(guide);
    const task_guide::GuideBase* instead = task_guide::GuideBase::current();
    throw Error(Format("No pointer of guide {0} on {1}: its last check said \"{2}\"; playing: {3}; pointing at: {4}",
                       guide, control, wanted ? wanted->last_check_error() : "not declared",
                       instead ? instead->GetNameDesc() : "none",
                       pointer && pointer->target() ? pointer->target()->name : "nothing"));
  }
  // The wait matched the control's name alone, and another guide may point at a control of that
  // name, so the playing guide is checked as well. A mismatch fails the test but still returns the
  // pointer.
  const task_guide::GuideBase* playing = task_guide::GuideBase::current();
  EXPECT_TRUE(playing && ToInt(playing->id) == guide) << (playing ? playing->GetNameDesc() : "no guide plays");
  return pointer;
}

Ref<task_guide::GuideArrowPanel> ExpectPointerOf(int32_t guide) {
  Ref<task_guide::GuideArrowPanel> pointer;
  const bool pointed = sandbox::ClientDriver::RunUntil([&] {
    pointer = UIManager::FindPanel<task_guide::GuideArrowPanel>();
    // The guide is read from the panel itself, so no control name is needed to tell it from
    // another guide's pointer.
    return pointer && pointer->Visible() && pointer->target() && ToInt(pointer->guideid) == guide;
  }, 60);
  if (!pointed) {
    const task_guide::GuideBase* wanted = task_guide::GuideManager::FindGuide(guide);
    const task_guide::GuideBase* instead = task_guide::GuideBase::current();
    throw Error(Format("No pointer of guide {0}: its last check said \"{1}\"; playing: {2}", guide,
                       wanted ? wanted->last_check_error() : "not declared",
                       instead ? instead->GetNameDesc() : "none"));
  }
  return pointer;
}

int GuideReports(sandbox::ClientDriver& driver, int32_t guide) {
  int reports = 0;
  for (const auto& report : driver.sandbox.game.Requests<PackGuides::C2M_GUIDES_RSYNC_GUIDE>()) {
    // Repeated reports add up, so a guide reported twice gives 2 and one never reported gives 0.
    reports += report->id == guide ? 1 : 0;
  }
  return reports;
}

void ExpectArrowOnItsControl(const Ref<task_guide::GuideArrowPanel>& shown) {
  // The name is kept because the panel passed in may be replaced during the loop; each step looks
  // up the current one by it.
  const std::string name = shown->target()->name;
  int arrows = 0;
  for (int step = 0; step < 10; ++step) {
    sandbox::ClientDriver::RunFor(0.1);
    // A guide that every choice starts again shows its pointer anew.
    Ref<task_guide::GuideArrowPanel> pointer;
    const bool standing = sandbox::ClientDriver::RunUntil([&] {
      pointer = UIManager::FindPanel<task_guide::GuideArrowPanel>();
      return pointer && pointer->Visible() && pointer->target() && pointer->target()->name == name;
    }, 5);
    ASSERT_TRUE(standing) << "the pointer at " << name;
    const Transform& root = *pointer->sceneObject()->transform();
    const Rect screen = pointer->sceneObject()->rectTransform()->LocalRect();
    const Bounds control = rect_ext::CalculateRelativeRectTransformBounds(root, *pointer->target()->rectTransform());
    for (const Weak<SpriteRenderer>& arrow : pointer->FindChild("effect")->GetComponentsInChildren<SpriteRenderer>()) {
      ++arrows;
      // Arrow, control and screen are all brought into the panel root's space, as their edges can
      // be compared only there.
      const Bounds drawn = arrow->WorldBounds().Transformed(root.WorldToLocal());
      // Its tip is the end nearer the control's middle.
      const float tip = drawn.center.y > control.center.y ? drawn.min().y : drawn.max().y;
      EXPECT_GE(tip, control.min().y) << name << " at step " << step;
      EXPECT_LE(tip, control.max().y) << name << " at step " << step;
      // Across, the arrow's middle is compared, not its edges, so an arrow wider than its control
      // can pass.
      EXPECT_GE(drawn.center.x, control.min().x) << name;
      EXPECT_LE(drawn.center.x, control.max().x) << name;
      EXPECT_GE(drawn.min().y, screen.yMin()) << name << " at step " << step;
      EXPECT_LE(drawn.max().y, screen.yMax()) << name << " at step " << step;
    }
  }
  // Without any arrow the inner loop would check nothing and pass. The count runs over all steps,
  // so one arrow gives 10.
  EXPECT_GT(arrows, 0) << name;
}

void ExpectDialogClearOfItsNeighbours(const Ref<task_guide::GuideArrowPanel>& pointer, int levels) {
  sandbox::ClientDriver::RunFor(0.5);  // The dialog has found its place.
  const Weak<SceneObject> dialog = pointer->FindChild("dialog1");
  // A hidden dialog fails here and leaves the function, as there would be no place to measure.
  ASSERT_TRUE(dialog->IsActiveInHierarchy());
  Weak<SceneObject> group = pointer->target();
  // Each level climbs one parent, so `levels` must reach the node that holds the neighbours
  // without going past the top of the tree.
  for (int level = 0; level < levels; ++level) group = group->Parent();
  const Transform& root = *pointer->sceneObject()->transform();
  const Bounds own = rect_ext::CalculateRelativeRectTransformBounds(root, *dialog->rectTransform());
  int neighbours = 0;
  for (const Weak<Button>& button : group->GetComponentsInChildren<Button>()) {
    if (button->sceneObject() == pointer->target()) continue;
    ++neighbours;
    const Bounds box = rect_ext::CalculateRelativeRectTransformBounds(root, *button->sceneObject()->rectTransform());
    // Two boxes overlap when they do so on both axes. The comparisons are strict, so a dialog
    // ending at x 100 does not cover a button starting at 100.
    const bool covered = own.min().x < box.max().x && box.min().x < own.max().x && own.min().y < box.max().y &&
                         box.min().y < own.max().y;
    EXPECT_FALSE(covered) << button->sceneObject()->name << " beside " << pointer->target()->name;
  }
  // Fails when the group holds no other button, for instance when `levels` is too small, since the
  // loop would then have compared nothing.
  EXPECT_GT(neighbours, 0) << pointer->target()->name;
}

void TapBeside() {
  // The cast comes before the division, so an odd width keeps its half: 541 gives 270.5.
  sandbox::ClientDriver::Click({static_cast<float>(Screen::Width()) / 2, static_cast<float>(Screen::Height()) / 2});
}

void WaitForPointerGone(const Ref<task_guide::GuideArrowPanel>& pointer) {
  // Asks the given panel rather than UIManager, so a different pointer panel opened meanwhile does
  // not prolong the wait.
  sandbox::ClientDriver::WaitUntil("the pointer gone", [&] { return !pointer->IsShow(); });
}

}  // namespace dravik

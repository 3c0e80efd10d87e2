// The tutorial's lists: the stages whose stories have played, kept whole as the client sends them, and the guides
// done, to which each report adds; and the rune that a story gives, which its film task then counts.

#include "sandbox/server/campaign/story.h"

#include "data/entity/activities/task.h"
#include "data/entity/equip.h"
#include "features/guide/guide_messages.h"
#include "features/task/task_messages.h"
#include "features/task/title/task_control.h"
#include "sandbox/server/game/accounts/account.h"
#include "sandbox/server/game/handler.h"
#include "sandbox/server/game/tables/sample_tables.h"
#include "sandbox/server/heroes/runes.h"
#include "sandbox/server/tasks.h"

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_SANDBOX_STORY_RECORDS);

namespace dravik::sandbox {

using namespace PackGuides;
using PackTask::C2M_TASK_CLIENT_FINISH;

namespace {

/// A film watched: the story's rune is its parameter.
constexpr int32_t kTaskFilm = 111;

Repeated<int32_t> SeedList(Session& session, std::string_view name) {
  Repeated<int32_t> ids = Repeated<int32_t>::Make();
  const Value& list = AccountSeed(session)->Get(name);
  if (list.IsList()) {
    for (const Value& id : list.AsList()) ids->push_back(id.To<int32_t>());
  }
  return ids;
}

/// The open title tasks of a film move to done.
void CountFilm(Session& session) {
  for (const Ref<PackTask::Task>& task : SubjectOf<Titles>(session).tasks) {
    const auto row =
        FindSampleRow<entity::TaskBase>("TaskBase", [&](const auto& base) { return base->id == task->id; });
    if (!row || row->task_type != kTaskFilm || task->status != TaskModel::TASK_NOT_DO_STATUS) continue;
    task->value = *task->target;
    task->status = TaskModel::TASK_DONE_STATUS;
    session.Send(Make<PackTask::M2C_PEERAGE_TASK_UPDATE>([&](auto& r) { r.task = task; }));
  }
}

}  // namespace

void PlayedStories::Seed(Session& session, PlayedStories& played) { played.plots = SeedList(session, "plots"); }

void CompletedGuides::Seed(Session& session, CompletedGuides& completed) {
  completed.guides = SeedList(session, "guides");
}

void SendPlayedStories(Session& session) {
  session.Send(Make<M2C_CLIENT_DATA_SET>([&](auto& r) { r.plots = SubjectOf<PlayedStories>(session).plots; }));
}

void SendCompletedGuides(Session& session) {
  session.Send(Make<M2C_GUIDES_INFO>([&](auto& r) { r.guides = SubjectOf<CompletedGuides>(session).guides; }));
}

HANDLE(C2M_CLIENT_DATA_SET) {
  SubjectOf<PlayedStories>(session).plots = request->plots ? request->plots : Repeated<int32_t>::Make();
}

HANDLE(C2M_GUIDES_RSYNC_GUIDE) {
  Repeated<int32_t>& guides = SubjectOf<CompletedGuides>(session).guides;
  if (!guides->Contains(request->id)) guides->push_back(request->id);
}

HANDLE_STEP(C2M_TASK_CLIENT_FINISH, StoryRune) {
  if (request->task_type != kTaskFilm) return;
  const int32_t rune_id = request->param1;
  const auto row = FindSampleRow<entity::RuneBase>("RuneBase", [&](const auto& rune) { return rune->id == rune_id; });
  if (!row || row->task_type != kTaskFilm)
    return Refuse(session, Format("the story rune {0}, which no story gives", rune_id));
  GiveRune(session, rune_id);
  CountFilm(session);
}

[[maybe_unused]] static const bool kClientFinishOrder =
    Handlers::Order(C2S::C2M_TASK_CLIENT_FINISH, {"Titles", "StoryRune"});

}  // namespace dravik::sandbox

// The developer console's commands, of which the sandbox stands in for a few: money, a hero, the campaign's progress,
// the guides done and a title task. Only a server that grants the console takes them.

#include "data/entity/hero.h"
#include "features/hero/hero_messages.h"
#include "features/task/task_messages.h"
#include "features/task/title/task_control.h"
#include "net/records/character.h"
#include "net/records/sys_info.h"
#include "sandbox/server/campaign/campaign.h"
#include "sandbox/server/campaign/story.h"
#include "sandbox/server/game/accounts/account.h"
#include "sandbox/server/game/handler.h"
#include "sandbox/server/game/tables/sample_tables.h"
#include "sandbox/server/heroes/roster.h"
#include "sandbox/server/tasks.h"

namespace dravik::sandbox {

using namespace PackSysInfo;

namespace {

using Words = Array<std::string>;
/// Whether the command was carried out.
using Command = std::function<bool(Session&, const Words&)>;

constexpr std::string_view kTyped = "./";
/// The amounts that "ch_attrib" changes.
constexpr std::array kAmounts{"gold", "silver", "iron", "honor"};

// Gives nothing both when the word is missing and when it does not parse as a number, so a command
// needs one check for both. Word 0 is the command's name; arguments start at 1.
Optional<int32_t> NumberAt(const Words& words, int index) {
  return index < words.size() ? TryParse<int32_t>(words[index]) : std::nullopt;
}

// Needs exactly three words, as in "ch_attrib gold 500". The kind of money is checked against
// `kAmounts` here, before an `AccountChange` is opened.
bool ChangeAmount(Session& session, const Words& words) {
  const Optional<int32_t> amount = NumberAt(words, 2);
  if (words.size() != 3 || !amount || std::ranges::find(kAmounts, words[1]) == kAmounts.end()) return false;
  AccountChange change(session, AccountOf(session));
  if (!change.AddMoney(words[1], *amount)) return false;
  change.Send();
  return true;
}

// The id must have a row in HeroBase before anything is given, so an unknown id leaves the account
// untouched.
bool AddHero(Session& session, const Words& words) {
  const Optional<int32_t> hero_id = NumberAt(words, 1);
  if (!hero_id) return false;
  const auto base = FindSampleRow<entity::HeroBase>("HeroBase", [&](const auto& r) { return r->id == *hero_id; });
  if (!base) return false;
  AccountChange change(session, AccountOf(session));
  Array<Ref<PackHero::HeroDetail>> joined;
  GiveHero(AccountOf(session), change, *hero_id, joined);
  change.Send();
  SendJoined(session, joined);
  // `SendJoined` returns at once on an empty list, so the heads are asked for here by the id
  // itself, whether or not `GiveHero` put anyone in `joined`.
  SendHeadsOf(session, {*hero_id});
  return true;
}

// The number replaces the stored stage outright, so the progress can go back as well as forward.
bool SetProgress(Session& session, const Words& words) {
  const Optional<int32_t> stage = NumberAt(words, 1);
  if (!stage) return false;
  SubjectOf<Campaign>(session).pass_tollgate_id = *stage;
  SendCampaignProgress(session);
  return true;
}

bool ForgetGuides(Session& session, const Words& /*words*/) {
  SubjectOf<CompletedGuides>(session).guides = Repeated<int32_t>::Make();
  SendCompletedGuides(session);
  return true;
}

// The task is changed in place and the same object is sent, so the stored task and the client's
// agree. The value is raised to the target together with the status, which keeps the two
// consistent.
bool FinishTask(Session& session, const Words& words) {
  const Optional<int32_t> id = NumberAt(words, 1);
  if (!id) return false;
  const Ref<PackTask::Task> task = SubjectOf<Titles>(session).tasks->Find([&](const auto& t) { return t->id == *id; });
  if (!task) return false;
  task->value = *task->target;
  task->status = TaskModel::TASK_DONE_STATUS;
  session.Send(Make<PackTask::M2C_PEERAGE_TASK_UPDATE>([&](auto& r) { r.task = task; }));
  return true;
}

// Built on the first call and kept from then on. The transparent `std::less<>` lets a
// `string_view` be looked up without making a string of it.
const std::map<std::string, Command, std::less<>>& Commands() {
  static const std::map<std::string, Command, std::less<>> commands{
      {"ch_attrib", ChangeAmount}, {"hero_add", AddHero},       {"tollgate_set", SetProgress},
      {"guide_del", ForgetGuides}, {"task_finish", FinishTask},
  };
  return commands;
}

}  // namespace

HANDLE(C2B_COMMON_GM) {
  if (!session.Settings().GrantsConsole())
    return Refuse(session, Format("the GM command \"{0}\" of a player without the right", *request->content));
  const Words words = Split(*request->content, ' ');
  // Typed in the console with "./" before it, or without, as the log window's filter passes it on.
  std::string_view name = words[0];
  // Only the view is shortened: "./guide_del" is looked up as "guide_del", while `words` keeps its
  // first word as typed.
  if (name.starts_with(kTyped)) name.remove_prefix(kTyped.size());
  const auto command = Commands().find(name);
  // The test for the end comes first, so that `second` is not read when no command has that name.
  const bool done = command != Commands().end() && command->second(session, words);
  session.Send(Make<M2C_COMMON_GM>([&](auto& r) {
    r.content = command == Commands().end() ? "unknown command"
                : done                      ? Format("done: {0}", *request->content)
                                            : Format("failed: {0}", *request->content);
    r.is_ok = done;
  }));
}

}  // namespace dravik::sandbox

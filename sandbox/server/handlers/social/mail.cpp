// The mailbox: each account's reward mails and notices, made at first use. The mails hold a welcome with items, an
// experience mail for the role, a first day's chest already claimed and one of texts only; the notices a pinned one
// until tomorrow, one with the notice look, items and a questionnaire link, and one of per-language texts with a web
// link. A claim credits the items (the role's experience as `exp`), a deletion drops what no longer waits. The other
// rewards (sort 3) are the modes' own, given by `MailModeReward` and claimed once from the modes' windows. The login
// announces the sample's reward additions.

#include "data/entity/activities/activity.h"
#include "net/records/character.h"
#include "net/records/reward.h"
#include "sandbox/server/game/accounts/account.h"
#include "sandbox/server/game/handler.h"
#include "sandbox/server/game/tables/sample_tables.h"
#include "sandbox/server/modes/mode_reward.h"

namespace dravik::sandbox {

using namespace PackReward;

namespace {

constexpr uint32_t kMails = 1;
constexpr uint32_t kNotices = 2;
constexpr uint32_t kOthers = 3;
constexpr int32_t kRoleExperience = 21010110;
/// An addition that the main screen's top-right bar announces, and how long it runs.
constexpr int32_t kAnnounced = 1;
constexpr uint32_t kAdditionDays = 3;

struct Mailbox : IPBData {
  RECORD(Mailbox);
  FIELD(1, Repeated<Reward>, mails);
  FIELD(2, Repeated<RewardNotice>, notices);
  /// The modes' rewards that wait for their claim, in the order given.
  FIELD(3, Repeated<Reward>, others);
  FIELD(4, Required<uint32_t>, next_other_id);

  static void Seed(Session& session, Mailbox& box);
};

uint32_t Now() { return static_cast<uint32_t>(ServerTimeSec()); }

Ref<RewardContent> Items(std::initializer_list<std::pair<uint32_t, uint32_t>> items) {
  return Make<RewardContent>([&](auto& c) {
    c.equips = Array<Ref<RewardEquipItem>>();
    for (const auto& [equip_id, num] : items) {
      c.equips->push_back(Make<RewardEquipItem>([&](auto& e) {
        e.equip_id = equip_id;
        e.num = num;
      }));
    }
  });
}

Ref<Reward> MailOf(uint32_t id, uint32_t title_id, Ref<RewardContent> incomes, uint32_t status, uint32_t age) {
  return Make<Reward>([&](auto& r) {
    r.sort_id = kMails;
    r.id = id;
    r.title_id = title_id;
    r.intro_id = title_id + 1;
    r.incomes = std::move(incomes);
    r.module_id = 0U;
    r.status = status;
    r.timestamp = Now() - age;
    r.expire = Now() + 30 * kDay;
  });
}

Ref<RewardNotice> NoticeOf(uint32_t id, std::string title, std::string intro, uint32_t age) {
  return Make<RewardNotice>([&](auto& n) {
    n.sort_id = kNotices;
    n.id = id;
    n.title = std::move(title);
    n.intro = std::move(intro);
    n.timestamp = Now() - age;
    n.expire = Now() + 30 * kDay;
    n.status = 0U;
  });
}

void Mailbox::Seed(Session& session, Mailbox& box) {
  box.mails = Repeated<Reward>::Make();
  box.notices = Repeated<RewardNotice>::Make();
  box.others = Repeated<Reward>::Make();
  box.next_other_id = 1U;
  const std::string& nick = AccountOf(session).character ? AccountOf(session).character->nick.value_or("") : "";
  const auto welcome = MailOf(1, 7101, Items({{21010114, 2}, {21010107, 5}}), 0, 3600);
  welcome->incomes->var1 = nick;
  box.mails->push_back(welcome);
  box.mails->push_back(MailOf(2, 7103, Items({{kRoleExperience, 150}}), 0, 1800));
  // A mail of its own, so that it is never taken for the welcome once that is claimed and sorted after it.
  const auto claimed = MailOf(3, 7107, Items({{21010301, 1}}), 1, 2 * kDay);
  claimed->incomes->var1 = nick;
  box.mails->push_back(claimed);
  const auto season = MailOf(4, 7105, Make<RewardContent>([](auto& c) {
    c.var1 = "3";
    c.var2 = "12";
    c.var3 = "1450";
    c.var4 = "sent with the season's close";
  }),
                             0, kDay);
  box.mails->push_back(season);

  const auto pinned = NoticeOf(101, "Welcome to the new season",
                               "The new season has begun: new stages, new heroes and a week of double rewards.", kDay);
  pinned->background_id = 1U;
  pinned->topping_time = Now() + kDay;
  box.notices->push_back(pinned);
  const auto survey = NoticeOf(102, "Tell us what you think",
                               "Answer our short questionnaire and keep these items as our thanks. "
                               "<link id=question&id=spring_survey>Open the questionnaire</link>",
                               2 * 3600);
  survey->background_id = 2U;
  survey->topping_time = Now() + kDay;  // The look, and its exemption from claims, last as long as the pin.
  survey->incomes = Items({{21010107, 2}});
  box.notices->push_back(survey);
  const auto news = NoticeOf(
      103, R"({"default":"en","en":"Patch notes"})",
      R"({"default":"en","en":"Read the whole list of changes <link id=show_web&https://dravik.invalid/notes>on our site</link>."})",
      5 * 3600);
  news->is_json = 1U;
  box.notices->push_back(news);
}

void SendSort(Session& session, uint32_t sort_id) {
  const Mailbox& box = SubjectOf<Mailbox>(session);
  session.Send(Make<M2C_REWARD_GET>([&](auto& r) {
    r.sort_id = sort_id;
    if (sort_id == kMails) r.reward = box.mails;
    else r.notice = box.notices;
  }));
}

bool HasItems(const Ref<RewardContent>& incomes) { return incomes && incomes->equips && !incomes->equips->empty(); }
bool Waits(const Reward& mail) { return mail.status == 0 && HasItems(mail.incomes); }
/// A notice with the look 2 shows its items and holds no claim.
bool Waits(const RewardNotice& notice) {
  return notice.status == 0 && HasItems(notice.incomes) && notice.background_id.value_or(0) != 2;
}

/// Credits the items; the role's experience goes to `exp`.
void Credit(AccountChange& change, const RewardContent& incomes, IntHash<int32_t>* totals = nullptr) {
  for (const auto& item : *incomes.equips) {
    if (item->equip_id == kRoleExperience) change.AddMoney("exp", item->num);
    else change.AddItem(static_cast<int32_t>(item->equip_id), item->num);
    if (totals) (*totals)->GetOrAdd(static_cast<int32_t>(item->equip_id)) += static_cast<int32_t>(item->num);
  }
}

/// The sample's reward additions, each announced from the first login for three days: the sandbox's stand-in for the
/// server's calendar of events.
struct Additions : IPBData {
  RECORD(Additions);
  FIELD(1, Required<uint32_t>, start);  ///< The first login's server seconds.

  static void Seed(Session& /*session*/, Additions& additions) { additions.start = Now(); }
};

Ref<M2C_AWARD_ADDITION> AdditionsOf(Session& session) {
  const Additions& additions = SubjectOf<Additions>(session);
  return Make<M2C_AWARD_ADDITION>([&](auto& r) {
    r.award_addition_list = Array<Ref<AwardAdditionList>>();
    for (const auto& row : SampleRows<entity::AwardAddition>("AwardAddition")) {
      r.award_addition_list->push_back(Make<AwardAdditionList>([&](auto& a) {
        a.type = kAnnounced;
        a.start_time = static_cast<int32_t>(additions.start);
        a.end_time = static_cast<int32_t>(additions.start + kAdditionDays * kDay);
        a.active_id = row->id;
      }));
    }
  });
}

}  // namespace

LOGIN_STEP(Mail) {
  session.Send(Make<B2C_REWARD_OTHER_NOTICE>([](auto& r) { r.sort_id = kOthers; }));
  session.Send(AdditionsOf(session));
}

HANDLE(C2M_REWARD_GET) { SendSort(session, request->sort_id == kMails ? kMails : kNotices); }

HANDLE(C2M_REWARD_FETCH) {
  Mailbox& box = SubjectOf<Mailbox>(session);
  AccountChange change(session, AccountOf(session));
  bool found = false;
  const auto claim = [&](auto& entry) {
    if (entry->id != request->id || !Waits(*entry)) return;
    Credit(change, *entry->incomes);
    entry->status = 1U;
    found = true;
  };
  if (request->sort_id == kMails)
    for (auto& mail : box.mails) claim(mail);
  else
    for (auto& notice : box.notices) claim(notice);
  if (!found) return SendSort(session, request->sort_id == kMails ? kMails : kNotices);
  change.Send();
  session.Send(Echo<M2C_REWARD_FETCH_OK>(request));
}

/// Id 0 deletes every entry of the sort without items waiting; a single one is deleted unless its items wait.
HANDLE(C2M_REWARD_KEY_DEL) {
  Mailbox& box = SubjectOf<Mailbox>(session);
  const auto gone = [&](const auto& entry) { return (request->id == 0 || entry->id == request->id) && !Waits(*entry); };
  if (request->sort_id == kMails) box.mails->RemoveIf(gone);
  else box.notices->RemoveIf(gone);
  session.Send(Make<M2C_REWARD_KEY_DEL>([&](auto& r) { r.sort_id = request->sort_id; }));
  SendSort(session, request->sort_id == kMails ? kMails : kNotices);
}

/// Sort 0 claims every mail and notice that waits.
HANDLE(C2M_REWARD_KEY_AWARD) {
  Mailbox& box = SubjectOf<Mailbox>(session);
  AccountChange change(session, AccountOf(session));
  IntHash<int32_t> totals = IntHash<int32_t>::Make();
  const auto claim = [&](auto& entry) {
    if (!Waits(*entry)) return;
    Credit(change, *entry->incomes, &totals);
    entry->status = 1U;
  };
  if (request->sort_id != kNotices)
    for (auto& mail : box.mails) claim(mail);
  if (request->sort_id != kMails)
    for (auto& notice : box.notices) claim(notice);
  change.Send();
  session.Send(Make<M2C_REWARD_KEY_AWARD>([&](auto& r) {
    r.sort_id = request->sort_id;
    r.equips = totals;
  }));
  if (request->sort_id != kNotices) SendSort(session, kMails);
  if (request->sort_id != kMails) SendSort(session, kNotices);
}

uint32_t MailModeReward(Session& session, const ModeReward& reward) {
  Mailbox& box = SubjectOf<Mailbox>(session);
  const uint32_t id = box.next_other_id;
  box.next_other_id = id + 1;
  box.others->push_back(Make<Reward>([&](auto& r) {
    r.sort_id = kOthers;
    r.id = id;
    r.title_id = reward.title_id;
    r.intro_id = reward.intro_id;
    r.incomes = Make<RewardContent>([&](auto& c) {
      c.equips = Array<Ref<RewardEquipItem>>();
      for (const auto& [item, count] : reward.items) {
        c.equips->push_back(Make<RewardEquipItem>([&](auto& e) {
          e.equip_id = static_cast<uint32_t>(item);
          e.num = static_cast<uint32_t>(count);
        }));
      }
      c.var1 = reward.vars[0];
      c.var2 = reward.vars[1];
      c.var3 = reward.vars[2];
      c.var4 = reward.vars[3];
      c.var5 = reward.vars[4];
      c.var6 = reward.vars[5];
      c.var7 = reward.vars[6];
      if (!reward.listed_vars.empty())
        c.vars = Array<std::string>(reward.listed_vars.begin(), reward.listed_vars.end());
    });
    r.module_id = reward.module_id;
    r.status = 0U;
    r.timestamp = Now();
    r.expire = Now() + 30 * kDay;
  }));
  session.Send(Make<B2C_REWARD_OTHER_NOTICE>([](auto& r) { r.sort_id = kOthers; }));
  return id;
}

/// The other rewards that wait; there is no sort of them but 3.
HANDLE(C2M_REWARD_GET_OTHER) {
  const Mailbox& box = SubjectOf<Mailbox>(session);
  session.Send(Make<M2C_REWARD_GET_OTHER>([&](auto& r) {
    r.sort_id = request->sort_id;
    r.reward = request->sort_id == kOthers ? box.others.Copy() : Array<Ref<Reward>>();
  }));
}

/// A claim credits the reward's items once, and the reward waits no more.
HANDLE(C2M_REWARD_FETCH_OTHER) {
  Mailbox& box = SubjectOf<Mailbox>(session);
  const int index = box.others->FindIndex([&](const Ref<Reward>& reward) { return reward->id == request->id; });
  if (request->sort_id != kOthers || index < 0) {
    Refuse(session,
           Format("the claim of other reward {0} of sort {1}, which waits for none", *request->id, *request->sort_id));
    return session.Send(Make<M2C_REWARD_GET_OTHER>([&](auto& r) {
      r.sort_id = kOthers;
      r.reward = box.others.Copy();
    }));
  }
  const Ref<Reward> reward = box.others->RemoveAt(index);
  AccountChange change(session, AccountOf(session));
  if (reward->incomes && reward->incomes->equips) Credit(change, *reward->incomes);
  change.Send();
  session.Send(Echo<M2C_REWARD_FETCH_OTHER>(request));
}

HANDLE(C2M_GET_QUESTION_REWARD) { session.Send<M2C_GET_QUESTION_REWARD>(); }

}  // namespace dravik::sandbox

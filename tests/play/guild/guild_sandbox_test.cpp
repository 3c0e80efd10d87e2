// The sandbox's guilds through the guild's requests: founding, joining at once and by application, the refusals and
// the stand-ins' answers, and the first boss states of a member.

#include "core/module/plugin_mm.h"
#include "data/entity/character.h"
#include "features/gang/gang_boss_new_control.h"
#include "features/gang/gang_boss_new_messages.h"
#include "features/gang/gang_control.h"
#include "features/gang/gang_messages.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "net/records/character_messages.h"
#include "tests/play/play.h"

namespace dravik {
namespace {

using namespace PackGang;

constexpr int32_t kSandboxEmberCourt = 7002;
constexpr int32_t kSaltWardens = 7001;
constexpr int32_t kNightHarbor = 7003;
constexpr int32_t kTidebreakers = 7004;

class GuildSandbox : public PlayTest {
 protected:
  void SetUp() override {
    EnterGame();
    sandbox.game.RecordRequests();
  }
  static GangModel& model() { return *PluginMM::gang->model; }
  static GangControl& control() { return *PluginMM::gang; }
  /// The next answer of that kind after the call.
  template <class Reply>
  static Ref<Reply> Await(MyEvent<Ref<Reply>>& event, const std::function<void()>& ask) {
    Ref<Reply> got;
    const Ref<Object> owner = New<Object>();
    event.AddLisenter(owner, [&](const Ref<Reply>& reply) { got = reply; });
    ask();
    WaitUntil(TypeNameOf<Reply>(), [&] { return got != nullptr; });
    return got;
  }
  static void AwaitOwnGuild() {
    bool came = false;
    const Ref<Object> owner = New<Object>();
    model().RecvGangInfo.AddLisenter(owner, [&] { came = true; });
    model().SendC2B_GANG_GET_SELF_GANG_INFO();
    WaitUntil("the own guild", [&] { return came; });
  }
};

TEST_F(GuildSandbox, AFoundingTakesAFreeNameAndItsPriceFirst) {
  AwaitOwnGuild();
  EXPECT_FALSE(control().HasGang());
  const int64_t gold = PluginMM::character->model->Character->gold;

  // A name too short, or taken in another case, changes nothing.
  for (const std::string_view name : {"Ab", "salt wardens"}) {
    model().SendC2M_GANG_CREATE(name, 3, 1, 1, "en");
  }
  bool created = false;
  const Ref<Object> owner = New<Object>();
  model().RecvGangCreate.AddLisenter(owner, [&] {
    created = true;
    EXPECT_EQ(PluginMM::character->model->Character->gold, gold - 500) << "the price comes before the answer";
  });
  model().SendC2M_GANG_CREATE("Brine Keep", 3, 1, 1, "en");
  WaitUntil("the founding", [&] { return created; });
  WaitUntil("the founded guild", [] { return PluginMM::gang->HasGang(); });
  EXPECT_EQ(sandbox.game.Requests<C2M_GANG_CREATE>().size(), 3);
  EXPECT_EQ(*sandbox.game.Requests<C2M_GANG_CREATE>()[2]->arena_big_level, 0);
  const GangData& guild = *model().gang_info->gang_info;
  EXPECT_EQ(guild.title, "Brine Keep");
  EXPECT_EQ(control().SelfGangJob(), 4);
  EXPECT_EQ(guild.arr_join_apply.size(), 2) << "two guildless players apply at once";
  EXPECT_EQ(PluginMM::character->model->Character->gang_id, guild.id);
}

TEST_F(GuildSandbox, JoinsFollowTheGuildsRuleAndItsStandIns) {
  AwaitOwnGuild();
  const auto join = [](int32_t gang_id) {
    return Await(model().RecvGangJoinApply, [&] { model().SendC2B_GANG_JOIN_APPLY(gang_id); });
  };
  EXPECT_EQ(join(kNightHarbor)->is_success, 0) << "its arena grade is above the player's";

  const auto applied = join(kTidebreakers);
  EXPECT_EQ(applied->is_success, 1);
  EXPECT_EQ(applied->is_direct_join, 0);
  const auto refused = Await(model().RecvRefuseApply, [&] { AdvanceServerClock(31); });
  EXPECT_EQ(refused->gang_id, kTidebreakers);
  EXPECT_FALSE(control().HasGang());

  EXPECT_EQ(join(kSaltWardens)->is_direct_join, 0);
  const auto accepted = Await(model().RecvAcceptApply, [&] { AdvanceServerClock(31); });
  EXPECT_EQ(accepted->applier_unique_key, PluginMM::character->model->OwnKey());
  WaitUntil("the joined guild", [] { return PluginMM::gang->HasGang(); });
  EXPECT_EQ(model().gang_info->gang_info->id, kSaltWardens);
  EXPECT_EQ(control().SelfGangJob(), 1);

  // A member's new boss comes with the note of a new join, once.
  GangBossNewModel& boss = *PluginMM::gang_bossnew->model;
  const auto ask = [&] {
    bool came = false;
    const Ref<Object> owner = New<Object>();
    boss.RecvBossInfo.AddLisenter(owner, [&] { came = true; });
    boss.SendC2B_GANG_BOSS_NEW_INFO(true);
    WaitUntil("the new boss", [&] { return came; });
    return boss.boss_info;
  };
  EXPECT_EQ(ask()->is_new_join, 1);
  EXPECT_FALSE(ask()->is_new_join.has_value());
  EXPECT_GT(ask()->boss_base->next_time, ask()->boss_base->end_time);

  // Leaving as a member ends the membership; a direct guild then takes the player at once.
  Await(model().RecvGangMemberLeave, [] { model().SendC2B_GANG_MEMBER_LEAVE(); });
  EXPECT_FALSE(control().HasGang());
  EXPECT_EQ(join(kSandboxEmberCourt)->is_direct_join, 1);
  WaitUntil("the direct join", [] { return PluginMM::gang->HasGang(); });
  EXPECT_EQ(model().gang_info->gang_info->id, kSandboxEmberCourt);
}

}  // namespace
}  // namespace dravik

#include "core/app/base_app.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "core/scene/scene_model.h"
#include "data/entity/character.h"
#include "data/entity/scene.h"
#include "features/bag/package_control.h"
#include "features/bag/package_model.h"
#include "features/mail/mail_box_control.h"
#include "features/mail/mail_box_panel.h"
#include "features/mail/mail_content_panel.h"
#include "features/main_ui/bars/top_right_logic.h"
#include "features/main_ui/main_ui_control.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "features/role/profile/role_level_up_panel.h"
#include "net/dispatch/opcode_map.h"
#include "net/records/character_messages.h"
#include "net/records/reward.h"
#include "resource/lang/lang.h"
#include "sandbox/server/modes/mode_reward.h"
#include "startup/loader/base_loader_control.h"
#include "startup/survey/question_panel.h"
#include "tests/play/play.h"
#include "ui/common/common_equip_list_info_panel.h"
#include "ui/common/common_message_panel.h"
#include "ui/common/notice_control.h"
#include "ui/framework/panel/ui_manager.h"
#include "ui/text/rich/rich_text_parser.h"
#include "ui/widgets/light/light_list.h"
#include "ui/widgets/list/list.h"
#include "util/settings/my_player_prefs.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using namespace PackReward;
using PackCharacter::C2M_CHARACTERS_UPGRADE;

constexpr int kMailMailbox = 2;
constexpr int32_t kWelcomeItem = 21010114;

class Mail : public PlayTest {
 public:
  Ref<MailBoxPanel> OpenMailbox() {
    TapInTown(kMailMailbox);
    const auto mailbox = WaitForPanel<MailBoxPanel>();
    WaitUntil("the rows", [&] { return Rows(mailbox)->ItemCount() > 0; });
    return mailbox;
  }
  static Weak<List> Rows(const Ref<MailBoxPanel>& mailbox) { return mailbox->FindChild<List>("mail_list"); }
  /// Opens the entry's window, and waits until its buttons take input.
  Ref<MailContentPanel> Open(const Ref<MailBoxPanel>& mailbox, std::string_view title) {
    Tap(RowOf(mailbox, title));
    const auto content = WaitForPanel<MailContentPanel>();
    WaitUntil("the mail", [&] { return content->Visible(); });
    RunFor(0.5);
    return content;
  }
  /// The question of the yes/no box shown.
  static std::string Question() {
    const auto box = UIManager::FindPanel<CommonMessagePanel>();
    return box ? mygui_ext::GetText(box->FindChild("content")) : std::string();
  }
  /// The row of the entry with that title.
  static Weak<SceneObject> RowOf(const Ref<MailBoxPanel>& mailbox, std::string_view title) {
    const Weak<List> rows = Rows(mailbox);
    for (int index = 0; index < rows->ItemCount(); ++index) {
      const auto row = rows->GetItem(index);
      if (mygui_ext::GetText(mygui_ext::FindChild(row, "text_title")).starts_with(title)) return row;
    }
    return nullptr;
  }
};

TEST_F(Mail, TheHeavierPinLeadsAndARowClaimsItsItems) {
  ReachHome();
  sandbox.game.RecordRequests();
  const auto mailbox = OpenMailbox();
  EXPECT_EQ(mygui_ext::GetText(mygui_ext::FindChild(Rows(mailbox)->GetItem(0), "text_title")),
            "Tell us what you think");
  // The welcome names the player.
  for (int index = 0; index < Rows(mailbox)->ItemCount(); ++index) {
    const std::string title = mygui_ext::GetText(mygui_ext::FindChild(Rows(mailbox)->GetItem(index), "text_title"));
    if (title.starts_with("Welcome to Dravik")) {
      EXPECT_EQ(title, Format("Welcome to Dravik, {0}!", PluginMM::character->model->Character->nick));
    }
  }
  const int64_t before = PluginMM::package->model->GetEquipNumberByID(kWelcomeItem);

  Tap(RowOf(mailbox, "Welcome to Dravik"));
  const auto content = WaitForPanel<MailContentPanel>();
  Tap(content->FindChild("btn_del"));  // Its items wait: only a tip.
  EXPECT_EQ(BaseMM::notice->LastTip(), Lang::GetString("mail_youshangwei"));
  EXPECT_TRUE(content->IsShow());
  EXPECT_TRUE(sandbox.game.Requests<C2M_REWARD_KEY_DEL>().empty());
  Tap(content->FindChild("btn"));
  WaitUntil("the items", [&] { return PluginMM::package->model->GetEquipNumberByID(kWelcomeItem) == before + 2; });
  ASSERT_EQ(sandbox.game.Requests<C2M_REWARD_FETCH>().size(), 1);
  EXPECT_EQ(sandbox.game.Requests<C2M_REWARD_FETCH>()[0]->sort_id, 1U);
  // Claimed, the welcome keeps its age where the claimed mails are listed: another claimed mail of the same title,
  // two days old, was taken for it.
  content->Hide();
  RunFor(1);
  EXPECT_EQ(mygui_ext::GetText(mygui_ext::FindChild(RowOf(mailbox, "Welcome to Dravik"), "time")),
            Lang::GetString("time_out_hour", 1));
}

// The town's mailbox shows its bubble as soon as the mails arrive, and drops it once nothing waits.
TEST_F(Mail, TheMailboxBubbleFollowsTheUnreadMail) {
  ReachHome();
  const auto bubble = [] {
    const Weak<SceneObject> head = FindNode("node_pos2_base2");
    const Weak<SceneObject> collect = head ? mygui_ext::FindChild(head, "collect", false, false) : nullptr;
    return collect && collect->IsActiveInHierarchy();
  };
  WaitUntil("the bubble", bubble);
  const auto mailbox = OpenMailbox();
  Tap(mailbox->FindChild("get_all"));
  WaitUntil("every mail read and claimed", [] { return !PluginMM::mailbox->HasUnReadMail(); });
  EXPECT_FALSE(bubble());
}

// A mail without items is deleted from its window; the server's new list drops it.
TEST_F(Mail, AMailWithoutItemsIsDeletedFromItsWindow) {
  ReachHome();
  sandbox.game.RecordRequests();
  const auto mailbox = OpenMailbox();
  const auto content = Open(mailbox, "Arena season 3 is over");
  EXPECT_EQ(TextOf("btn/Text"), Lang::GetString("reward_confirm"));
  Tap(content->FindChild("btn_del"));
  WaitUntil("the list without it", [&] { return !RowOf(mailbox, "Arena season 3 is over"); });
  ASSERT_EQ(sandbox.game.Requests<C2M_REWARD_KEY_DEL>().size(), 1);
  EXPECT_EQ(sandbox.game.Requests<C2M_REWARD_KEY_DEL>()[0]->sort_id, 1U);
  EXPECT_EQ(sandbox.game.Requests<C2M_REWARD_KEY_DEL>()[0]->id, 4U);
  EXPECT_FALSE(content->IsShow());
}

// A notice's link reads as its words and leads where its id says: the questionnaire of its id, and the page after
// "show_web&". Written with their words inside the tag, the links drew nothing and the player had no way to either.
TEST_F(Mail, ANoticesLinkReadsAsItsWords) {
  struct Case {
    std::string_view title, id, words;
  };
  ReachHome();
  const auto mailbox = OpenMailbox();
  for (const Case& link : {Case{"Tell us what you think", "question&id=spring_survey", "Open the questionnaire"},
                           Case{"Patch notes", "show_web&https://dravik.invalid/notes", "on our site"}}) {
    SCOPED_TRACE(link.title);
    const auto content = Open(mailbox, link.title);
    const Array<TagInfo> tags = RichTextParser::ParseTagList(mygui_ext::GetText(content->FindChild("content")));
    size_t start = 0;
    while (start < tags.size() && tags[start].type != TagType::LinkStart) ++start;
    ASSERT_LT(start + 2, tags.size());
    EXPECT_EQ(tags[start].value, link.id);
    EXPECT_EQ(tags[start + 1].type, TagType::Text);
    EXPECT_EQ(tags[start + 1].value, link.words);
    EXPECT_EQ(tags[start + 2].type, TagType::LinkEnd);
    content->Hide();
    RunFor(0.5);
  }
}

// The questionnaire's link opens the questionnaire's page, whose address the package's settings give.
TEST_F(Mail, TheQuestionnairesLinkOpensItsPage) {
  ReachHome();
  const auto mailbox = OpenMailbox();
  const auto content = Open(mailbox, "Tell us what you think");
  Array<std::string> opened;
  LogHook hook([&](LogLevel, std::string_view line) {
    if (Contains(line, "Not opened in a browser: ")) opened.push_back(std::string(line));
  });
  TapLink(content->FindChild("content"), "question&id=spring_survey");
  RunFor(0.5);
  ASSERT_EQ(opened.size(), 1U);
  EXPECT_THAT(opened[0], testing::EndsWith("https://dravik.invalid/survey/index.php"));
}

// The server's word of a new notice asks for that sort again, and the open list shows what came.
TEST_F(Mail, ANewNoticeWhileTheMailboxIsOpenShowsInIt) {
  ReachHome();
  const auto mailbox = OpenMailbox();
  sandbox.game.RecordRequests();
  sandbox.game.On<C2M_REWARD_GET>([](sandbox::Session& session, const Ref<C2M_REWARD_GET>& request) {
    session.Send(Make<M2C_REWARD_GET>([&](auto& r) {
      r.sort_id = request->sort_id;
      if (request->sort_id != 2) return;
      r.notice = Array{Make<RewardNotice>([](auto& n) {
        n.sort_id = 2U;
        n.id = 150U;
        n.title = "Maintenance tonight";
        n.intro = "The servers rest for an hour at midnight.";
        n.timestamp = static_cast<uint32_t>(sandbox::ServerTimeMs() / 1000);
        n.expire = n.timestamp + 86400;
        n.status = 0U;
      })};
    }));
  });
  sandbox.game.ForEachSession(
      [](sandbox::Session& session) { session.Send(Make<B2C_REWARD_NEW_NOTICE>([](auto& r) { r.sort_id = 2U; })); });
  WaitUntil("the new notice", [&] { return RowOf(mailbox, "Maintenance tonight") != nullptr; });
  ASSERT_EQ(sandbox.game.Requests<C2M_REWARD_GET>().size(), 1);
  EXPECT_EQ(sandbox.game.Requests<C2M_REWARD_GET>()[0]->sort_id, 2U);
  EXPECT_TRUE(RowOf(mailbox, "Welcome to Dravik")) << "the mails stay";
}

TEST_F(Mail, AClaimConfirmedForAnIdTheClientLacksIsLoggedAndTheSortAskedAgain) {
  ReachHome();
  const auto mailbox = OpenMailbox();
  sandbox.game.RecordRequests();
  sandbox.game.On<C2M_REWARD_FETCH>([](sandbox::Session& session, const Ref<C2M_REWARD_FETCH>& request) {
    session.Send(Make<M2C_REWARD_FETCH_OK>([&](auto& r) {
      r.sort_id = request->sort_id;
      r.id = 999U;
    }));
  });
  const ExpectedErrors unknown;
  const auto content = Open(mailbox, "Welcome to Dravik");
  Tap(content->FindChild("btn"));
  WaitUntil("the sort again", [&] { return !sandbox.game.Requests<C2M_REWARD_GET>().empty(); });
  EXPECT_EQ(sandbox.game.Requests<C2M_REWARD_GET>()[0]->sort_id, 1U);
  EXPECT_TRUE(unknown.Has(Format("客户端奖励列表没有这个id {0},重新请求", 999)));
}

// A list of notices without its notices leaves the reward mails alone, and a claim confirmed before the client holds
// any notice asks for the notices; a mode's claim confirmed for a sort that was never fetched still tells the modes.
TEST_F(Mail, AnAnswerWithoutNoticesKeepsTheMailsAndAConfirmationBeforeTheListAsksForIt) {
  ReachHome();
  MailBoxModel& model = *PluginMM::mailbox->model;
  WaitUntil("the mails", [&] { return model.MailRewardList && model.MailNoticeList; });
  sandbox.game.RecordRequests();
  const int mails = model.MailRewardList->size();
  const auto dispatch = [](const auto& record) { OpcodeMap::DispatchProbuf(ToInt(record->kOpcode), record); };
  dispatch(Make<M2C_REWARD_GET>([](auto& r) { r.sort_id = 2U; }));
  EXPECT_FALSE(model.MailNoticeList);
  EXPECT_EQ(model.MailEntityList->size(), mails);
  EXPECT_FALSE(model.MailEntityList->Any([](const auto& row) { return row->reward == nullptr; }));

  dispatch(Make<M2C_REWARD_FETCH_OK>([](auto& r) {
    r.sort_id = 2U;
    r.id = 5U;
  }));
  WaitUntil("the notices asked", [&] { return !sandbox.game.Requests<C2M_REWARD_GET>().empty(); });
  EXPECT_EQ(sandbox.game.Requests<C2M_REWARD_GET>()[0]->sort_id, 2U);

  int told = 0;
  const auto listener = New<Object>();
  model.RecvFetchOtherReward.AddLisenter(listener, [&](const auto&) { ++told; });
  dispatch(Make<M2C_REWARD_FETCH_OTHER>([](auto& r) {
    r.sort_id = 9U;
    r.id = 1U;
  }));
  EXPECT_EQ(told, 1);
}

// A questionnaire offered in the town opens at once; offered elsewhere it waits for the town. Either way the bar's icon
// follows the offer, and its effect plays only while the reward waits to be claimed.
TEST_F(Mail, AQuestionnaireOpensInTheTownAndWaitsElsewhere) {
  ReachHome();
  MailBoxModel& model = *PluginMM::mailbox->model;
  const auto offer = [](int32_t status) {
    OpcodeMap::DispatchProbuf(ToInt(M2C_SHOW_QUESTION_REWARD::kOpcode), Make<M2C_SHOW_QUESTION_REWARD>([&](auto& r) {
      r.question_id = "q-7";
      r.over_time = static_cast<int32_t>(TimeUtils::GetServerTimeSec() + 3600);
      r.status = status;
    }));
  };
  const auto& bar = PluginMM::mainUI->topright;
  offer(1);
  WaitForPanel<QuestionPanel>()->Hide();
  EXPECT_FALSE(model.needShowQuestionFlag);
  EXPECT_TRUE(bar->IsLogicOpen(TopRightMenuType::Question));
  EXPECT_TRUE(bar->IsPlayEffect(TopRightMenuType::Question));
  RunFor(0.5);

  // Elsewhere than the town, as in a battle's scene.
  const Ref<entity::SceneBase> town = PluginMM::scene->model->SceneBase;
  const auto elsewhere = New<entity::SceneBase>();
  elsewhere->scene_sort_id = town->scene_sort_id + 1;
  PluginMM::scene->model->SceneBase = elsewhere;
  offer(0);
  RunFor(0.3);
  PluginMM::scene->model->SceneBase = town;
  EXPECT_TRUE(model.needShowQuestionFlag);
  EXPECT_FALSE(UIManager::FindPanel<QuestionPanel>() && UIManager::FindPanel<QuestionPanel>()->IsShow());
  EXPECT_TRUE(bar->IsLogicOpen(TopRightMenuType::Question));
  EXPECT_FALSE(bar->IsPlayEffect(TopRightMenuType::Question));
  offer(2);
  EXPECT_FALSE(model.needShowQuestionFlag);
  EXPECT_FALSE(bar->IsLogicOpen(TopRightMenuType::Question));
}

// A mode's reward comes as an other reward, which the client fetches at the notice; its claim credits the items once.
TEST_F(Mail, AModesRewardWaitsAmongTheOtherRewardsAndItsClaimCreditsItOnce) {
  ReachHome();
  constexpr uint32_t kChampionship = 20;
  const Ref<MailBoxModel> model = PluginMM::mailbox->model;
  // The new account holds some; the count before the claim is read once the bag has come.
  WaitUntil("the bag", [] { return PluginMM::package->model->GetEquipNumberByID(kWelcomeItem) > 0; });
  const int64_t before = PluginMM::package->model->GetEquipNumberByID(kWelcomeItem);
  uint32_t id = 0;
  sandbox.game.ForEachSession([&](sandbox::Session& session) {
    id = sandbox::MailModeReward(
        session, {.module_id = kChampionship, .title_id = 7105, .vars = {"3", "12"}, .items = {{kWelcomeItem, 4}}});
  });
  const auto waiting = [&] {
    const auto* others = model->otherRewardMap.Find(3);
    return others && (*others)->reward && !(*others)->reward->empty() ? (*others)->reward[0] : nullptr;
  };
  WaitUntil("the reward", [&] { return waiting() != nullptr; });
  const Ref<Reward> reward = waiting();
  EXPECT_EQ(reward->id, id);
  EXPECT_EQ(reward->module_id, kChampionship);
  EXPECT_EQ(reward->incomes->var2, "12");
  EXPECT_EQ(PluginMM::package->model->GetEquipNumberByID(kWelcomeItem), before) << "credited only when claimed";

  sandbox.game.RecordRequests();
  model->SendC2M_REWARD_FETCH_OTHER(3, id);
  WaitUntil("the items", [&] { return PluginMM::package->model->GetEquipNumberByID(kWelcomeItem) == before + 4; });
  EXPECT_FALSE(waiting());
  model->SendC2M_REWARD_FETCH_OTHER(3, id);
  WaitUntil("the second claim", [&] { return sandbox.game.Requests<C2M_REWARD_FETCH_OTHER>().size() == 2; });
  RunFor(0.5);
  EXPECT_EQ(PluginMM::package->model->GetEquipNumberByID(kWelcomeItem), before + 4);
}

// "del_all" asks by whether anything needs the player, and deletes the mails, then the notices; "get_all" reads and
// claims everything at once.
TEST_F(Mail, ClaimAllTakesEverythingAndDeleteAllAsksByWhatIsUnread) {
  ReachHome();
  sandbox.game.RecordRequests();
  const auto mailbox = OpenMailbox();
  Tap(mailbox->FindChild("del_all"));
  WaitUntil("the question", [] { return !Question().empty(); });
  EXPECT_EQ(Question(), Lang::GetString("mail_del_weidu"));
  RunFor(0.5);
  Tap("btn_no");
  WaitUntil("no question", [] { return !UIManager::FindPanel<CommonMessagePanel>(); });
  EXPECT_TRUE(sandbox.game.Requests<C2M_REWARD_KEY_DEL>().empty()) << "no keeps everything";

  const int64_t before = PluginMM::package->model->GetEquipNumberByID(kWelcomeItem);
  Tap(mailbox->FindChild("get_all"));
  const auto items = WaitForPanel<CommonEquipListInfoPanel>();
  WaitUntil("every mail read and claimed", [] { return !PluginMM::mailbox->HasUnReadMail(); });
  ASSERT_EQ(sandbox.game.Requests<C2M_REWARD_KEY_AWARD>().size(), 1);
  EXPECT_EQ(sandbox.game.Requests<C2M_REWARD_KEY_AWARD>()[0]->sort_id, 0U);
  WaitUntil("the items", [&] { return PluginMM::package->model->GetEquipNumberByID(kWelcomeItem) == before + 2; });
  // The experience mail among them raises the role a level.
  const Ref<RoleLevelUpPanel> level = WaitForPanel<RoleLevelUpPanel>();
  WaitUntil("the new level", [&] { return level->Visible(); });
  RunFor(0.5);
  Tap(level->FindChild("btn_ok"));
  WaitUntil("the new level closed", [&] { return !level->IsShow(); });
  WaitUntil("the items' window", [&] { return items->Visible(); });
  RunFor(0.5);
  Tap(items->FindChild("btn_exit"));
  WaitUntil("the items' window closed", [&] { return !items->IsShow(); });

  Tap(mailbox->FindChild("del_all"));
  WaitUntil("the question", [] { return !Question().empty(); });
  EXPECT_EQ(Question(), Lang::GetString("mail_del_all"));
  RunFor(0.5);
  Tap("btn1");
  WaitUntil("both deletions", [&] { return sandbox.game.Requests<C2M_REWARD_KEY_DEL>().size() == 2; });
  const auto deletions = sandbox.game.Requests<C2M_REWARD_KEY_DEL>();
  EXPECT_EQ((std::array<uint32_t, 4>{deletions[0]->sort_id, deletions[0]->id, deletions[1]->sort_id, deletions[1]->id}),
            (std::array<uint32_t, 4>{1, 0, 2, 0}));
}

// What the player opened stays marked over a reconnection, and goes with a change of server.
TEST_F(Mail, ReadMarksOutliveAReconnectionAndGoWithAChangeOfServer) {
  ReachHome();
  const auto mailbox = OpenMailbox();
  Tap(Open(mailbox, "Arena season 3 is over")->FindChild("btn_exit"));
  EXPECT_TRUE(PluginMM::mailbox->IsMailRead(4));
  EXPECT_EQ(MyPlayerPrefs::GetString("ReadMailList"), "4");

  BaseMM::base_loader->Restart(RestartType::Reconnect, false);
  WaitUntil("the mails again", [] { return BaseApp::restart_type == RestartType::Reconnect && IsHome(); });
  EXPECT_TRUE(PluginMM::mailbox->IsMailRead(4));
  ASSERT_TRUE(PluginMM::mailbox->model->MailRewardList) << "a reconnection keeps the lists";

  RunFor(3);  // Restarts come three seconds apart at least.
  BaseMM::base_loader->Restart(RestartType::ChangeServer, false);
  WaitUntil("the restart", [] { return BaseApp::restart_type == RestartType::ChangeServer; });
  EXPECT_FALSE(PluginMM::mailbox->IsMailRead(4));
  EXPECT_EQ(MyPlayerPrefs::GetString("ReadMailList"), "");
}

// The role's experience, 150 of the 100 that level 9 needs, asks for the level, and the town shows what it brought.
TEST_F(Mail, TheExperienceMailRaisesTheRoleALevelWithItsRewardsAndGains) {
  ReachHome();
  sandbox.game.RecordRequests();
  const auto mailbox = OpenMailbox();
  Tap(Open(mailbox, "Experience for your training")->FindChild("btn"));
  const Ref<RoleLevelUpPanel> window = WaitForPanel<RoleLevelUpPanel>();
  EXPECT_EQ(window->before(), 8);
  EXPECT_EQ(window->after(), 9);
  ASSERT_EQ(sandbox.game.Requests<C2M_CHARACTERS_UPGRADE>().size(), 1);
  EXPECT_EQ(sandbox.game.Requests<C2M_CHARACTERS_UPGRADE>()[0]->level, 9);
  WaitUntil("the gains", [&] { return window->Visible() && FindNode("vititem/value"); });
  EXPECT_GT(window->FindChild<LightList>("list/itemlist")->ItemCount(), 0) << "level 9's rewards";
}

}  // namespace
}  // namespace dravik

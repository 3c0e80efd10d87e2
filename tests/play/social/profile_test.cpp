// The player's own windows and settings, from the head bar's head, against the sandbox's account.

#include "core/app/base_app.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/entity/character.h"
#include "features/bag/package_control.h"
#include "features/main_city/main_city_control.h"
#include "features/main_city/main_city_messages.h"
#include "features/main_city/main_city_model.h"
#include "features/main_ui/head_get_panel.h"
#include "features/main_ui/stat/stat_control.h"
#include "features/main_ui/stat/stat_panel.h"
#include "features/role/character_control.h"
#include "features/role/profile/change_server_panel.h"
#include "features/role/profile/role_change_head_panel.h"
#include "features/role/profile/role_change_name_panel.h"
#include "features/role/profile/role_info_panel.h"
#include "features/role/profile/role_level_up_panel.h"
#include "features/role/system/account_bind_panel.h"
#include "features/role/system/change_lan_panel.h"
#include "features/role/system_model.h"
#include "net/records/character_messages.h"
#include "resource/lang/lang.h"
#include "sandbox/server/game/accounts/account.h"
#include "startup/login/login_control.h"
#include "startup/login/server_info.h"
#include "startup/sdk/push_messages.h"
#include "startup/sdk/sdk_control.h"
#include "startup/sdk/sdk_model.h"
#include "tests/play/play.h"
#include "tools/gm_control.h"
#include "ui/common/common_message_panel.h"
#include "ui/common/input/common_input_panel.h"
#include "ui/common/notice_control.h"
#include "ui/common/reward/common_reward_panel.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/framework/logic/ui_logic.h"
#include "ui/framework/panel/ui_manager.h"
#include "ui/text/input/input_field.h"
#include "ui/widgets/controls/toggle.h"
#include "ui/widgets/image/raw_image.h"
#include "util/settings/my_player_prefs.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using namespace PackCharacter;
using PackActivationCode::C2B_ACTIVATION_CODE_USE;
using PackGameRating::C2M_GAME_RATING_OPER;

// The item that pays for one rename in place of diamonds. The gift code "RENAME" grants one, and a
// paid rename brings the count back to 0.
constexpr int32_t kRenameCard = 21010105;

// The helpers here wait for a state before they tap or read, since windows, loading and the
// sandbox's answers take time. Two sides hold the player's data: role() is what the client
// believes, and AccountOf(session) is what the sandbox's server holds. Several tests make them
// differ on purpose.
class ProfileTest : public PlayTest {
 public:
  // Recording starts before a test enters the game, so the request counts asserted below are
  // totals for the test, not differences from an earlier count.
  ProfileTest() { sandbox.game.RecordRequests(); }

  // Reads the client's model anew at each call, so a condition polled with role() sees the
  // server's updates. Writing through it changes only the client's copy.
  static const Ref<entity::Character>& role() { return PluginMM::character->model->Character; }

  // Waits until the panel is visible and the child exists, then gives the window half a second
  // more before the tap, so that its buttons take input. The path also serves as the wait's label
  // when it fails.
  void TapIn(const Ref<MyPanel2>& panel, std::string_view path) {
    WaitUntil(path, [&] { return panel->Visible() && panel->FindChild(path, true, false) != nullptr; });
    RunFor(0.5);
    Tap(panel->FindChild(path));
  }

  /// The settings tab, then one of its buttons.
  void TapSetting(std::string_view button) {
    // The tab is tapped inside the role window, but the button is looked up by its name alone, so
    // the tab's page needs the half second to appear first.
    TapIn(OpenRoleInfo(), "menulist/menu_setting");
    RunFor(0.5);
    Tap(button);
  }

  // Compares with the last tip shown, whenever it came. If the previous tip had the same text, the
  // wait would end at once, so a caller needs a different tip before this one.
  static void WaitForTip(std::string_view key) {
    WaitUntil(key, [&] { return BaseMM::notice->LastTip() == Lang::GetString(key); });
  }

  /// Types into the name window and confirms.
  void Rename(const Ref<RoleChangeNamePanel>& window, std::string_view name) {
    // The text replaces whatever the field held. A refused name leaves the window open, so a test
    // can call this again on the same window.
    WaitUntil("the name", [&] { return window->Visible() && window->FindChild("input", true, false) != nullptr; });
    window->FindChild<InputField>("input")->set_text(name);
    TapIn(window, "btn_sure");
  }

  /// The gold that the sandbox's account holds, which may differ from what the client believes.
  void SetServerGold(int64_t gold) {
    // Nothing is sent to the client, so it goes on believing its old amount until the server tells
    // it otherwise.
    sandbox.game.ForEachSession([&](sandbox::Session& session) { sandbox::AccountOf(session).character->gold = gold; });
  }
};

// One tap on the head brings both windows, the reminder and the role's facts. The time of the
// reminder is stored under the role's own key, and the second opening, seconds later, falls well
// inside the fourteen days.
TEST_F(ProfileTest, TheHeadOpensTheFactsAndTheBindReminderComesOnceInFourteenDays) {
  EnterGame();
  Tap("head/head");
  const Ref<AccountBindPanel> bind = WaitForPanel<AccountBindPanel>();
  const Ref<RoleInfoPanel> info = WaitForPanel<RoleInfoPanel>();
  // The stored time is in server seconds; the tolerance of 2 covers the time that passes between
  // the storing and this check.
  EXPECT_NEAR(MyPlayerPrefs::GetLong(role()->unique_key + "showbindtip"), TimeUtils::GetServerTimeSec(), 2);
  RunFor(1);
  // The buildings' levels added up, as the town that the client was sent has them.
  int32_t levels = 0;
  // A building may come without a level, and then adds 0.
  for (const auto& [id, detail] : PluginMM::mainCity->model->BuildingDict)
    levels += detail->buildings_level.value_or(0);
  // Without this, a town that had not arrived would give a sum of 0, and the comparison below
  // could pass on nothing.
  EXPECT_GT(levels, 0);
  EXPECT_EQ(TextOf("item_build_level_total/text"), ToText(levels));
  EXPECT_EQ(TextOf("item_gang/text"), Lang::GetString("setting_lang_weijiaru"));
  // A fresh role has no stage behind it, and stands in the arena's first class with the arena's first score.
  EXPECT_EQ(TextOf("item_guanka/text"), Lang::GetString("func_open_tip3"));
  EXPECT_EQ(TextOf("item_arena_rank/text"), "Bronze#578700");
  EXPECT_EQ(TextOf("item_best_power/text"), "#591" + ToText(RoleInfoLogic::GetBestPower()));
  EXPECT_EQ(mygui_ext::GetText(info->FindChild("content/menu_player/card/player_name")), role()->nick);

  Tap(bind->FindChild("btn_exit"));
  WaitUntil("the reminder closed", [&] { return !bind->IsShow(); });
  Tap(info->FindChild("btn_exit"));
  WaitUntil("the window closed", [&] { return !info->IsShow(); });
  // The same tap as the first one. The reminder's window is checked through the reference kept
  // from its first showing, after a second in which it could have come back.
  Tap("head/head");
  WaitForPanel<RoleInfoPanel>();
  RunFor(1);
  EXPECT_FALSE(bind->IsShow());
}

// A red dot inside the role window lights the head at home from the start, not only once the window was opened, and
// the last dot cleared puts it out.
TEST_F(ProfileTest, ADotInTheRoleWindowLightsTheHeadBeforeTheWindowFirstOpens) {
  EnterGame();
  WaitUntil("home", IsHome);
  RunFor(1);
  // The first round has to run while no role window exists, since it proves that the flag reaches
  // the head without the window's help.
  ASSERT_FALSE(UIManager::FindPanel<RoleInfoPanel>()) << "never opened";
  // Raises one flag and clears it again through the window's static call, so it can run with or
  // without a window. It leaves no dot behind, which lets the second round start from an unlit
  // head.
  const auto a_dot_comes_and_goes = [&] {
    RoleInfoPanel::AddLeftFlags(RoleInfoPanel::Chengjiu, true);
    RunFor(0.5);
    EXPECT_TRUE(UILogic::HasFlag("HeadLogic/head")) << "lit";
    RoleInfoPanel::AddLeftFlags(RoleInfoPanel::Chengjiu, false);
    RunFor(0.5);
    EXPECT_FALSE(UILogic::HasFlag("HeadLogic/head")) << "out with the last dot";
  };
  {
    SCOPED_TRACE("before the first opening");
    a_dot_comes_and_goes();
  }
  // Opening and closing creates the window, so the second round covers the case where it exists
  // but is hidden.
  const Ref<RoleInfoPanel> info = OpenRoleInfo();
  Tap(info->FindChild("btn_exit"));
  WaitUntil("closed", [&] { return !info->IsShow(); });
  SCOPED_TRACE("after it");
  a_dot_comes_and_goes();
}

TEST_F(ProfileTest, AFrameNotOwnedShowsItsTipAndSendsNothingWhileAnOwnedOneIsWornByTheServersWord) {
  EnterGame();
  TapIn(OpenRoleInfo(), "content/menu_player/card/head");
  const Ref<RoleChangeHeadPanel> heads = WaitForPanel<RoleChangeHeadPanel>();
  // The heads must be there before the tab changes to the frames, and the frames before one is
  // tapped.
  WaitForNode("headitem3");
  TapIn(heads, "menulist/menu_headframe");
  WaitForNode("frameitem4");
  RunFor(0.5);
  Tap("frameitem4");
  WaitUntil("the frame's tip", [] { return BaseMM::notice->LastTip() == "Won in the final of a guild war."; });
  // Checked after the tip has come, so the tap has been handled by then and would already have
  // sent its request.
  EXPECT_TRUE(sandbox.game.Requests<C2M_CHARACTER_REPLACE_HEAD_FRAME_ID>().empty());

  Tap("frameitem2");
  // The role's frame changes only with the server's answer, so this wait covers the whole round
  // trip.
  WaitUntil("the frame worn", [] { return role()->head_frame_id == 2; });
  // Frame 2 is worn for a limited time: its end lies ahead of the server's present time.
  EXPECT_GT(role()->head_frame_id_time, TimeUtils::GetServerTimeSec());
  WaitUntil("its mark", [] { return FindNode("frameitem2")->GetComponent<Toggle>()->isOn(); });
  // The marks exclude each other: wearing frame 2 takes the mark from frame 0.
  EXPECT_FALSE(FindNode("frameitem0")->GetComponent<Toggle>()->isOn());
}

// A hero that joins the roster brings the head that the heads' table gives with it, when the player lacks it: its
// window comes once, and the head is then the player's to wear, so that the hero joining again brings nothing.
TEST_F(ProfileTest, AJoiningHeroBringsItsHeadOnceAndTheHeadIsThenOwned) {
  constexpr int32_t kHero = 10105;
  constexpr int32_t kHead = 5;
  sandbox.grant_gm = true;
  EnterGame();
  PluginMM::gm->RunLocalGM(Format("./hero_add {0}", kHero));
  const Ref<HeadGetPanel> got = WaitForPanel<HeadGetPanel>();
  // The whole list is compared, so a hero that brought a further head would fail here too.
  EXPECT_EQ(got->headids, Array<int32_t>{kHead});
  WaitForNode(Format("headitem{0}", kHead));
  TapIn(got, "btn_ok");
  WaitUntil("the window closed", [&] { return !got->IsShow(); });

  PluginMM::gm->RunLocalGM(Format("./hero_add {0}", kHero));
  WaitUntil("the line answered", [&] { return BaseMM::notice->LastTip() == Format("done: ./hero_add {0}", kHero); });
  RunFor(1);
  EXPECT_FALSE(UIManager::FindPanel<HeadGetPanel>()) << "a second window";
  // The second joining brought no window, and the head's entry in the head window shows that the
  // player still has it.
  TapIn(OpenRoleInfo(), "content/menu_player/card/head");
  WaitForPanel<RoleChangeHeadPanel>();
  WaitForNode(Format("headitem{0}", kHead));
}

TEST_F(ProfileTest, WithThePinsClosedTheHeadWindowHasNoPinTab) {
  EnterGame();
  // A copy of the handler, taken before it is replaced. The new handler calls this copy; calling
  // the static member instead would call itself without end.
  const auto open = UILogic::GetFuncOpenHandler;
  // Only id 125 is answered as closed. Other ids go on to the former handler, so the head window
  // and its other tabs open as usual.
  UILogic::GetFuncOpenHandler = [open](int id) { return id != 125 && open(id); };
  TapIn(OpenRoleInfo(), "content/menu_player/card/head");
  const Ref<RoleChangeHeadPanel> heads = WaitForPanel<RoleChangeHeadPanel>();
  // Waiting for a tab that must exist shows that the menu has been built, so the missing pin tab
  // is not merely late.
  WaitForNode("menulist/menu_headframe");
  RunFor(0.5);
  EXPECT_FALSE(heads->FindChild("menulist/menu_pin", true, false));
}

TEST_F(ProfileTest, ARenameRefusesSpacesAndTheSameNameThenPaysWithACardOrDiamonds) {
  EnterGame();
  const std::string nick = role()->nick;
  TapIn(OpenRoleInfo(), "content/menu_player/card/btn_edit_name");
  const Ref<RoleChangeNamePanel> window = WaitForPanel<RoleChangeNamePanel>();

  // Spaces alone are an empty name, and the own name with spaces around it is the same name.
  // Each tip differs from the one before, so that each is seen to come.
  for (const auto& [typed, tip] : {std::pair<std::string, std::string_view>{"   ", "role_changename_tip2"},
                                   {" " + nick + " ", "role_changename_tip4"},
                                   {"", "role_changename_tip2"}}) {
    // With the nick "Ann", the three rounds type three spaces, then " Ann ", then nothing. Both
    // empty forms give tip2 and the padded nick gives tip4, so the spaces are cut before either
    // comparison.
    Rename(window, typed);
    WaitForTip(tip);
  }
  // The three refusals are the client's own; the server never hears of them.
  EXPECT_TRUE(sandbox.game.Requests<C2M_CHARACTER_RENAME>().empty());

  // Without a card, the diamonds are asked for; the server that finds too few refuses.
  SetServerGold(10);
  // The client still believes that it can pay, so it asks for the diamonds and sends the request.
  // With too few in its own copy it would lead to the shop instead, as the next test shows.
  Rename(window, "Corsair");
  WaitForNode("btn1");
  RunFor(0.5);
  Tap("btn1");
  // The request is recorded when it arrives, before the client has handled the answer. The second
  // that follows gives the refusal time to come, and only then does the unchanged nick mean
  // anything.
  WaitUntil("the refusal", [&] { return sandbox.game.Requests<C2M_CHARACTER_RENAME>().size() == 1; });
  RunFor(1);
  EXPECT_EQ(role()->nick, nick);

  // A card pays without asking, and the server's answer closes the window and renames the role everywhere.
  PluginMM::system->model->SendGetCodeReward("RENAME");
  // The count must reach the client before the next rename, because the card decides whether the
  // diamonds are asked for.
  WaitUntil("the card", [] { return PluginMM::package->model->GetItemNum(kRenameCard) == 1; });
  const Ref<CommonRewardPanel> reward = WaitForPanel<CommonRewardPanel>();
  TapIn(reward, "btn_ok");
  WaitUntil("the reward closed", [&] { return !reward->IsShow(); });
  // Typed with spaces around it, the name goes out without them: the request below carries
  // "Corsair".
  Rename(window, " Corsair ");
  WaitUntil("the new name", [] { return role()->nick == "Corsair"; });
  const auto renames = sandbox.game.Requests<C2M_CHARACTER_RENAME>();
  // One request was refused for want of diamonds and one was paid with the card. A rename also
  // carries the gender, here the role's present one.
  ASSERT_EQ(renames.size(), 2);
  EXPECT_EQ(renames[1]->nick, "Corsair");
  EXPECT_EQ(renames[1]->gender, role()->gender);
  WaitUntil("the window closed", [&] { return !window->IsShow(); });
  EXPECT_EQ(PluginMM::package->model->GetItemNum(kRenameCard), 0);
  // The role window has stayed open beneath the name window, and its text must follow the new name
  // without being opened again.
  const Ref<RoleInfoPanel> info = UIManager::FindPanel<RoleInfoPanel>();
  WaitUntil("the window's name",
            [&] { return mygui_ext::GetText(info->FindChild("content/menu_player/card/player_name")) == "Corsair"; });
}

TEST_F(ProfileTest, TooFewDiamondsLeadToTheShopAndSendNothing) {
  EnterGame();
  // Only the client's copy is lowered, the reverse of SetServerGold, so the client itself stops
  // the rename before a request is made.
  role()->gold = 10;
  TapIn(OpenRoleInfo(), "content/menu_player/card/btn_edit_name");
  Rename(WaitForPanel<RoleChangeNamePanel>(), "Corsair");
  // The question is found by its text anywhere in the shown interface, so the test does not depend
  // on which window asks it.
  WaitUntil("the question", [] { return Contains(UIManager::DumpTree(), Lang::GetString("charge_moshibuzu")); });
  EXPECT_TRUE(sandbox.game.Requests<C2M_CHARACTER_RENAME>().empty());
}

TEST_F(ProfileTest, TheGenderWindowOffersARandomNameAndSendsItWithTheChosenGender) {
  EnterGame();
  // The window is opened directly rather than through taps. Its random name arrives after it is
  // shown, so the field is read only once it is visible and filled.
  const Ref<RoleChangeGenderPanel> window = PluginMM::character->ShowChangeGender(true);
  WaitUntil("a random name", [&] {
    const auto input = window->Visible() ? window->FindChild<InputField>("input", true, false) : nullptr;
    return input && !input->text().empty();
  });
  const std::string offered = window->FindChild<InputField>("input")->text();
  TapIn(window, "btn_sure");
  WaitUntil("the window closed", [&] { return !window->IsShow(); });
  const auto renames = sandbox.game.Requests<C2M_CHARACTER_RENAME>();
  ASSERT_EQ(renames.size(), 1);
  EXPECT_EQ(renames[0]->nick, offered);
  // No gender was tapped, so 1 is the window's choice at the start; the female item sends 2, as
  // the next test shows.
  EXPECT_EQ(renames[0]->gender, 1);
  EXPECT_EQ(role()->nick, offered);
}

// The first name is sent as typed, spaces and all, with the gender chosen; an empty one is refused.
TEST_F(ProfileTest, TheGenderWindowSendsTheNameAsTypedAndRefusesAnEmptyOne) {
  EnterGame();
  const Ref<RoleChangeGenderPanel> window = PluginMM::character->ShowChangeGender(true);
  // The random name must have come before the field is emptied. Arriving later, it would fill the
  // field again and the empty name would not be tested.
  WaitUntil("a random name", [&] {
    const auto input = window->Visible() ? window->FindChild<InputField>("input", true, false) : nullptr;
    return input && !input->text().empty();
  });
  window->FindChild<InputField>("input")->set_text("");
  TapIn(window, "btn_sure");
  WaitForTip("role_changename_tip2");
  TapIn(window, "select_list/item_female");
  window->FindChild<InputField>("input")->set_text(" Corsair ");
  TapIn(window, "btn_sure");
  WaitUntil("the name sent", [&] { return !sandbox.game.Requests<C2M_CHARACTER_RENAME>().empty(); });
  const auto renames = sandbox.game.Requests<C2M_CHARACTER_RENAME>();
  // A single request means that the empty name sent nothing. Unlike the rename window, this one
  // keeps the spaces: " Corsair " goes out with both.
  ASSERT_EQ(renames.size(), 1);
  EXPECT_EQ(renames[0]->nick, " Corsair ");
  EXPECT_EQ(renames[0]->gender, 2);
}

// The head bar shows the player's own face, a hero's or a heroine's as the gender window chose.
TEST_F(ProfileTest, TheHeadAtHomeIsTheFaceOfTheChosenGender) {
  EnterGame();
  // Both genders are chosen in turn, so at least one round has to change the face, whatever the
  // role began with.
  for (const auto& [gender, tab, face] : {std::tuple{2, "item_female", "head_11102"}, {1, "item_male", "head_11101"}}) {
    const Ref<RoleChangeGenderPanel> window = PluginMM::character->ShowChangeGender(true);
    TapIn(window, Format("select_list/{0}", tab));
    TapIn(window, "btn_sure");
    WaitUntil("the gender", [&] { return role()->gender == gender; });
    // The face's number follows the five characters of "head_", so "head_11102" gives 11102, the
    // head_id expected for gender 2.
    EXPECT_EQ(role()->head_id, std::stoi(std::string(face).substr(5)));
    // The picture loads after the role has changed, so the texture may be null or still the former
    // one while this waits.
    const Weak<RawImage> icon = FindNode("head/icon")->GetComponent<RawImage>();
    WaitUntil(face, [&] { return icon->texture() && icon->texture()->name == face; });
  }
}

TEST_F(ProfileTest, AGiftCodeIsRefusedEmptyRewardedOnceAndRefusedWhenUsed) {
  EnterGame();
  TapSetting("btn_exchange");
  Ref<CommonInputPanel> input = WaitForPanel<CommonInputPanel>();
  TapIn(input, "btn2");
  // An empty code is refused by the client with a tip, and the window stays open for the next
  // attempt.
  WaitForTip("setting_cdcodetip2");
  EXPECT_TRUE(input->IsShow());

  constexpr int32_t kCoins = 21010119;
  // The account may already hold coins, so the reward is measured against this count: the code
  // adds 20, and the refused second use must leave it there.
  const int64_t coins = PluginMM::package->model->GetItemNum(kCoins);
  input->FindChild<InputField>("input")->set_text("WELCOME");
  TapIn(input, "btn2");
  const Ref<CommonRewardPanel> reward = WaitForPanel<CommonRewardPanel>();
  WaitUntil("the coins", [&] { return PluginMM::package->model->GetItemNum(kCoins) == coins + 20; });
  EXPECT_EQ(reward->setup.equiplist->size(), 2);
  TapIn(reward, "btn_ok");
  WaitUntil("the reward closed", [&] { return !reward->IsShow(); });

  // Declared before the used code is sent and alive to the end of the test, so that errors logged
  // by the refusal fall within its scope.
  const ExpectedErrors refused;
  PluginMM::system->model->SendGetCodeReward("WELCOME");
  // The second request is this one. The first was the accepted "WELCOME", and the empty code sent
  // none.
  WaitUntil("the refusal", [&] { return sandbox.game.Requests<C2B_ACTIVATION_CODE_USE>().size() == 2; });
  RunFor(1);
  // The reference is to the reward window closed above, which would be shown again if the used
  // code were rewarded.
  EXPECT_FALSE(reward->IsShow());
  EXPECT_EQ(PluginMM::package->model->GetItemNum(kCoins), coins + 20);
}

TEST_F(ProfileTest, TheServersListTheCurrentAndTheNewestAndAMoveRestartsOnTheOther) {
  EnterGame();
  TapSetting("btn_sever_switch");
  const Ref<ChangeServerPanel> servers = WaitForPanel<ChangeServerPanel>();
  WaitForNode("serveritem2");
  // The player is on server 1, and server 2 is the newest, so the two marks sit on different
  // entries.
  EXPECT_TRUE(FindNode("serveritem1/icon_my_sever"));
  EXPECT_TRUE(FindNode("serveritem2/icon_new_sever"));
  EXPECT_EQ(servers->m_newserver->server_name, "Sandbox 2");

  TapIn(servers, "btn_area_switch");
  const Ref<RoleChangeAreaPanel> areas = WaitForPanel<RoleChangeAreaPanel>();
  WaitForNode("areaitemeu2");
  RunFor(0.5);
  Tap("areaitemeu2");
  WaitForNode("btn1");
  RunFor(0.5);
  Tap("btn1");
  // The area is stored when the question is confirmed, before the area window's own button is
  // tapped.
  WaitUntil("the area kept", [] { return MyPlayerPrefs::GetString("area_id") == "eu2"; });
  TapIn(areas, "btn_ok");
  WaitUntil("the area's tip", [] {
    return BaseMM::notice->LastTip() == Lang::GetString("setting_area_state", SystemControl::GetAreaName("eu2"));
  });
  // The server entries lie in the window beneath, so the area window has to be gone before one of
  // them is tapped.
  WaitUntil("the area window closed", [&] { return !areas->IsShow(); });

  Tap("serveritem2");
  WaitForNode("btn1");
  RunFor(0.5);
  Tap("btn1");
  WaitUntil("the restart", [] { return BaseApp::restart_type == RestartType::ChangeServer; });
  // The restart's type is set early, long before the login is over. The server is checked for null
  // because it may be missing while the client logs in again.
  WaitUntil("home on the other server",
            [] { return IsHome() && BaseMM::login->model->Server && BaseMM::login->model->Server->server_id == 2; });
}

// The server window lists the open servers, the later opened first and of one opening the current one first, and of
// those never entered only the newest; a closed server is never listed, the current one neither.
TEST_F(ProfileTest, TheServerWindowListsTheOpenServersEnteredOrNewestByOpeningAndTheCurrentFirst) {
  EnterGame();
  LoginModel& login = *BaseMM::login->model;
  // The lists and the current server are kept here and put back at the end, because the test
  // writes its own servers into the live login model.
  const Array<Ref<ServerInfoRegion>> servers = login.ServerList;
  const Ref<ServerInfoRegion> server = login.Server;
  const auto make = [](int32_t id, int32_t open_time, bool entered, int32_t status) {
    const auto made = New<ServerInfoRegion>();
    made->server_id = id;
    made->open_time = open_time;
    made->Inited = entered;
    made->ServerStatus = status;
    return made;
  };
  // Held by its own name because the login model must point to the same object as the list, and
  // its status is changed later.
  const Ref<ServerInfoRegion> current = make(5, 300, true, ServerInfoRegion::kOpen);
  login.ServerList = {make(1, 100, true, ServerInfoRegion::kOpen),
                      make(2, 300, false, ServerInfoRegion::kOpen),
                      make(3, 300, true, ServerInfoRegion::kOpen),
                      make(4, 400, true, 0),
                      current,
                      make(6, 200, false, ServerInfoRegion::kOpen)};
  login.Server = current;
  const auto ids = [](const Array<Ref<ServerInfoRegion>>& list) {
    Array<int32_t> listed;
    for (const Ref<ServerInfoRegion>& entry : list) listed.push_back(entry->server_id);
    return listed;
  };
  // Server 4 opened last, at 400, but is closed and drops out. At 300 come 5, 2 and 3, with the
  // current 5 first; then 6 at 200 and 1 at 100.
  EXPECT_THAT(ids(ChangeServerPanel::SortedServers()), testing::ElementsAre(5, 2, 3, 6, 1));
  // Servers 5, 3 and 1 were entered and stay. Of the others, one stays only if it leads the sorted
  // order; 5 leads, so 2 and 6 both go.
  EXPECT_THAT(ids(ChangeServerPanel::ListedServers()), testing::ElementsAre(5, 3, 1));
  // Closed, the current server gives way to the newest that is open, entered or not.
  current->ServerStatus = 0;
  // Without 5 the sorted order is 2, 3, 6, 1. Now 2 leads and is listed although never entered,
  // while 6 is still left out.
  EXPECT_THAT(ids(ChangeServerPanel::ListedServers()), testing::ElementsAre(2, 3, 1));
  login.ServerList = servers;
  login.Server = server;
}

// The settings show a button for each social page that the server names, and their group only when it names one.
TEST_F(ProfileTest, TheSettingsShowTheSocialPagesThatTheServerNamesAndNoGroupWithoutAny) {
  EnterGame();
  // A reference to the live settings, so the changes below are what the role window reads when it
  // opens.
  ServerConfigInfo& pages = *BaseMM::login->model->ServerConfigInfo;
  pages.facebook_url.clear();
  pages.vk_url = "https://vk.example/dravik";
  pages.twitter_url.clear();
  const Ref<RoleInfoPanel> info = OpenRoleInfo();
  // A missing node counts as not shown, and only the node's own state is asked, not that of its
  // parents.
  const auto shown = [&](const char* name) {
    const Weak<SceneObject> node = mygui_ext::FindChild(info->sceneObject(), name, true, false);
    return node && node->IsActiveSelf();
  };
  TapIn(info, "menulist/menu_setting");
  RunFor(0.5);
  EXPECT_TRUE(shown("connect_info"));
  EXPECT_TRUE(shown("btn_vk"));
  EXPECT_FALSE(shown("btn_fb"));
  EXPECT_FALSE(shown("btn_twitter"));

  pages.vk_url.clear();
  info->Hide();
  WaitUntil("the window closed", [&] { return !info->IsShow(); });
  RunFor(0.5);
  // The window is opened anew because the addresses were changed while it was open, and its
  // buttons have to be set from the new ones.
  const Ref<RoleInfoPanel> again = OpenRoleInfo();
  TapIn(again, "menulist/menu_setting");
  RunFor(0.5);
  const Weak<SceneObject> group = mygui_ext::FindChild(again->sceneObject(), "connect_info", true, false);
  EXPECT_FALSE(group && group->IsActiveSelf());
}

TEST_F(ProfileTest, APushSwitchSendsTheWholeList) {
  EnterGame();
  TapSetting("btn_message");
  WaitForPanel<PushSettingPanel>();
  WaitForNode("item1/side_grid");
  RunFor(0.5);
  Tap("item1/side_grid");
  WaitUntil("the change", [&] { return !sandbox.game.Requests<PackPushMessage::C2M_SET_PUSH_MESSAGE_INFO>().empty(); });
  // The entries on screen count from 1 and the list from 0, so tapping item1 turns sent[0] off.
  // The untouched second kind goes along with its 1, which shows that the list is sent whole.
  const auto sent = sandbox.game.Requests<PackPushMessage::C2M_SET_PUSH_MESSAGE_INFO>()[0]->set_list;
  ASSERT_EQ(sent.size(), 3);
  EXPECT_EQ(sent[0]->status, 0);
  EXPECT_EQ(sent[1]->status, 1);

  // A kind in a state other than on is switched on.
  (*PluginMM::sdk->model->pushsetlist)[1]->status = 2;
  PluginMM::sdk->model->OnPushSetUpdate.Invoke();
  RunFor(0.5);
  Tap("item2/side_grid");
  WaitUntil("the second change",
            [&] { return sandbox.game.Requests<PackPushMessage::C2M_SET_PUSH_MESSAGE_INFO>().size() == 2; });
  EXPECT_EQ(sandbox.game.Requests<PackPushMessage::C2M_SET_PUSH_MESSAGE_INFO>()[1]->set_list[1]->status, 1);
}

TEST_F(ProfileTest, AGradeSendsItAndTheCloseAndAsksNoMoreThatDay) {
  EnterGame();
  Ref<AppStoreRatePanel> rating;
  // The state has to have come from the server before the check, which reads it to decide whether
  // to open the window.
  WaitUntil("the rating's state", [&] { return PluginMM::system->model->rate_status == 0; });
  rating = PluginMM::system->CheckShowRatePanel(4);
  ASSERT_TRUE(rating);
  TapIn(rating, "btn_grade1");
  WaitForTip("setting_rate1");
  WaitUntil("both answers", [&] { return sandbox.game.Requests<C2M_GAME_RATING_OPER>().size() == 2; });
  const auto answers = sandbox.game.Requests<C2M_GAME_RATING_OPER>();
  // Two requests in order: the grade, with oper 2 and rating 1, then the close, with oper 1 and
  // rating 0.
  EXPECT_EQ((std::array<int, 4>{answers[0]->oper, *answers[0]->rating, answers[1]->oper, *answers[1]->rating}),
            (std::array<int, 4>{2, 1, 1, 0}));
  // The number given to CheckShowRatePanel travels to the server as the sort.
  EXPECT_EQ(answers[0]->sort_id, 4);
  WaitUntil("the rated state", [] { return PluginMM::system->model->rate_status == 1; });
  // With the state at 1 the check gives no window, even for the same sort.
  EXPECT_FALSE(PluginMM::system->CheckShowRatePanel(4));
}

TEST_F(ProfileTest, AClosedRatingSendsOnlyTheCloseAndWaitsADay) {
  EnterGame();
  WaitUntil("the rating's state", [&] { return PluginMM::system->model->rate_status == 0; });
  const Ref<AppStoreRatePanel> rating = PluginMM::system->CheckShowRatePanel(6);
  ASSERT_TRUE(rating);
  TapIn(rating, "btn_exit");
  // The close alone sends one request, where a grade sends two.
  WaitUntil("the answer", [&] { return sandbox.game.Requests<C2M_GAME_RATING_OPER>().size() == 1; });
  const auto answer = sandbox.game.Requests<C2M_GAME_RATING_OPER>()[0];
  EXPECT_EQ(answer->oper, 1);
  EXPECT_EQ(answer->rating, 0);
  // The time of this showing comes with the server's answer. Without waiting for it, the check
  // below could still see the old time and open the window again.
  WaitUntil("the new time", [] { return PluginMM::system->model->last_rate_show_time > 0; });
  EXPECT_FALSE(PluginMM::system->CheckShowRatePanel(6));
}

// A fresh role is 100 experience short of level 9, whose row gives energy, arena tickets and rewards.
TEST_F(ProfileTest, EnoughExperienceAsksForTheNextLevelAndTheTownCelebratesIt) {
  EnterGame();
  WaitUntil("home", IsHome);
  // The numbers below rest on this start: 100 more experience is just enough for level 9.
  ASSERT_EQ(role()->level, 8);
  const int32_t vit = role()->vit;
  // The server's account is raised first, so that it agrees to the level when asked. The client is
  // then sent only the role's id and the new experience; it must find out by itself that the level
  // is due.
  sandbox.game.ForEachSession([](sandbox::Session& session) {
    const auto& character = sandbox::AccountOf(session).character;
    character->exp = *character->exp + 100;
    session.Send(Make<M2C_CHARACTER_UPDATE_ATTRIB>([&](auto& r) {
      r.ch = Make<Character>([&](auto& ch) {
        ch.gcid = character->gcid;
        ch.exp = character->exp;
      });
    }));
  });
  const Ref<RoleLevelUpPanel> window = WaitForPanel<RoleLevelUpPanel>();
  EXPECT_EQ(window->before(), 8);
  EXPECT_EQ(window->after(), 9);
  // Exactly one request, so the client does not ask again while the first is being answered.
  ASSERT_EQ(sandbox.game.Requests<C2M_CHARACTERS_UPGRADE>().size(), 1);
  EXPECT_EQ(sandbox.game.Requests<C2M_CHARACTERS_UPGRADE>()[0]->level, 9);
  // Level 9 brings 10 energy. With 50 before, the window's line shows 50 and then 60 in green.
  EXPECT_EQ(role()->vit, vit + 10);
  WaitUntil("the gains", [&] { return window->Visible() && FindNode("vititem/value"); });
  EXPECT_EQ(TextOf("vititem/value"), Format("{0}#584<color=green1>{1}</color>", vit, vit + 10));
  EXPECT_EQ(TextOf("title2/Text"), Lang::GetString("role_tip1", 9));
  TapIn(window, "btn_ok");
  WaitUntil("the window closed", [&] { return !window->IsShow(); });
}

TEST_F(ProfileTest, TheOverlayPrintsTheFramesAndMemoryWhileTheConsoleSwitchIsOn) {
  EnterGame();
  PluginMM::gm->is_stat_open = true;
  PluginMM::stat->ShowStatPanel(true);
  // The node may exist before its first figures are printed, so the wait is for the text's
  // beginning.
  WaitUntil("the figures", [] {
    const auto stat = FindNode("stat");
    return stat && mygui_ext::GetText(stat).starts_with("fps:");
  });
  // The expression must match the whole text, so its open end allows for whatever follows the
  // memory figures.
  EXPECT_THAT(TextOf("stat"), testing::MatchesRegex("fps:[0-9]+, mem:[0-9]+ MB,alloc/reserved [0-9]+/[0-9]+.*"));
  // Turning the switch off is enough: the overlay goes without another call to ShowStatPanel.
  PluginMM::gm->is_stat_open = false;
  WaitUntil("the figures hidden", [] { return !FindNode("stat"); });
}

}  // namespace
}  // namespace dravik

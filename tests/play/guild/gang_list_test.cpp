// The guild list as a guildless player uses it against the sandbox: its pages, the row's one action, a search and the
// way back, a join at once, which closes it, an application that the master accepts later or refuses, and a join
// that the guild's grade refuses.

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/mode.h"
#include "data/entity/mode.h"
#include "features/gang/find/gang_apply_info_panel.h"
#include "features/gang/find/gang_list_panel.h"
#include "features/gang/gang_control.h"
#include "features/gang/gang_messages.h"
#include "features/gang/gang_model.h"
#include "features/gang/main/gang_main_panel.h"
#include "net/dispatch/opcode_map.h"
#include "resource/lang/lang.h"
#include "tests/play/play.h"
#include "ui/common/input/common_input_panel.h"
#include "ui/common/notice_control.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/framework/logic/ui_logic.h"
#include "ui/framework/panel/ui_manager.h"
#include "ui/widgets/list/list.h"

namespace dravik {
namespace {

using namespace PackGang;

class GangList : public PlayTest {
 protected:
  void SetUp() override {
    EnterGame();
    sandbox.game.RecordRequests();
    PluginMM::gang->ShowGangPanel();
    panel = WaitForPanel<GangListPanel>();
    WaitUntil("the first page", [&] { return !panel->gang_list->arr_gang->empty(); });
    RunFor(0.5);
  }
  /// The action button of the guild's row, once that row shows it.
  Weak<SceneObject> RowButton(std::string_view title, std::string_view button) {
    Weak<SceneObject> found;
    WaitUntil(Format("{0} of {1}", button, title), [&] {
      const Weak<List> list = panel->FindChild<List>("scroll_gang_list/content", false, false);
      if (!list) return false;
      for (const Ref<GangSimpleData>& gang : *panel->Shown()->arr_gang) {
        if (gang->title.value_or("") != title) continue;
        const Weak<SceneObject> row = list->FindItemByData(Value(gang));
        found = row ? mygui_ext::FindChild(row, button, true, false) : nullptr;
      }
      return found != nullptr;
    });
    return found;
  }
  void Search(std::string_view name) {
    Tap("btn_search");
    WaitForPanel<CommonInputPanel>();
    if (!name.empty()) TypeInto("input", name);
    Tap("btn2");
    RunFor(0.5);
  }

  Ref<GangListPanel> panel;
};

TEST_F(GangList, ARowOffersOneActionAndAnApplicationCanBeWithdrawn) {
  EXPECT_EQ(panel->gang_list->arr_gang->size(), 8);
  EXPECT_EQ((*panel->gang_list->arr_gang)[0]->id, 7001) << "by prestige";
  Tap(RowButton("Salt Wardens", "btn_apply"));
  Tap(RowButton("Salt Wardens", "btn_delete"));
  RowButton("Salt Wardens", "btn_apply");
  EXPECT_EQ(sandbox.game.Requests<C2B_GANG_JOIN_APPLY>().size(), 1);
  EXPECT_EQ(sandbox.game.Requests<C2B_GANG_DELETE_JOIN_APPLY>().size(), 1);
}

// A row says how its guild takes players.
TEST_F(GangList, ARowTellsItsGuildsJoinRule) {
  for (const auto& [title, key] :
       {std::pair{"Ember Court", "gang_main_join1"}, std::pair{"Salt Wardens", "gang_main_join0"}})
    EXPECT_EQ(mygui_ext::GetText(mygui_ext::FindChild(RowButton(title, "info5"), "Text")), Lang::GetString(key))
        << title;
}

// A row shows its guild's members, prestige in sum, stars and the grade that it asks, grade 1 for none.
TEST_F(GangList, ARowShowsItsGuildsCard) {
  struct Case {
    std::string_view title, members, prestige;
    int32_t grade;
  };
  for (const Case& row : {Case{"Salt Wardens", "6/30", "2000", 1}, Case{"Night Harbor", "2/30", "1000", 3}}) {
    const auto cell = [&](std::string_view node) {
      return mygui_ext::GetText(mygui_ext::FindChild(RowButton(row.title, node), "Text"));
    };
    EXPECT_EQ(cell("info1"), row.members) << row.title;
    EXPECT_EQ(cell("info2"), row.prestige) << row.title;
    EXPECT_EQ(cell("info3"), "2★") << row.title;
    EXPECT_EQ(cell("info4"), Lang::GetString("gang_main_arena_level", DB::ArenaLevelMap[row.grade]->title))
        << row.title;
  }
}

TEST_F(GangList, ASearchShowsItsGuildsUntilTheWayBack) {
  Search("");
  EXPECT_EQ(BaseMM::notice->LastTip(), Lang::GetString("gang_list_search_tip1"));
  Search("zzz");
  WaitUntil("no guild found", [] { return BaseMM::notice->LastTip() == Lang::GetString("gang_list_search_tip2"); });
  EXPECT_EQ(panel->show_type, GangListPanel::kShowPages);
  Search("salt");
  WaitUntil("the search's view", [&] { return panel->show_type == GangListPanel::kShowSearch; });
  EXPECT_EQ(panel->search_gang_list->arr_gang->size(), 1);
  EXPECT_FALSE(panel->FindChild("bottom/btn_box/btn_search")->IsActiveSelf());
  Tap("btn_return");
  WaitUntil("the pages again", [&] { return panel->show_type == GangListPanel::kShowPages; });
  EXPECT_EQ(panel->gang_list->arr_gang->size(), 8) << "a page already listed adds nothing";
}

/// A page keeps the guilds already listed where they first came, and a refusal of someone else's application changes no
/// row.
TEST_F(GangList, APageAddsOnlyNewGuildsAndAnotherPlayersRefusalChangesNothing) {
  const Ref<GangSimpleData> first = (*panel->gang_list->arr_gang)[0];
  const auto page = Make<B2C_GANG_GET_GANG_LIST>([&](auto& r) {
    r.page_id = uint8_t{2};
    r.is_show_all = uint8_t{0};
    r.arr_gang = Array{Make<GangSimpleData>([](auto& g) {
      g.id = 7001;
      g.title = "Salt Wardens again";
    }),
                       Make<GangSimpleData>([](auto& g) {
      g.id = 7999;
      g.title = "Late Comers";
    })};
  });
  OpcodeMap::DispatchProbuf(static_cast<uint32_t>(page->kOpcode), page);
  ASSERT_EQ(panel->gang_list->arr_gang->size(), 9);
  EXPECT_EQ((*panel->gang_list->arr_gang)[0], first);
  EXPECT_EQ((*panel->gang_list->arr_gang)[8]->id, 7999);

  const auto filed = Make<B2C_GANG_JOIN_APPLY>([](auto& r) {
    r.gang_id = 7001;
    r.is_direct_join = uint8_t{0};
    r.is_success = uint8_t{1};
    r.title = "Salt Wardens";
  });
  OpcodeMap::DispatchProbuf(static_cast<uint32_t>(filed->kOpcode), filed);
  RowButton("Salt Wardens", "btn_delete");
  const auto refusal = Make<B2C_GANG_REFUSE_APPLY>([](auto& r) {
    r.applier_unique_key = "someone-else";
    r.gang_title = "Salt Wardens";
    r.gang_id = 7001;
    r.auth_unique_key = "master";
  });
  OpcodeMap::DispatchProbuf(static_cast<uint32_t>(refusal->kOpcode), refusal);
  RunFor(0.2);
  EXPECT_EQ(first->is_join.value_or(0), 1);
  RowButton("Salt Wardens", "btn_delete");
}

TEST_F(GangList, AJoinAtOnceOrAQuickJoinClosesTheList) {
  for (const bool quick : {false, true}) {
    if (quick) {
      PluginMM::gang->model->SendC2B_GANG_MEMBER_LEAVE();
      WaitUntil("the guild left", [] { return !PluginMM::gang->HasGang(); });
      PluginMM::gang->ShowGangPanel();
      WaitUntil("the list again", [&] { return panel->Visible(); });
      RunFor(0.5);
      Tap(panel->FindChild("bottom/btn_box/btn_quick_join"));
    } else {
      Tap(RowButton("Ember Court", "btn_add"));
    }
    WaitUntil("the list closed", [&] { return !panel->Visible(); });
    WaitUntil("the own guild", [] { return PluginMM::gang->HasGang(); });
    WaitUntil("the guild's window", [] {
      const Ref<GangMainPanel> window = UIManager::FindPanel<GangMainPanel>();
      return window && window->Visible();
    });
  }
  EXPECT_EQ(sandbox.game.Requests<C2B_GANG_QUICK_JOIN>().size(), 1);
}

// The master's acceptance comes half a minute after the application: the list closes, the guild's window opens, and
// the bottom bar's guild button wears a dot.
TEST_F(GangList, AnAcceptedApplicationOpensTheGuildWithADot) {
  Tap(RowButton("Salt Wardens", "btn_apply"));
  RowButton("Salt Wardens", "btn_delete");
  EXPECT_FALSE(PluginMM::gang->HasGang());
  AdvanceServerClock(31);
  WaitUntil("the own guild", [] { return PluginMM::gang->HasGang(); });
  const Ref<GangMainPanel> window = WaitForPanel<GangMainPanel>();
  WaitUntil("the list closed", [&] { return !panel->Visible(); });
  EXPECT_TRUE(window->Visible());
  EXPECT_EQ(PluginMM::gang->model->gang_info->gang_info->id, 7001);
  EXPECT_TRUE(UILogic::HasFlag("BottomLogic/gang"));
}

// Tidebreakers' master turns every application down half a minute after it: the row offers the application again,
// and the player stays without a guild, on the list.
TEST_F(GangList, ARefusedApplicationOffersTheApplicationAgain) {
  Tap(RowButton("Tidebreakers", "btn_apply"));
  RowButton("Tidebreakers", "btn_delete");
  int refusals = 0;
  const Ref<Object> listener = New<Object>();
  PluginMM::gang->model->RecvRefuseApply.AddLisenter(listener, [&](const Ref<B2C_GANG_REFUSE_APPLY>& refusal) {
    EXPECT_EQ(*refusal->gang_title, "Tidebreakers");
    ++refusals;
  });
  AdvanceServerClock(31);
  WaitUntil("the refusal", [&] { return refusals > 0; });
  RowButton("Tidebreakers", "btn_apply");
  EXPECT_EQ(refusals, 1);
  EXPECT_FALSE(PluginMM::gang->HasGang());
  EXPECT_TRUE(panel->Visible());
  EXPECT_EQ(sandbox.game.Requests<C2B_GANG_JOIN_APPLY>().size(), 1);
}

// A row's card draws its guild and offers the one action, which follows the answers; its member tab lists the guild.
TEST_F(GangList, ACardOffersItsOneActionAndListsTheMembers) {
  Tap(RowButton("Salt Wardens", "btn_check"));
  const Ref<GangApplyInfoPanel> card = WaitForPanel<GangApplyInfoPanel>();
  WaitUntil("the guild's full record", [&] { return card->Visible() && card->gang_list == nullptr; });
  const auto offers = [&](std::string_view action) {
    for (const std::string_view each : {"btn_apply", "btn_add", "btn_delete"}) {
      if (card->FindChild(Format("viewstack/gang_info/{0}", each))->IsActiveSelf() != (each == action)) return false;
    }
    return true;
  };
  EXPECT_EQ(mygui_ext::GetText(card->FindChild("name")), "Salt Wardens");
  EXPECT_EQ(mygui_ext::GetText(card->FindChild("viewstack/gang_info/info1/Text")), "6/30");
  EXPECT_EQ(mygui_ext::GetText(card->FindChild("viewstack/gang_info/info2/Text")), "2000");
  EXPECT_TRUE(offers("btn_apply"));
  Tap(card->FindChild("viewstack/gang_info/btn_apply"));
  WaitUntil("the withdrawal offered", [&] { return offers("btn_delete"); });
  Tap(card->FindChild("viewstack/gang_info/btn_delete"));
  WaitUntil("the application offered again", [&] { return offers("btn_apply"); });

  Tap(card->FindChild("tags/btn_member"));
  const Weak<List> members = card->FindChild<List>("viewstack/gang_member/scroll/content");
  WaitUntil("the members", [&] { return members->ItemCount() == 6; });
  EXPECT_FALSE(card->FindChild("viewstack/gang_info")->IsActiveSelf());
}

// A guild whose arena grade is above the player's answers the join with no success, and its card opens instead.
TEST_F(GangList, AJoinAboveThePlayersGradeOpensTheGuildsCard) {
  Tap(RowButton("Night Harbor", "btn_add"));
  const Ref<GangApplyInfoPanel> card = WaitForPanel<GangApplyInfoPanel>();
  WaitUntil("the card shown", [&] { return card->Visible(); });
  EXPECT_FALSE(PluginMM::gang->HasGang());
  EXPECT_TRUE(panel->Visible());
  const auto asked = sandbox.game.Requests<C2B_GANG_SIMPLE_INFO>();
  ASSERT_FALSE(asked.empty());
  EXPECT_EQ(asked.back()->gang_id, 7003);
}

}  // namespace
}  // namespace dravik

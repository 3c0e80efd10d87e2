/*
 * Opens the guild search, application and creation windows on made-up guilds, as sample rows and
 * one test. Guild builds the records, ShowList and ListOf wrap them in a list reply, and Push
 * sends that reply through the opcode dispatcher, so that the panels fill themselves from it as
 * from a received message. Other rows hand their data to the panel's opening call or place it in
 * the gang model. The character and gang models under PluginMM are shared, so a row sets what its
 * panel needs there before opening it.
 */
#include "base/math/numbers.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/mode.h"
#include "data/entity/character.h"
#include "data/entity/mode.h"
#include "features/gang/find/gang_apply_info_panel.h"
#include "features/gang/find/gang_create_panel.h"
#include "features/gang/find/gang_flag_select_panel.h"
#include "features/gang/find/gang_list_panel.h"
#include "features/gang/find/gang_view_list_panel.h"
#include "features/gang/gang_control.h"
#include "features/gang/gang_messages.h"
#include "features/gang/gang_model.h"
#include "features/gang/main/gang_join_show_panel.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "net/dispatch/opcode_map.h"
#include "resource/lang/lang.h"
#include "tests/ui/panels/guild/own_guild_sample.h"
#include "tests/ui/panels/panel_rows.h"
#include "ui/widgets/controls/toggle.h"
#include "ui/widgets/list/list.h"

namespace dravik {
namespace {

using namespace PackGang;

// The opcode is read from the record itself, so the type passed in decides where it is dispatched
// and a caller has no number to keep in step.
template <class Record>
void Push(const Ref<Record>& record) {
  OpcodeMap::DispatchProbuf(static_cast<uint32_t>(record->kOpcode), record);
}

// Several fields follow from the arguments. Guild 7001 gets 5 + 7001 % 7 = 6 members of 30 and
// 7001 % 5 + 1 = 2 stars, so neighbouring ids give rows that differ. A guild with direct set to 1
// asks no grade (0), any other asks grade 3.
Ref<GangSimpleData> Guild(int32_t id, std::string title, int32_t badge, uint8_t direct, uint8_t applied) {
  return Make<GangSimpleData>([&](auto& g) {
    g.id = id;
    g.title = std::move(title);
    g.badge_id = badge;
    g.is_direct_join = direct;
    g.arena_big_level = static_cast<uint16_t>(direct == 1 ? 0 : 3);
    g.member_count = static_cast<uint16_t>(5 + id % 7);
    g.member_max = uint16_t{30};
    g.is_join = applied;
    g.gang_boos_star = id % 5 + 1;
    g.prestige = Make<GangPrestige>([&](auto& p) {
      p.arena_score = 1000 + id;
      p.gang_boss_score = 400;
      p.gang_war_score = 250;
    });
  });
}

// The list may be null or empty here, and both send a count of 0.
Ref<IPanel> ShowList(SharedArray<Ref<GangSimpleData>> guilds) {
  PluginMM::character->model->Character = Make<entity::Character>([](auto& role) { role.unique_key = "own"; });
  OpenEveryFeature();
  const Ref<GangListPanel> panel = ShowOne<GangListPanel>();
  Panels::WaitUntilShown(panel);
  // Sent once the panel is shown, so that the reply finds it open. Its total_count stays 8 however
  // few guilds the page carries.
  Push(Make<B2C_GANG_GET_GANG_LIST>([&](auto& r) {
    r.page_id = uint8_t{1};
    r.count = static_cast<uint16_t>(guilds ? guilds->size() : 0);
    r.is_show_all = uint8_t{0};
    r.total_count = 8;
    r.arr_gang = guilds;
  }));
  return panel;
}

/// One row of each action: withdraw, join at once, apply.
PANEL_ROW(GangListPanel) {
  return ShowList(Array{Guild(7001, "Salt Wardens", 1, 0, 1), Guild(7002, "Ember Court", 2, 1, 0),
                        Guild(7003, "Night Harbor", 3, 1, 0), Guild(7004, "Tidebreakers", 4, 0, 0)});
}

PANEL_ROW(GangListPanel_Empty) { return ShowList(Array<Ref<GangSimpleData>>{}); }

PANEL_ROW(GangJoinShowPanel) {
  // ShowPanel takes no guild here, so the model has to hold the invitation before the call.
  PluginMM::gang->model->join_show_info = Make<B2C_GET_JOIN_GANG_SHOW>([](auto& r) {
    r.show_join_time = 0;
    r.gang_id = 7002;
    r.badge_id = 2;
    r.title = "Ember Court";
    r.master_unique_key = "sample-7002";
    r.time_interval = 0;
  });
  return GangJoinShowPanel::ShowPanel();
}

PANEL_ROW(GangCreatePanel) {
  Random::Seed(7);  // The same badge proposed at each opening, so that its sprite is loaded once.
  PluginMM::character->model->Character = Make<entity::Character>([](auto& role) { role.gold = 800; });
  return GangCreatePanel::ShowPanel();
}

PANEL_ROW(GangFlagSelectPanel) { return GangFlagSelectPanel::ShowPanel(4, {}); }

// Unlike ShowList, this reads the size without a null check, so the list must exist.
Ref<B2C_GANG_GET_GANG_LIST> ListOf(SharedArray<Ref<GangSimpleData>> guilds) {
  return Make<B2C_GANG_GET_GANG_LIST>([&](auto& r) {
    r.page_id = uint8_t{1};
    r.count = static_cast<uint16_t>(guilds->size());
    r.arr_gang = guilds;
  });
}

/// The second of three guilds, with an open application, before its full record comes.
PANEL_ROW(GangApplyInfoPanel) {
  PluginMM::character->model->Character = Make<entity::Character>([](auto& role) { role.unique_key = "own"; });
  const auto list = ListOf(Array{Guild(7002, "Ember Court", 2, 1, 0), Guild(7001, "Salt Wardens", 1, 0, 1),
                                 Guild(7003, "Night Harbor", 3, 1, 0)});
  // The index counts from zero: 1 picks guild 7001, the one built with its applied flag set.
  const Ref<GangApplyInfoPanel> card = ShowOne<GangApplyInfoPanel>(list, 1);
  card->ShowInfo();
  return card;
}

/// A guild alone, from its full record, on its member tab.
PANEL_ROW(GangApplyInfoPanel_Members) {
  OwnGuildSample::Join(1);
  // This form takes the joined guild's record from the model, so Join must have run first.
  const Ref<GangApplyInfoPanel> card = ShowOne<GangApplyInfoPanel>(PluginMM::gang->model->gang_info->gang_info);
  Panels::WaitUntilShown(card);
  // The toggle is looked up after the wait, when the panel is on screen.
  card->FindChild<Toggle>("tags/btn_member")->Set(true, true);
  return card;
}

PANEL_ROW(GangViewListPanel) {
  PluginMM::character->model->Character = Make<entity::Character>([](auto& role) { role.unique_key = "own"; });
  OpenEveryFeature();
  const Ref<GangViewListPanel> panel = GangViewListPanel::ShowPanel();
  Panels::WaitUntilShown(panel);
  Push(ListOf(Array{Guild(7001, "Salt Wardens", 1, 0, 0), Guild(7002, "Ember Court", 2, 1, 0),
                    Guild(7003, "Night Harbor", 3, 1, 0)}));
  return panel;
}

// A guild that asks a grade the table lacks is logged and its row drawn whole, the grade without a title; the join rule
// and the next row, which asks none and shows grade 1, are drawn as ever.
TEST_F(Panels, GangListPanel_AGradeTheTableLacksDrawsTheRestOfTheRow) {
  // The case rests on grade 9 being absent; if the table ever gains it, the test stops here
  // instead of failing further down for an unclear reason.
  ASSERT_FALSE(DB::ArenaLevelMap.Find(9));
  // Both records are kept in variables because the rows are later looked up by the very record
  // they were drawn from.
  const Ref<GangSimpleData> odd = Guild(7001, "Salt Wardens", 1, 0, 0);
  odd->arena_big_level = uint16_t{9};
  const Ref<GangSimpleData> next = Guild(7003, "Night Harbor", 3, 1, 0);
  // Must exist before the list is shown, since the missing grade is reported while the rows are
  // drawn.
  const ExpectedErrors errors;
  const auto panel = Cast<GangListPanel>(ShowList(Array{odd, next}));
  RunFor(0.3);
  EXPECT_GE(errors.Count(), 1);
  EXPECT_TRUE(errors.Has("9")) << Join(errors.Lines(), "\n");
  const Weak<List> list = panel->FindChild<List>("scroll_gang_list/content");
  ASSERT_TRUE(list);
  const auto cell = [&](const Ref<GangSimpleData>& gang, std::string_view node) {
    const Weak<SceneObject> row = list->FindItemByData(Value(gang));
    // A missing row gives a text that matches none of the expected strings, so the comparison
    // fails readably instead of reading from a null object.
    return row ? mygui_ext::GetText(mygui_ext::FindChild(row, Format("{0}/Text", node))) : "no row";
  };
  EXPECT_EQ(cell(odd, "info4"), Lang::GetString("gang_main_arena_level", ""));
  EXPECT_EQ(cell(odd, "info5"), Lang::GetString("gang_main_join0"));
  // Guild built this one with direct set to 1, hence grade 0, and the row falls back to the title
  // of grade 1.
  EXPECT_EQ(cell(next, "info4"), Lang::GetString("gang_main_arena_level", DB::ArenaLevelMap[1]->title)) << "none asked";
  EXPECT_EQ(cell(next, "info5"), Lang::GetString("gang_main_join1"));
}

}  // namespace
}  // namespace dravik

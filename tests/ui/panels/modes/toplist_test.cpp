#include "core/module/plugin_mm.h"
#include "data/db/tables/gift.h"
#include "data/entity/character.h"
#include "data/entity/store/gift.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "features/toplist/toplist_control.h"
#include "features/toplist/toplist_detail_panel.h"
#include "features/toplist/toplist_enter_panel.h"
#include "features/toplist/toplist_messages.h"
#include "features/toplist/toplist_reward_panel.h"
#include "net/dispatch/opcode_map.h"
#include "resource/lang/lang.h"
#include "tests/ui/panels/panel_rows.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/widgets/list/list.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using namespace PackToplist;

template <class Record>
void PushToplist(const Ref<Record>& record) {
  OpcodeMap::DispatchProbuf(static_cast<uint32_t>(record->kOpcode), record);
}

Ref<ToplistMember> Member(int32_t rank, std::string nick, std::string desc, Optional<uint8_t> last_rank) {
  return Make<ToplistMember>([&](auto& m) {
    m.gcid = uint64_t(9000 + rank);
    m.rank = static_cast<uint8_t>(rank);
    m.ch_nick = std::move(nick);
    m.desc = std::move(desc);
    m.unique_key = Format("sample-{0}", rank);
    m.head_id = 5;
    m.gender = uint8_t{1};
    if (rank % 2 == 0) {
      m.gang_id = 7001;
      m.gang_title = "Ember Vanguard";
    }
    m.last_rank = last_rank;
  });
}

/// A board that stays fresh while the window shows, so that it is not asked again.
Ref<B2C_TOPLIST_GET> Board(int32_t sort_id, std::string my_desc, int32_t my_rank) {
  return Make<B2C_TOPLIST_GET>([&](auto& r) {
    r.sort_id = sort_id;
    r.start_rank = 1;
    r.num = 100;
    r.my_rank = my_rank;
    r.next_up_time = TimeUtils::GetServerTimeSec() + 3600;
    r.total_num = 21;
    r.my_desc = std::move(my_desc);
    r.unique_key = "own";
  });
}

/// A player of every board, whose own rows are those of the key "own".
void OpenBoards() {
  PluginMM::character->model->Character = Make<entity::Character>([](auto& role) {
    role.unique_key = "own";
    role.level = 60;
  });
  OpenEveryFeature();
}

Ref<IPanel> ShowBoard(int32_t sort_id) {
  OpenBoards();
  PluginMM::toplist->ShowToplist(sort_id);
  return FindOne<ToplistDetailPanel>();
}

PANEL_ROW(ToplistDetailPanel) {
  const auto board = Board(ToplistControl::kArena, "2,1320", 6);
  board->toplist = Array{Member(1, "Hollen Vire", "5,2360", 2),  Member(2, "Corvin Ashe", "4,2318", 1),
                         Member(3, "Kestrel Dain", "4,2205", 5), Member(4, "Petra Lune", "5,2153", std::nullopt),
                         Member(5, "Bram Oakes", "5,1887", 4),   Member(6, "Garrick Holt", "2,1320", 6)};
  PushToplist(board);
  return ShowBoard(ToplistControl::kArena);
}

// A row's medal or number and its arrow by the places moved since the last update; the arena's value as a class's
// badge and the score, and the player's own line with the class's title.
TEST_F(Panels, ToplistDetailPanel_RanksArrowsAndTheArenasValues) {
  const auto panel = Cast<ToplistDetailPanel>(OpenToplistDetailPanel());
  WaitUntilShown(panel);
  // The list builds only the rows in view, each by its member.
  std::map<int, Weak<SceneObject>> by_rank;
  for (const Ref<SceneObject>& row : panel->FindChild("content")->Children()) {
    if (const auto member = mygui_ext::FindData<ToplistMember>(row); member && row->IsActiveSelf()) {
      by_rank[member->rank] = row;
    }
  }
  ASSERT_EQ(by_rank.size(), 6);
  const struct {
    int row;
    std::string_view number, up, down;
  } cases[] = {
      {0, "", "1", ""},   // first, from second
      {1, "", "", "1"},   // second, from first
      {2, "", "2", ""},   // third, from fifth
      {3, "4", "", ""},   // no earlier place
      {4, "5", "", "1"},  // from fourth
      {5, "6", "", ""},   // unmoved
  };
  for (const auto& c : cases) {
    const Weak<SceneObject> row = by_rank[c.row + 1];
    EXPECT_EQ(mygui_ext::FindChild(row, "rank_icon")->IsActiveSelf(), c.number.empty()) << c.row;
    EXPECT_EQ(mygui_ext::GetText(mygui_ext::FindChild(row, "rank_number")), c.number) << c.row;
    EXPECT_EQ(mygui_ext::FindChild(row, "rank_up")->IsActiveSelf(), !c.up.empty()) << c.row;
    EXPECT_EQ(mygui_ext::FindChild(row, "rank_down")->IsActiveSelf(), !c.down.empty()) << c.row;
    if (!c.up.empty()) EXPECT_EQ(mygui_ext::GetText(mygui_ext::FindChild(row, "rank_up/Text")), c.up) << c.row;
    if (!c.down.empty()) EXPECT_EQ(mygui_ext::GetText(mygui_ext::FindChild(row, "rank_down/Text")), c.down) << c.row;
  }
  EXPECT_EQ(mygui_ext::GetText(mygui_ext::FindChild(by_rank[1], "info_type3/Text2")), "#5782360");
  EXPECT_EQ(mygui_ext::GetText(panel->FindChild("my_info/text")),
            Lang::GetString("toplist_my_rank", 6) + "\nSilver #5781320");
}

PANEL_ROW(ToplistDetailPanel_Guilds) {
  const auto board = Board(ToplistControl::kGuild, "", 0);
  board->gang_list = Array{Make<ToplistGang>([](auto& g) {
    g.gang_id = 7001;
    g.gang_score = 18340;
    g.badge_id = 1;
    g.title = "Ember Vanguard";
    g.master_nick = "Ilse Marrow";
    g.rank = uint8_t{1};
  }),
                           Make<ToplistGang>([](auto& g) {
    g.gang_id = 7002;
    g.gang_score = 9210;
    g.badge_id = 2;
    g.title = "Silver Owls";
    g.master_nick = "Vey Thorne";
    g.rank = uint8_t{2};
    g.last_rank = uint8_t{1};
  })};
  PushToplist(board);
  return ShowBoard(ToplistControl::kGuild);
}

/// A colour's board that has not come: the notice of an empty board.
PANEL_ROW(ToplistDetailPanel_Waiting) { return ShowBoard(ToplistControl::kFirstColour); }

/// The arena's thresholds: Silver claimed, Gold to claim, Platinum unreached and named for nobody.
PANEL_ROW(ToplistRewardPanel) {
  OpenBoards();
  PluginMM::toplist->ShowRewardPanel(ToplistControl::kArena);
  const auto named = [](int32_t cond, Optional<int32_t> status, std::string nick) {
    return Make<ToplistAward>([&](auto& a) {
      a.gcid = uint64_t{9001};
      a.ch_nick = std::move(nick);
      a.cond = cond;
      a.status = status;
      if (!a.ch_nick->empty()) a.head_id = 5;
    });
  };
  PushToplist(Make<M2C_TOPLIST_AWARD_LIST>([&](auto& r) {
    r.sort_id = ToplistControl::kArena;
    r.data = Array{named(2, 2, "Hollen Vire"), named(3, 1, "Corvin Ashe"), named(4, std::nullopt, "")};
  }));
  return FindOne<ToplistRewardPanel>();
}

// A threshold whose first reward is no pair of item and count shows an empty box with a log line, and the rows after
// it are drawn, where the list stopped at that row.
TEST_F(Panels, ToplistRewardPanel_ARewardThatIsNoPairLeavesItsBoxEmpty) {
  Array<Ref<entity::RewardConf>> arena;
  for (const auto& row : DB::RewardConfList) {
    if (row->sort_id == ToplistControl::kArena) arena.push_back(row);
  }
  ASSERT_EQ(arena.size(), 3);
  arena[1]->equips = Value::ListOf({21011702}).AsList();                   // flat
  arena[2]->equips = Value::ListOf({Value::ListOf({21011702})}).AsList();  // no count
  const ExpectedErrors errors;
  const auto panel = Cast<ToplistRewardPanel>(OpenToplistRewardPanel());
  WaitUntilShown(panel);
  const Weak<List> list = panel->FindChild<List>("content");
  ASSERT_EQ(list->ItemCount(), 3);
  for (int row = 0; row < 3; ++row) {
    const Weak<SceneObject> item = list->GetItem(row);
    EXPECT_EQ(mygui_ext::GetText(mygui_ext::FindChild(item, "Text")), arena[row]->desc) << row;
    EXPECT_EQ(mygui_ext::FindChild(item, "itembox/icon")->IsActiveSelf(), row == 0) << row;
  }
  EXPECT_EQ(errors.Count(), 2);
  EXPECT_TRUE(errors.Has("is no pair of item and count"));
}

/// The town's head, with the dot of the tower's reached threshold.
PANEL_ROW(ToplistEnterPanel) {
  OpenBoards();
  PushToplist(Make<M2C_TOPLIST_AWARD_LIST>([](auto& r) {
    r.sort_id = ToplistControl::kTower;
    r.data = Array{Make<ToplistAward>([](auto& a) {
      a.gcid = uint64_t{9001};
      a.ch_nick = "Hollen Vire";
      a.cond = 10;
      a.status = 1;
    })};
  }));
  const auto panel = ShowNew<ToplistEnterPanel>();
  Panels::WaitUntilShown(panel);
  panel->SetPostion({540, 960});
  return panel;
}

}  // namespace
}  // namespace dravik

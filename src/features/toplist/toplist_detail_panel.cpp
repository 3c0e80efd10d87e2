/*
 * Draws the leaderboards on one panel whose contents follow SortID, the kind now shown. Each
 * showing rebuilds the tabs of the open boards, and drawing a tab asks the model for its board.
 * When a board arrives, the panel redraws if it is the one shown; switching tabs changes SortID
 * and redraws from what the model holds. Player boards and the guild board share the same rows, so
 * each row drawer must set or hide the blocks the other one uses. Rows carry their entry as data,
 * which the click handlers read back.
 */
#include "features/toplist/toplist_detail_panel.h"

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/unlock/func_open_control.h"
#include "data/db/tables/mode.h"
#include "data/defs/open_func_defs.h"
#include "data/entity/character.h"
#include "data/entity/mode.h"
#include "features/gang/gang_control.h"
#include "features/gang/gang_messages.h"
#include "features/gang/gang_model.h"
#include "features/lineup/zhenrong_utils.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "features/role/other/other_player_control.h"
#include "features/toplist/toplist_control.h"
#include "features/toplist/toplist_messages.h"
#include "net/records/character.h"
#include "resource/lang/lang.h"
#include "resource/managers/effects/partical_manager.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/prefab_utils.h"
#include "ui/text/rich/rich_text_parser.h"
#include "ui/widgets/controls/toggle.h"
#include "ui/widgets/controls/toggle_group.h"
#include "ui/widgets/list/kept_items.h"
#include "ui/widgets/list/list.h"
#include "ui/widgets/list/rows_in_place.h"
#include "util/convert/convert_utils.h"

namespace dravik {

using namespace PackToplist;

namespace {

constexpr int32_t kRewardEffect = 404151;
constexpr float kDotOffset = -10;
/// The arena's defence line-up, which an arena board's player is shown with; the campaign's on every other board.
constexpr int32_t kArenaDefenceMode = 18;
constexpr int32_t kCampaignMode = 2;
constexpr int32_t kMedals = 3;

ToplistModel& Boards() { return *PluginMM::toplist->model; }
ToplistControl& Toplist() { return *PluginMM::toplist; }

bool IsColour(int32_t sort_id) {
  return sort_id >= ToplistControl::kFirstColour && sort_id <= ToplistControl::kLastColour;
}

std::string ElementIcon(int32_t sort_id) {
  // Counts from 1: board 204 gives common/icon_element1 and board 208 gives common/icon_element5.
  return Format("common/icon_element{0}", sort_id - ToplistControl::kFirstColour + 1);
}

/// An arena board's value: the class's row and the score.
std::pair<Ref<entity::ArenaLevel>, std::string> ArenaValue(const std::string& desc) {
  // "3,1250" yields the class row of id 3 and the score "1250". A value without exactly two parts,
  // such as an empty one, throws, so callers keep this inside a try block.
  const Array<std::string> parts = Split(desc, ',');
  if (parts.size() != 2) throw UsageError(Format("an arena value of \"{0}\"", desc));
  return {DB::ArenaLevelMap[ConvertUtils::ToInt(parts[0])], parts[1]};
}

/// The medal of the first three, else the number; an arrow by the places gained or lost since the last update.
void ShowRank(const Weak<SceneObject>& row, int32_t rank, Optional<uint8_t> last_rank) {
  static constexpr std::array<std::string_view, kMedals> kMedalSprites = {"toplist/icon_1st", "toplist/icon_2nd",
                                                                          "toplist/icon_3rd"};
  // Ranks start at 1, so the sprite index is rank - 1. A rank of 0 or less must not reach the
  // array and is shown as a plain number.
  const bool medal = rank >= 1 && rank <= kMedals;
  mygui_ext::SetActive(row, "rank_icon", medal);
  if (medal) mygui_ext::SetSprite(row, "rank_icon", kMedalSprites[rank - 1]);
  mygui_ext::SetText(row, "rank_number", medal ? std::string() : ToText(rank));
  // Without a last rank the entry counts as unmoved and both arrows stay hidden. A smaller number
  // is a better place: from 7 to 4 shows rank_up with 3, from 4 to 7 shows rank_down with 3.
  const int32_t before = last_rank ? int32_t{*last_rank} : rank;
  mygui_ext::SetActive(row, "rank_up", before > rank);
  mygui_ext::SetActive(row, "rank_down", before < rank);
  if (before > rank) mygui_ext::SetText(row, "rank_up/Text", before - rank);
  if (before < rank) mygui_ext::SetText(row, "rank_down/Text", rank - before);
}

}  // namespace

ToplistDetailPanel::ToplistDetailPanel()
    : MyPanel2({.tree = "toplist_panel", .mode = ShowMode::Modal}), _kept_rows(New<KeptItems>()) {
  RefreshOn(Boards().EventMainDetailUpdate, &ToplistDetailPanel::OnToplistUpdate);
  RefreshOn(Boards().EventRewardUpdate, &ToplistDetailPanel::UpdateRedDot);
  ClickOn("btn_reward_detail", &ToplistDetailPanel::ShowRewards);
  ClickOn("btn_check", &ToplistDetailPanel::ShowGang);
}

void ToplistDetailPanel::ShowRewards() { Toplist().ShowRewardPanel(SortID); }

int32_t ToplistDetailPanel::GetBabelLayer(std::string_view desc) {
  const auto floor = DB::BabelBaseMap.Find(ConvertUtils::ToInt(desc));
  return floor ? floor->layer : 1;
}

std::string ToplistDetailPanel::RowTitleOf(int32_t sort_id) {
  switch (sort_id) {
    case ToplistControl::kCampaign: return Lang::GetString("toplist_name_tollgate");
    case ToplistControl::kArena: return Lang::GetString("toplist_name_arena");
    case ToplistControl::kTower: return Lang::GetString("toplist_name_babel");
    default: return IsColour(sort_id) ? Lang::GetString(Format("toplist_name_yuansu{0}", sort_id)) : std::string();
  }
}

void ToplistDetailPanel::OnInit() { _member_list->KeepFreedItems(_kept_rows); }

// The tabs of the boards open at this showing, each asking the server for its board.
void ToplistDetailPanel::OnShow() { InitToggleSort(); }

void ToplistDetailPanel::OnRefresh() { UpdateUI(); }

// UpdateRedDot starts the effect only while _effect is empty, so it has to be given up here for
// the next showing to start its own.
void ToplistDetailPanel::OnHide() { BaseMM::partical->ReleaseAndForget(_effect); }

void ToplistDetailPanel::InitToggleSort() {
  // The panel is kept between showings and boards may have opened since the last one, so the list
  // is built afresh. UpdateRedDot later walks the same list to place the tabs' dots.
  _sort_id_list.clear();
  for (const int32_t sort_id :
       {ToplistControl::kCampaign, ToplistControl::kArena, ToplistControl::kTower, ToplistControl::kGuild}) {
    if (ToplistControl::IsBoardOpen(sort_id)) _sort_id_list.push_back(sort_id);
  }
  for (int32_t sort_id = ToplistControl::kFirstColour; sort_id <= ToplistControl::kLastColour; ++sort_id) {
    if (ToplistControl::IsBoardOpen(sort_id)) _sort_id_list.push_back(sort_id);
  }
  // The tabs are drawn before the selection, because OnInitSort gives them the names that
  // SelectItemById looks for.
  DrawRowsInPlace(*_sort_list.get(), _sort_id_list, {this, &ToplistDetailPanel::OnInitSort});
  _sort_toggle->SelectItemById(Format("sort_item_{0}", SortID));
}

void ToplistDetailPanel::OnInitSort(Weak<SceneObject> tab, int32_t sort_id) {
  // This name is a key as well: OnChange reads the sort id back out of it, and UpdateRedDot builds
  // the tab's flag path from it.
  tab->name = Format("sort_item_{0}", sort_id);
  // The sprites are numbered from 1, so board 201 uses tap_toplist1 with tap_toplist1b, and board
  // 209 uses tap_toplist9 with tap_toplist9b.
  mygui_ext::SetSprite(tab, "icon", Format("toplist/tap_toplist{0}", sort_id - 200));
  mygui_ext::SetSprite(tab, "icon2", Format("toplist/tap_toplist{0}b", sort_id - 200));
  // Tabs start switched off, so that a selection left from an earlier showing does not stay on
  // beside the new one.
  tab->GetComponent<Toggle>()->set_isOn(false);
  Boards().GetToplistDetail(sort_id);
}

void ToplistDetailPanel::OnChange(const std::string& id) {
  if (id != "tap_bar") return;
  const Weak<Toggle> selected = _sort_toggle->GetSelectedItem();
  if (!selected) return;
  // "sort_item_204" splits into three parts, the last being the id. A name of another shape gives
  // 0 and is ignored below.
  const Array<std::string> parts = Split(selected->sceneObject()->name, '_');
  const int32_t sort_id = parts.size() == 3 ? ConvertUtils::ToInt(parts[2]) : 0;
  // Selecting the tab of the board already shown, as InitToggleSort does, stops here; OnRefresh
  // does that drawing.
  if (sort_id <= 0 || sort_id == SortID) return;
  SortID = sort_id;
  UpdateUI();
}

void ToplistDetailPanel::OnToplistUpdate(int32_t sort_id) {
  // All open tabs ask for their boards, so replies for boards not on view are expected and must
  // not redraw this one.
  if (sort_id == SortID) UpdateUI();
}

void ToplistDetailPanel::UpdateUI() {
  const Ref<B2C_TOPLIST_GET> board = Boards().GetToplistDetailInfo(SortID);
  // The model has no answer for this board yet. The rows and the player's own line may belong to
  // the board shown before, so they are cleared until OnToplistUpdate draws again.
  if (!board) {
    _member_list->RemoveAllItems();
    mygui_ext::SetText(_my_info.get(), "");
    UpdateRedDot();
    _no_info->SetActive(true);
    return;
  }
  // Set for any kind, which gives guild boards and empty boards their title; on player boards
  // FillKindInfo then writes the title of RowTitleOf over it.
  SetText("titlebox/name", Lang::GetString(Format("toplist_name_{0}", SortID)));
  const bool guilds = SortID == ToplistControl::kGuild;
  // The guild board's rows come in gang_list and the other boards' in toplist, so emptiness is
  // judged on the list that will be drawn.
  const bool empty = guilds ? board->gang_list.empty() : board->toplist.empty();
  _no_info->SetActive(empty);
  if (empty) {
    _member_list->RemoveAllItems();
  } else if (guilds) {
    _member_list->UpdateItems(board->gang_list, {this, &ToplistDetailPanel::OnInitItemGang});
  } else {
    _member_list->UpdateItems(board->toplist, {this, &ToplistDetailPanel::OnInitItem});
  }
  UpdateMyInfo(board->my_desc.value_or(""), board->my_rank);
  _reward_button->SetActive(PluginMM::funopen->IsFuncOpen(OpenFuncDefs::ID_RANK_REWARD));
  UpdateRedDot();
}

void ToplistDetailPanel::UpdateMyInfo(const std::string& my_desc, int32_t my_rank) {
  const bool colour = IsColour(SortID);
  // A rank below 1 means the player is not on the board, and a missing value is treated the same
  // way. The element block is hidden here too, since an element board shown earlier may have left
  // it on.
  if (my_rank < 1 || my_desc.empty()) {
    mygui_ext::SetText(_my_info.get(), Lang::GetString("toplist_wsb"));
    SetActive("my_info/yuansu", false);
    return;
  }
  std::string line =
      Lang::GetString(SortID == ToplistControl::kGuild ? "toplist_my_gang_rank" : "toplist_my_rank", my_rank);
  // The rank is already in the line, so a value that cannot be read costs only the second line:
  // the error is logged and the rank still shows.
  try {
    if (SortID == ToplistControl::kCampaign) line += "\n" + ToplistControl::GetTollgateDesc(my_desc);
    if (SortID == ToplistControl::kArena) {
      const auto [level, score] = ArenaValue(my_desc);
      line += Format("\n{0} #578{1}", level->title, score);
    }
    if (SortID == ToplistControl::kTower) line += "\n" + Lang::GetString("toplist_djc", GetBabelLayer(my_desc));
  } catch (const std::exception& error) {
    Log::LogError(error.what());
  }
  mygui_ext::SetText(_my_info.get(), line);
  SetActive("my_info/yuansu", colour);
  // An element board's value stands beside its icon in a block of its own, not in the text line.
  if (colour) {
    SetSprite("my_info/yuansu/icon", ElementIcon(SortID));
    SetText("my_info/yuansu/Text", my_desc);
  }
}

// The argument is ignored because news about one kind can change the button or a tab, so all of
// them are checked again.
void ToplistDetailPanel::UpdateRedDot(int32_t /*no_use*/) {
  if (Toplist().HasUnFecthReward(SortID)) {
    // This runs at each redraw and reward update; without the check, another looping effect would
    // be started on the button each time.
    if (!_effect) _effect = BaseMM::partical->PlayLoopEffect(kRewardEffect, _reward_button->transform());
    AddFlag("ToplistDetailPanel/btn_reward_detail", kDotOffset, kDotOffset);
  } else {
    RemoveFlag("ToplistDetailPanel/btn_reward_detail");
    BaseMM::partical->ReleaseAndForget(_effect);
  }
  for (const int32_t sort_id : _sort_id_list) {
    const std::string flag = Format("ToplistDetailPanel/sort_item_{0}", sort_id);
    // The shown board is marked on the reward button instead of its tab. With rewards waiting on
    // 201 and 203 while 203 is shown, the button and tab 201 carry dots; switching to 201 moves
    // the second dot to tab 203.
    if (sort_id != SortID && Toplist().HasUnFecthReward(sort_id)) {
      AddFlag(flag, kDotOffset, kDotOffset);
    } else {
      RemoveFlag(flag);
    }
  }
}

void ToplistDetailPanel::OnInitItem(Weak<SceneObject> row, Ref<ToplistMember> member) {
  // OnClick gets the member back from this data to open that player's panel.
  mygui_ext::SetData(row, member);
  const auto& character = PluginMM::character->model->Character;
  // Matched by unique_key; until the player's own character is loaded, no row is marked as own.
  const bool own = character && member->unique_key == character->unique_key;
  mygui_ext::SetSprite(row, "bg", own ? "toplist/bg_common10b" : "toplist/bg_common10");
  // The row may last have shown a guild, so the guild card is hidden before the member card is
  // switched on.
  mygui_ext::SetActive(row, "gang_info", false);
  ShowRank(row, member->rank, member->last_rank);
  const Weak<SceneObject> card = mygui_ext::FindChild(row, "member");
  card->SetActive(true);
  // The head is drawn from an appearance record, so the member's fields are copied into one first.
  const auto appear =
      Make<PackCharacter::CharacterAppearBase>([&](auto& look) { ConvertUtils::CopyProbufFields(*member, look); });
  PrefabUtils::UpdatePlayerHead(mygui_ext::FindChild(card, "head"), appear);
  mygui_ext::SetText(card, "player_name", member->ch_nick);
  // A missing guild id and an id of 0 both mean that the player has no guild.
  mygui_ext::SetText(card, "gang_name",
                     member->gang_id.value_or(0) > 0
                         ? Lang::GetString("toplist_gang_title", member->gang_title.value_or(""))
                         : Lang::GetString("toplist_no_gang"));
  if (SortID < ToplistControl::kCampaign || SortID > ToplistControl::kLastColour) return;
  // A value that cannot be read spoils only this row's info block; the error is logged here so
  // that the remaining rows are still drawn.
  try {
    FillKindInfo(row, *member);
  } catch (const std::exception& error) {
    Log::LogError(error.what());
  }
}

void ToplistDetailPanel::FillKindInfo(const Weak<SceneObject>& row, const ToplistMember& member) {
  SetText("titlebox/name", RowTitleOf(SortID));
  // Element boards use block 1, the arena block 3, the campaign and the tower block 2.
  const int shown = IsColour(SortID) ? 1 : SortID == ToplistControl::kArena ? 3 : 2;
  // All three blocks are set, not just the wanted one, because a reused row may still show the
  // block of another kind.
  for (int block = 1; block <= 3; ++block) mygui_ext::SetActive(row, Format("info_type{0}", block), block == shown);
  const std::string desc = member.desc.value_or("");
  if (IsColour(SortID)) {
    mygui_ext::SetSprite(row, "info_type1/icon", ElementIcon(SortID));
    mygui_ext::SetText(row, "info_type1/Text", desc);
  } else if (SortID == ToplistControl::kArena) {
    // May throw after the block is already switched on; OnInitItem catches it.
    const auto [level, score] = ArenaValue(desc);
    const Weak<SceneObject> badge = mygui_ext::FindChild(row, "info_type3/level");
    mygui_ext::SetRawImage(badge, AtlasNameUtils::GetArenaLevelIcon(level->id));
    mygui_ext::SetChildsActive(badge, false);
    mygui_ext::SetText(row, "info_type3/Text2", "#578" + score);
  } else {
    const bool campaign = SortID == ToplistControl::kCampaign;
    mygui_ext::SetText(row, "info_type2/Text1", Lang::GetString(campaign ? "toplist_gkjd" : "toplist_dmcs"));
    // The campaign's value is turned into a stage title, the tower's into a layer number.
    mygui_ext::SetText(row, "info_type2/Text2",
                       campaign ? ToplistControl::GetTollgateDesc(desc) : ToText(GetBabelLayer(desc)));
  }
}

void ToplistDetailPanel::OnInitItemGang(Weak<SceneObject> row, Ref<ToplistGang> gang) {
  mygui_ext::SetData(row, gang);
  mygui_ext::SetActive(row, "member", false);
  const auto& own = PluginMM::gang->model->gang_info;
  // Without a guild of the player's own, no row is marked.
  const bool mine = own && own->gang_info->id == gang->gang_id;
  mygui_ext::SetSprite(row, "bg", mine ? "toplist/bg_common10b" : "toplist/bg_common10");
  ShowRank(row, gang->rank, gang->last_rank);
  // The info blocks belong to the player boards and may still be on from one of them.
  for (int block = 1; block <= 3; ++block) mygui_ext::SetActive(row, Format("info_type{0}", block), false);
  const Weak<SceneObject> card = mygui_ext::FindChild(row, "gang_info");
  card->SetActive(true);
  // The button gets the guild as well as the row, because ShowGang reads the data of whichever of
  // the two was clicked.
  mygui_ext::SetData(mygui_ext::FindChild(card, "btn_check"), gang);
  mygui_ext::SetSprite(card, "icon_gang", Format("common/img_gang_flag{0}", gang->badge_id));
  mygui_ext::SetText(card, "player_name", Lang::GetString("toplist_gang_title", gang->title));
  // The master's name is chosen by a player, so it is escaped to keep its characters from being
  // read as rich text markup; a missing name becomes empty.
  mygui_ext::SetText(card, "gang_name",
                     Lang::GetString("toplist_gangm_title", RichTextParser::Escape(gang->master_nick.value_or(""))));
  mygui_ext::SetText(card, "points", Lang::GetString("toplist_weiwang", gang->gang_score));
}

// By name as well as by data: a guild's row holds its own "btn_check".
void ToplistDetailPanel::OnClick(const std::string& id) {
  // Clicks from other parts of the panel arrive here too; those whose name does not begin with
  // "item" are not rows.
  if (!id.starts_with("item")) return;
  if (SortID == ToplistControl::kGuild) return ShowGang();
  const Ref<ToplistMember> member = SenderData<ToplistMember>();
  if (!member) return;
  PluginMM::other->ShowOtherPlayerPanel(member->unique_key,
                                        SortID == ToplistControl::kArena ? kArenaDefenceMode : kCampaignMode,
                                        ZhenrongUtils::ZHENRONG_ATTACK);
}

void ToplistDetailPanel::ShowGang() {
  // Reached from a row or its button; a sender that holds no guild sends no request.
  if (const Ref<ToplistGang> gang = SenderData<ToplistGang>())
    PluginMM::gang->model->SendC2B_GANG_SIMPLE_INFO(gang->gang_id);
}

}  // namespace dravik

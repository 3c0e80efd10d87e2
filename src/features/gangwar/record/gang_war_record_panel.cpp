/*
 * Draws the war's fight log and score ranking on two tabs of one modal window. Showing it asks the
 * server for both lists, and each answer lands in the shared war model and refreshes the window.
 * UpdateUI reads the selected toggle and hands over to one of two draw methods, which tolerate an
 * answer that is not there yet. Both draw methods write display values into the model's own
 * records just before they fill the list, and the item callbacks read them back.
 */
#include "features/gangwar/record/gang_war_record_panel.h"

#include "battle/replay/fight_replay_control.h"
#include "core/module/plugin_mm.h"
#include "features/gang/gang_control.h"
#include "features/gang/gang_messages.h"
#include "features/gangwar/gang_war_control.h"
#include "features/gangwar/gang_war_model.h"
#include "features/gangwar/gangwar_messages.h"
#include "net/records/character.h"
#include "resource/lang/lang.h"
#include "ui/common/prefab_utils.h"
#include "ui/text/rich/rich_text_parser.h"
#include "ui/widgets/controls/toggle.h"
#include "ui/widgets/controls/toggle_group.h"
#include "ui/widgets/list/list.h"

namespace dravik {

using namespace PackGangWar;

namespace {

constexpr std::string_view kOwnColour = "#7bcfff";
constexpr std::string_view kOtherColour = "#ff7c67";

// The name is a player's text, so it is escaped before it goes between the colour tags; otherwise
// a name with tag characters would be read as markup.
std::string Coloured(bool own, std::string_view name) {
  return Format("<color={0}>{1}</color>", own ? kOwnColour : kOtherColour, RichTextParser::Escape(name));
}

}  // namespace

GangWarRecordPanel::GangWarRecordPanel(std::string tag)
    : MyPanel2({.tree = "gang_pvp_record_tips", .mode = ShowMode::Modal, .closes_on = {"btn_ok"}}),
      init_tag(std::move(tag)),
      _model(PluginMM::gangwar->model) {
  RefreshOn(_model->RecvGangScoreList);
  RefreshOn(_model->RecvGangRecordInfo);
  ClickOn("btn_wathc_game", &GangWarRecordPanel::WatchReplay);
}

// Switches on the toggle whose object name equals init_tag. If none matches, all are off and
// UpdateUI falls back to the first.
void GangWarRecordPanel::OnInit() {
  for (const Weak<Toggle>& toggle : _tabs->GetAllToggles()) {
    toggle->set_isOn(toggle->sceneObject()->name == init_tag);
  }
}

void GangWarRecordPanel::OnShow() {
  _model->SendC2B_GANG_SCORE_INFO_LIST();
  _model->SendC2B_FIGHT_RECORD_INFOS();
}

void GangWarRecordPanel::OnChange(const std::string& id) {
  if (id == "record" || id == "toplist" || id == "tap_group") UpdateUI();
}

// "selected" is read before the fallback switches a toggle on, so with nothing selected this call
// still sees it empty and draws the fight log.
void GangWarRecordPanel::UpdateUI() {
  const Weak<ToggleGroup>& group = _tabs.get();
  const Weak<Toggle> selected = group->GetFirstSelected();
  if (!selected) {
    if (const Weak<Toggle> first = group->GetAllToggles().empty() ? nullptr : group->GetAllToggles()[0]) {
      first->set_isOn(true);
    }
  }
  sel_tag = !selected || selected->sceneObject()->name == "record" ? 1 : 2;
  sel_tag == 1 ? UpdateRecord() : UpdateToplist();
}

// The pages are switched before the answer is tested, so the tab changes even while the log is
// still on its way.
void GangWarRecordPanel::UpdateRecord() {
  _record->SetActive(true);
  _toplist->SetActive(false);
  const Ref<B2C_FIGHT_RECORD_INFOS>& records = _model->gang_record_info;
  if (!records) return;
  Array<Ref<GangWarFightInfo>> rows;
  for (const Ref<GangWarFightInfo>& fight : records->fight_info) {
    rows.push_back(fight);
    // Only a present guild wipes out: an absent or zero id is none.
    if (fight->dead_gang_id.value_or(0) == 0) continue;
    // An extra line made anew at each draw, so the model's list does not grow. It carries only the
    // guild's fields, and UpdateRecordItem must not read a fight's fields from it.
    rows.push_back(Make<GangWarFightInfo>([&](auto& line) {
      line.is_kill_gang = true;
      line.dead_gang_id = fight->dead_gang_id;
      line.dead_gang_title = fight->dead_gang_title;
      line.gang_dead_num = fight->gang_dead_num;
    }));
  }
  // Stripes by final position, so this runs after the extra lines are in and before the items are
  // drawn. Three fights of which the second wipes out a guild give four rows, striped true, false,
  // true, false.
  for (int i = 0; i < rows.size(); ++i) rows[i]->show_bg = i % 2 == 0;
  _record_list->UpdateItems(rows, {this, &GangWarRecordPanel::UpdateRecordItem});
  _record_list->MoveToLast(false);
}

void GangWarRecordPanel::UpdateRecordItem(Weak<SceneObject> item, Ref<GangWarFightInfo> row) {
  const int32_t g = PluginMM::gang->SelfGangId();
  // The attached row is what WatchReplay reads back from the tapped button.
  mygui_ext::SetData(item, row);
  mygui_ext::SetSprite(item, row->show_bg ? "gang_pvp/bg_list1" : "gang_pvp/bg_list2");
  // Hidden up front because the wiped-out branch returns before the kill order decides on it.
  mygui_ext::SetActive(item, "info2", false);
  const Weak<SceneObject> info = mygui_ext::FindChild(item, "info1");
  for (const std::string_view part : {"left_info", "right_info", "point"})
    mygui_ext::SetActive(info, part, !row->is_kill_gang);
  mygui_ext::SetActive(info, "Text", row->is_kill_gang);
  // A fight the server kept no recording of, and a wiped-out line, have nothing to watch.
  mygui_ext::SetActive(info, "btn_wathc_game", !row->is_kill_gang && !row->replay_id.value_or("").empty());
  if (row->is_kill_gang) {
    // Without a known guild id the line takes the other side's style, and without a number the
    // count stays blank.
    const std::string_view style = row->dead_gang_id && *row->dead_gang_id == g ? "blue1" : "red1";
    const std::string count = row->gang_dead_num ? ToText(*row->gang_dead_num) : std::string();
    mygui_ext::SetText(info, "Text",
                       Lang::GetString("gangwar_record_killall", style,
                                       RichTextParser::Escape(row->dead_gang_title.value_or("")), count));
    return;
  }
  mygui_ext::SetActive(info, "left_info/skill_info", false);
  mygui_ext::SetSprite(info, "point", row->attack_gang_id == g ? "gang_pvp/record_player" : "gang_pvp/record_enemy");
  mygui_ext::SetText(info, "point/number", row->score);
  mygui_ext::SetText(info, "left_info/text1", Coloured(row->attack_gang_id == g, std::string(row->attack_name)));
  mygui_ext::SetText(info, "right_info/text2", Coloured(row->be_attack_gang_id == g, std::string(row->be_attack_name)));
  PrefabUtils::UpdatePlayerHead(mygui_ext::FindChild(info, "left_info/rolehead"), row->attacker_appear);
  PrefabUtils::UpdatePlayerHead(mygui_ext::FindChild(info, "right_info/rolehead"), row->defender_appear);
  // An absent kill order counts as 0 and keeps the second line hidden; an order of 3 shows it with
  // the attacker's name.
  const int32_t order = row->kill_order.value_or(0);
  mygui_ext::SetActive(item, "info2", order > 0);
  if (order > 0) {
    mygui_ext::SetText(item, "info2/item/Text",
                       Lang::GetString("gangwar_record_kill_order", RichTextParser::Escape(*row->attack_name), order));
  }
}

void GangWarRecordPanel::UpdateToplist() {
  _record->SetActive(false);
  _toplist->SetActive(true);
  const Ref<B2C_GANG_SCORE_INFO_LIST>& scores = _model->gang_score_list;
  if (!scores || !scores->score_list) return;
  Array<Ref<memberScore>>& members = *scores->score_list;
  // Sorts the model's list in place, highest score first, and the ranks are then the positions.
  // Scores 30, 50, 30 become 50, 30, 30 with ranks 1, 2, 3: equal scores do not share a rank.
  members.Sort([](const Ref<memberScore>& a, const Ref<memberScore>& b) { return a->score > b->score; });
  for (int i = 0; i < members.size(); ++i) members[i]->rank_id = i + 1;
  _toplist_list->UpdateItems(scores->score_list, {this, &GangWarRecordPanel::UpdateMember});
}

void GangWarRecordPanel::UpdateMember(Weak<SceneObject> item, Ref<memberScore> member) {
  const bool own = member->gang_id == PluginMM::gang->SelfGangId();
  mygui_ext::SetSprite(item, own ? "gang_pvp/bg_gang_pvp_toplist1" : "gang_pvp/bg_gang_pvp_toplist2");
  mygui_ext::SetText(item, "rank_number", member->rank_id);
  PrefabUtils::UpdatePlayerHead(mygui_ext::FindChild(item, "member/head"), member->appear);
  mygui_ext::SetText(item, "player_name", member->appear->nick.value_or(""));
  mygui_ext::SetText(item, "gang_name", member->gang_title);
  mygui_ext::SetText(item, "info_type1/Text", member->score);
}

void GangWarRecordPanel::WatchReplay() {
  const Ref<GangWarFightInfo> fight = SenderData<GangWarFightInfo>();
  if (fight && fight->replay_id) PluginMM::fight_replay->model->GetReplayData(*fight->replay_id, true);
}

}  // namespace dravik

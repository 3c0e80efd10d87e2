/*
 * Draws one guild's card, taken either from an entry of the list it was opened with or from a
 * single full record, and sends the player's request to join it or to withdraw. ShowInfo settles
 * which guild is on show in _gang_simple_info, and the tabs, buttons and prestige window read from
 * there. The member tab needs the full record in _gang_data, which ShowInfo requests when the one
 * held has another id. Answers from the server come back through the model's events and change the
 * button, store the record or close the card.
 */
#include "features/gang/find/gang_apply_info_panel.h"

#include "core/log/log.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/mode.h"
#include "data/entity/mode.h"
#include "features/gang/find/gang_list_row.h"
#include "features/gang/gang_control.h"
#include "features/gang/gang_messages.h"
#include "features/gang/gang_model.h"
#include "features/gang/main/gang_member_row.h"
#include "features/gang/main/gang_weiwang_tips_panel.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "resource/lang/lang.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/text/input/input_field.h"
#include "ui/widgets/controls/toggle.h"
#include "ui/widgets/controls/toggle_group.h"
#include "ui/widgets/list/list.h"

namespace dravik {

using namespace PackGang;

namespace {

// The order matters: UpdateUI hides the left pair as entries 0 and 1 and the right pair as 2 and
// 3. Each tab has its own pair, so both are switched together.
constexpr std::string_view kArrows[] = {"gang_info/btn_left_arrow", "gang_member/btn_left_arrow",
                                        "gang_info/btn_right_arrow", "gang_member/btn_right_arrow"};

// Lets a guild that came as a full record go through the same drawing code as a list entry. A
// field that UpdateGangInfo is to show for a guild opened alone has to be copied here as well.
Ref<GangSimpleData> SimpleOf(const GangData& gang) {
  return Make<GangSimpleData>([&](auto& simple) {
    simple.id = gang.id;
    simple.title = gang.title;
    simple.badge_id = gang.badge_id;
    simple.is_direct_join = gang.is_direct_join;
    simple.arena_big_level = gang.arena_big_level;
    simple.notice = gang.notice;
    simple.master_cid = gang.master_cid;
    simple.master_nick = gang.master_nick;
    simple.member_count = gang.member_count;
    simple.member_max = gang.member_max;
    simple.jf = gang.jf;
    simple.prestige = gang.prestige;
    simple.gang_boos_star = gang.gang_boos_star;
  });
}

// Accept and refuse messages name an applicant, so their handlers use this to ignore those about
// other players.
bool IsOwn(std::string_view unique_key) { return unique_key == PluginMM::character->model->OwnKey(); }

}  // namespace

// btn_apply and btn_add share one handler, because the same request serves both. Whether the
// player joined at once or now waits is learnt from is_direct_join in the answer.
GangApplyInfoPanel::GangApplyInfoPanel()
    : MyPanel2(Dialog("gang_application_info_panel")), _model(PluginMM::gang->model) {
  RefreshOn(_model->RecvGangJoinApply, &GangApplyInfoPanel::HandleRecvGangJoinApply);
  RefreshOn(_model->RecvGangSimpleInfo, &GangApplyInfoPanel::HandleRecvGangSimpleInfo);
  RefreshOn(_model->RecvAcceptApply, &GangApplyInfoPanel::HandleRecvAcceptApply);
  RefreshOn(_model->RecvDeleteJoinApply, &GangApplyInfoPanel::HandleRecvDeleteJoinApply);
  RefreshOn(_model->RecvRefuseApply, &GangApplyInfoPanel::HandleRecvRefuseApply);
  ClickOn("btn_apply", &GangApplyInfoPanel::Apply);
  ClickOn("btn_add", &GangApplyInfoPanel::Apply);
  ClickOn("btn_delete", &GangApplyInfoPanel::Withdraw);
  ClickOn("btn_left_arrow", {this, [this] { Step(-1); }});
  ClickOn("btn_right_arrow", {this, [this] { Step(1); }});
  ClickOn("btn_tips", &GangApplyInfoPanel::ShowPrestige);
  ClickOn("head", &GangApplyInfoPanel::ShowMember);
}

// A list with entries takes precedence over _gang_data. With a null or empty list and no record
// either, nothing is drawn.
void GangApplyInfoPanel::ShowInfo() {
  if (!toggle_tag) return;
  if (gang_list && gang_list->arr_gang && !gang_list->arr_gang->empty()) {
    const Ref<GangSimpleData> entry = gang_list->arr_gang->HasIndex(index) ? (*gang_list->arr_gang)[index] : nullptr;
    // An index outside the list is logged, and _gang_simple_info keeps the guild it had.
    if (!entry) return Log::LogError(Format("ganglist index {0} info null error", index));
    _gang_simple_info = entry;
  } else if (_gang_data) {
    _gang_simple_info = SimpleOf(*_gang_data);
  } else {
    return;
  }
  const Array<Weak<Toggle>>& toggles = toggle_tag->GetAllToggles();
  // Turns the first tab on at each call, so stepping to another guild doesn't keep the member tab.
  // _gang_simple_info is set before this, since OnChange ignores tab changes without it.
  if (!toggles.empty()) toggles[0]->set_isOn(true);
  UpdateUI();
  // Compares ids, not just presence: after a step from guild 5 to guild 6, the record held is
  // still that of 5, so 6 is requested. A guild opened alone matches its own record and sends
  // nothing.
  if (!_gang_data || _gang_data->id != _gang_simple_info->id)
    _model->SendC2B_GANG_SIMPLE_INFO(_gang_simple_info->id, "");
}

// Goes by the name of the selected toggle. With none selected the answer is false, and the callers
// then draw the member tab.
bool GangApplyInfoPanel::InfoTabShown() const {
  const Weak<Toggle> selected = toggle_tag ? toggle_tag->GetFirstSelected() : nullptr;
  return selected && selected->sceneObject()->name == "btn_info";
}

void GangApplyInfoPanel::UpdateUI() {
  const Optional<uint16_t> count = gang_list ? gang_list->count : Optional<uint16_t>();
  // A list that gives no count is treated as having more than one guild, but then no index can be
  // recognised as the last. With a count of 5, index 0 hides the left arrows, index 4 hides the
  // right ones, and 1 to 3 show all four.
  if (gang_list && (!count || *count > 1)) {
    if (index == 0) {
      SetActive(kArrows[0], false);
      SetActive(kArrows[1], false);
    } else if (count && index == *count - 1) {
      SetActive(kArrows[2], false);
      SetActive(kArrows[3], false);
    } else {
      for (const std::string_view arrow : kArrows) SetActive(arrow, true);
    }
  } else {
    for (const std::string_view arrow : kArrows) SetActive(arrow, false);
  }
  if (InfoTabShown()) return UpdateGangInfo();
  UpdateGangMember();
}

void GangApplyInfoPanel::UpdateGangInfo() {
  go_ganginfo->SetActive(true);
  go_gangmember->SetActive(false);
  // Dereferenced without a test: ShowInfo sets _gang_simple_info before it calls UpdateUI, and
  // OnChange checks it first. A new caller must do the same.
  const GangSimpleData& gang = *_gang_simple_info;
  SetText("name", gang.title.value_or(""));
  mygui_ext::SetSprite(go_ganginfo.get(), "flag", "common/" + AtlasNameUtils::GetGangIcon(gang.badge_id.value_or(0)));
  const std::string notice = gang.notice.value_or("");
  mygui_ext::SetText(go_ganginfo.get(), "gang_notice/Text",
                     notice.empty() ? Lang::GetString("gang_main_default_notice") : notice);
  // The notice sits in an input field, which is disabled so that it can only be read here.
  if (const Weak<InputField> field = mygui_ext::FindChild<InputField>(go_ganginfo.get(), "gang_notice"))
    field->set_enabled(false);
  mygui_ext::SetText(go_ganginfo.get(), "noticetitle", gang.title.value_or(""));
  mygui_ext::SetText(go_ganginfo.get(), "info1/Text",
                     Format("{0}/{1}", gang.member_count.value_or(0), gang.member_max.value_or(0)));
  mygui_ext::SetText(go_ganginfo.get(), "info2/Text", GangListRow::Prestige(gang.prestige.get()));
  mygui_ext::SetText(go_ganginfo.get(), "info3/Text", Format("{0}★", gang.gang_boos_star.value_or(0)));
  mygui_ext::SetText(go_ganginfo.get(), "info4/Text", GangListRow::GradeText(gang.arena_big_level.value_or(0)));
  mygui_ext::SetText(go_ganginfo.get(), "info5/Text",
                     Lang::GetString(Format("gang_main_join{0}", gang.is_direct_join.value_or(0))));
  // No button bears the empty name, so this hides all three for a player who already has a guild.
  if (PluginMM::gang->HasGang()) return ShowAction("");
  // A pending application comes first: with is_join at 1, btn_delete is shown even if the guild
  // takes players directly.
  ShowAction(gang.is_join == 1 ? "btn_delete" : gang.is_direct_join == 1 ? "btn_add" : "btn_apply");
}

void GangApplyInfoPanel::ShowAction(std::string_view button) {
  for (const std::string_view each : {"btn_add", "btn_delete", "btn_apply"}) {
    mygui_ext::SetActive(go_ganginfo.get(), each, each == button);
  }
}

void GangApplyInfoPanel::UpdateGangMember() {
  go_ganginfo->SetActive(false);
  go_gangmember->SetActive(true);
  if (!_gang_data) return;
  SetText("name", _gang_simple_info->title.value_or(""));
  const Repeated<GangMemberData>& members = _gang_data->arr_member;
  if (!members) return;
  // Sorts the array inside _gang_data itself, so the stored record keeps this order.
  members->Sort(&GangMemberRow::Compare);
  mygui_ext::FindChild<List>(go_gangmember.get(), "scroll/content")
      ->UpdateItems(members, {this, &GangApplyInfoPanel::UpdateMemberData});
}

void GangApplyInfoPanel::UpdateMemberData(Weak<SceneObject> item, Ref<GangMemberData> data) {
  GangMemberRow::Fill(item, data, false);
}

// Redraws only the tab's content; unlike ShowInfo, it neither resets the tab nor sends a request.
void GangApplyInfoPanel::OnChange(const std::string& id) {
  if (id != "tags" || !_gang_simple_info) return;
  if (InfoTabShown()) return UpdateGangInfo();
  UpdateGangMember();
}

// The member is read from the data attached to the clicked head; a click without such data does
// nothing.
void GangApplyInfoPanel::ShowMember() {
  if (const Ref<GangMemberData> member = SenderData<GangMemberData>()) {
    GangMemberRow::ShowPlayer(*member);
  }
}

void GangApplyInfoPanel::Apply() {
  if (_gang_simple_info) _model->SendC2B_GANG_JOIN_APPLY(_gang_simple_info->id);
}

void GangApplyInfoPanel::Withdraw() {
  if (_gang_simple_info) _model->SendC2B_GANG_DELETE_JOIN_APPLY(_gang_simple_info->id);
}

// The new index is tested against the entries before it is stored, so a step past either end
// leaves the card as it is.
void GangApplyInfoPanel::Step(int step) {
  const int32_t next = index + step;
  if (!_gang_simple_info || !gang_list || !gang_list->arr_gang || !gang_list->arr_gang->HasIndex(next)) return;
  index = next;
  ShowInfo();
}

void GangApplyInfoPanel::ShowPrestige() {
  if (!_gang_simple_info) return;
  // A guild may come without prestige; the window then opens with three zeros.
  const GangPrestige* prestige = _gang_simple_info->prestige.get();
  GangWeiwangTipsPanel::ShowPanel(prestige ? prestige->arena_score.value_or(0) : 0,
                                  prestige ? prestige->gang_boss_score.value_or(0) : 0,
                                  prestige ? prestige->gang_war_score.value_or(0) : 0);
}

// A failed request leaves the buttons alone. On success, a direct join closes the card, while an
// application that must wait swaps the button for btn_delete.
void GangApplyInfoPanel::HandleRecvGangJoinApply(const Ref<B2C_GANG_JOIN_APPLY>& data) {
  if (data->is_success != 1) return;
  if (data->is_direct_join == 1) return PlayHide();
  ShowAction("btn_delete");
}

void GangApplyInfoPanel::HandleRecvDeleteJoinApply() { ShowAction("btn_apply"); }

void GangApplyInfoPanel::HandleRecvRefuseApply(const Ref<B2C_GANG_REFUSE_APPLY>& data) {
  if (IsOwn(*data->applier_unique_key)) ShowAction("btn_apply");
}

void GangApplyInfoPanel::HandleRecvAcceptApply(const Ref<B2C_GANG_ACCEPT_APPLY>& data) {
  if (IsOwn(*data->applier_unique_key)) PlayHide();
}

// An answer without a guild keeps the earlier record. ShowInfo compares the id of whatever is
// stored here with the guild on show.
void GangApplyInfoPanel::HandleRecvGangSimpleInfo(const Ref<B2C_GANG_SIMPLE_INFO>& data) {
  if (data->gang) _gang_data = data->gang;
}

}  // namespace dravik

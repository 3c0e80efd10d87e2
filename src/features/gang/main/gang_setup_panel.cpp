/*
 * Edits a working copy of the guild's settings and sends it to the server on saving. OnInit copies
 * the current values out of the model, OnShow puts the badge and name into their controls, and the
 * step buttons change the copy and redraw through UpdateUI. The badge and name are not tracked
 * while the player edits; Save reads them from the controls and compares them with the copied
 * values to find the price. A free save goes out at once, a paid one after a confirmation, and the
 * window closes when the model reports the settings as set.
 */
#include "features/gang/main/gang_setup_panel.h"

#include "core/config/builder_config.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/gang.h"
#include "data/db/tables/mode.h"
#include "data/defs/gang_defs.h"
#include "data/entity/gang.h"
#include "data/entity/mode.h"
#include "features/gang/gang_control.h"
#include "features/gang/gang_messages.h"
#include "features/gang/gang_model.h"
#include "features/gang/main/gang_window_utils.h"
#include "features/role/system/lang_config.h"
#include "resource/lang/lang.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/notice_control.h"
#include "ui/text/input/input_field.h"
#include "ui/widgets/controls/toggle.h"
#include "ui/widgets/controls/toggle_group.h"
#include "ui/widgets/list/list.h"

namespace dravik {

using namespace PackGang;
using entity::GangBadge;

namespace {

// Every setting travels as text, numbers included, with its type telling which one it is.
Ref<GangSetData> Setting(uint16_t type, std::string value) {
  return Make<GangSetData>([&](auto& set) {
    set.changetype = type;
    set.changevalue = std::move(value);
  });
}

// Takes the last row as the highest grade, so the table must be in rising order of id. An empty
// table gives 0, which leaves RaiseGrade nothing to raise.
int32_t TopGrade() { return DB::ArenaLevelList.empty() ? 0 : DB::ArenaLevelList.back()->id; }

}  // namespace

GangSetupPanel::GangSetupPanel() : MyPanel2(Dialog("gang_setup")), _model(PluginMM::gang->model) {
  RefreshOn(_model->RecvGangSet, &GangSetupPanel::HandleGangSet);
  ClickOn("btn_addlang", {this, [this] { StepLanguage(1); }});
  ClickOn("btn_dellang", {this, [this] { StepLanguage(-1); }});
  ClickOn("btn_addlevel", &GangSetupPanel::RaiseGrade);
  ClickOn("btn_dellevel", &GangSetupPanel::LowerGrade);
  // The two join buttons set a value outright instead of stepping: "add" chooses 0 and "del"
  // chooses 1, the value for joining directly.
  ClickOn("btn_addjoin", {this, [this] { SetJoinRule(0); }});
  ClickOn("btn_deljoin", {this, [this] { SetJoinRule(1); }});
  ClickOn("btn_ok", &GangSetupPanel::Save);
}

void GangSetupPanel::OnInit() {
  lang_list = LangConfig::GetValidLangs(true);
  const auto& cache = _model->gang_info;
  // Without a guild record the fields keep their initial values, though the language list is
  // already filled.
  if (!cache) return;
  const GangData& gang = *cache->gang_info;
  // A missing language and an empty one both fall back to the build's own language.
  const std::string lang = gang.language_id.value_or("").empty() ? BuilderConfig::lang_id : *gang.language_id;
  // A language that the list lacks leaves the first one chosen, so that the window stays usable.
  lang_index = std::max(0, lang_list.FindIndex([&](const Ref<LangInfo>& each) { return each->lang_id == lang; }));
  arena_big_level = gang.arena_big_level.value_or(0);
  is_direct_join = gang.is_direct_join.value_or(0);
  badge_id = gang.badge_id.value_or(0);
  gang_title = gang.title.value_or("");
}

std::string GangSetupPanel::LangId() const {
  // The index is out of range when the list is empty; the build's language is then sent.
  return lang_list.HasIndex(lang_index) ? lang_list[lang_index]->lang_id : BuilderConfig::lang_id;
}

void GangSetupPanel::OnShow() {
  _badges->UpdateItems(DB::GangBadgeList, {this, &GangSetupPanel::UpdateBadge});
  const Weak<ToggleGroup> group = _badges->sceneObject()->GetComponent<ToggleGroup>();
  // Cleared first, so that a guild whose badge is not in the table starts with no badge chosen.
  group->SetAllTogglesOff();
  const Ref<GangBadge> badge = DB::GangBadgeList.Find([&](const Ref<GangBadge>& row) { return row->id == badge_id; });
  if (badge) {
    _badges->MoveToItem(Value(badge), true, true);
    // Looked up after the list has moved to the badge, and it may still be absent. The name it is
    // selected by is the one UpdateBadge gave it.
    if (const Weak<SceneObject> item = _badges->FindItemByData(Value(badge))) group->SelectItemById(item->name);
  }
  // UpdateUI leaves the name field alone, so stepping another setting does not undo what the
  // player has typed.
  _name->set_text(gang_title);
}

void GangSetupPanel::UpdateUI() {
  SetText("info3/input_bar/num_input/text", lang_list.HasIndex(lang_index) ? lang_list[lang_index]->title : "");
  SetUsable(FindChild("info3/input_bar/btn_dellang"), lang_index != 0);
  // Each button goes dead at its end of the list: with three languages, index 0 disables "del" and
  // index 2 disables "add".
  SetUsable(FindChild("info3/input_bar/btn_addlang"), lang_index != lang_list.size() - 1);
  SetText("info4/input_bar/num_input/text", Lang::GetString("arena_big_level") + ToText(arena_big_level));
  SetUsable(FindChild("info4/input_bar/btn_dellevel"), arena_big_level != 0);
  SetUsable(FindChild("info4/input_bar/btn_addlevel"), arena_big_level != TopGrade());
  SetText("info5/input_bar/num_input/text",
          Lang::GetString(is_direct_join == 1 ? "gang_set_jointype0" : "gang_set_jointype1"));
  // The button for the rule already in force is the disabled one.
  SetUsable(FindChild("info5/btn_deljoin"), is_direct_join != 1);
  SetUsable(FindChild("info5/btn_addjoin"), is_direct_join != 0);
}

void GangSetupPanel::UpdateBadge(Weak<SceneObject> item, Ref<GangBadge> row) {
  // The name must be unique to the badge, as the toggle group selects by it: row 7 becomes
  // "badge7".
  item->name = Format("badge{0}", row->id);
  mygui_ext::SetData(item, Value(row));
  mygui_ext::SetSprite(item, "common/" + AtlasNameUtils::GetGangIcon(row->id));
}

void GangSetupPanel::StepLanguage(int step) {
  const int chosen = lang_index + step;
  // A step past either end is ignored, so the index stays valid without relying on the button's
  // state.
  if (!lang_list.HasIndex(chosen)) return;
  lang_index = chosen;
  UpdateUI();
}

// One grade at a time, grade 1 too: the applications' window passes over grade 1, these settings do not.
void GangSetupPanel::RaiseGrade() {
  if (arena_big_level >= TopGrade()) return;
  ++arena_big_level;
  UpdateUI();
}

void GangSetupPanel::LowerGrade() {
  if (arena_big_level <= 0) return;
  --arena_big_level;
  UpdateUI();
}

// Takes the stored value itself: 1 lets players join directly, 0 does not.
void GangSetupPanel::SetJoinRule(int32_t direct) {
  is_direct_join = direct;
  UpdateUI();
}

void GangSetupPanel::Save() {
  const std::string title(FindChild<InputField>("info2/name_input")->text());
  const Weak<Toggle> selected = _badges->sceneObject()->GetComponent<ToggleGroup>()->GetFirstSelected();
  const Ref<GangBadge> chosen = selected ? mygui_ext::FindData<GangBadge>(selected->sceneObject()) : nullptr;
  // With no toggle chosen, or one without a record, the present badge stands and counts as
  // unchanged.
  const int32_t badge = chosen ? chosen->id : badge_id;
  const bool new_badge = badge != badge_id;
  const bool new_title = title != gang_title;
  // Only what differs is charged: a new badge with the old name costs the badge's price alone, and
  // both together cost the sum.
  const int32_t price =
      (new_badge ? GangChangePrice("gang_change_badge") : 0) + (new_title ? GangChangePrice("gang_change_title") : 0);
  if (price < 1) {
    // A change that costs nothing still goes in, in its place among the others. The free save is meant to send the
    // join rule, grade and language alone, but then a free new badge or name would be dropped while the server's
    // answer still says the settings were saved.
    Array<Ref<GangSetData>> settings;
    if (new_badge) settings.push_back(Setting(GangDefs::GANG_ATTR_CHANGE_TYPE_BADGE_ID, ToText(badge)));
    settings.push_back(Setting(GangDefs::GANG_ATTR_CHANGE_TYPE_IS_DIRECT_JOIN, ToText(is_direct_join)));
    settings.push_back(Setting(GangDefs::GANG_ATTR_CHANGE_TYPE_ARENA_BIG_LEVEL, ToText(arena_big_level)));
    if (new_title) settings.push_back(Setting(GangDefs::GANG_ATTR_CHANGE_TYPE_GANG_TITLE, title));
    settings.push_back(Setting(GangDefs::GANG_ATTR_CHANGE_TYPE_GANG_LANGUAGE, LangId()));
    return _model->SendC2B_GANG_SET_DATA(std::move(settings));
  }
  // Chooses the question's wording: 1 for the badge, 2 for the name, 3 for both. A price of at
  // least 1 means that one of them changed, so the final 1 can only be the badge.
  const int32_t which = new_badge && new_title ? 3 : new_title ? 2 : 1;
  // The paid save sends all five settings, with the badge or name that did not change going along
  // at its present value.
  const Array<Ref<GangSetData>> settings{
      Setting(GangDefs::GANG_ATTR_CHANGE_TYPE_BADGE_ID, ToText(badge)),
      Setting(GangDefs::GANG_ATTR_CHANGE_TYPE_IS_DIRECT_JOIN, ToText(is_direct_join)),
      Setting(GangDefs::GANG_ATTR_CHANGE_TYPE_ARENA_BIG_LEVEL, ToText(arena_big_level)),
      Setting(GangDefs::GANG_ATTR_CHANGE_TYPE_GANG_TITLE, title),
      Setting(GangDefs::GANG_ATTR_CHANGE_TYPE_GANG_LANGUAGE, LangId())};
  ConfirmPaidChange(Lang::GetString(Format("gang_main_chang_flag{0}", which), price), price,
                    Unowned([settings] { PluginMM::gang->model->SendC2B_GANG_SET_DATA(settings); }));
}

// The window closes here and not in Save, so it stays open with the player's choices until the
// answer comes or if the paid change is declined.
void GangSetupPanel::HandleGangSet() {
  BaseMM::notice->ShowTip(Lang::GetString("gang_set_succ"));
  PlayHide();
}

}  // namespace dravik

/*
 * Collects the choices for a new guild and sends them once the player has enough gold. OnShow sets
 * the starting language and badge, the arrows and the badge chooser change them, and UpdateUI
 * redraws from the fields. Create leaves the window open; it closes when the model reports the
 * founding.
 */
#include "features/gang/find/gang_create_panel.h"

#include "base/math/numbers.h"
#include "core/config/builder_config.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/entity/character.h"
#include "features/bag/tips_utils.h"
#include "features/gang/find/gang_flag_select_panel.h"
#include "features/gang/gang_control.h"
#include "features/gang/gang_model.h"
#include "features/gang/main/gang_window_utils.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "features/role/system/lang_config.h"
#include "resource/lang/lang.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/notice_control.h"

namespace dravik {

namespace {

/// The badges proposed at random, 1 to 9.
constexpr int32_t kFirstBadge = 1;
// The end of the range, itself not drawn: 10 makes badge 9 the last one proposed.
constexpr int32_t kBadgesProposed = 10;

// Both the label and the gold check in Create use this, so the price shown is the price tested.
int32_t Price() { return GangChangePrice("gang_create"); }

}  // namespace

GangCreatePanel::GangCreatePanel() : MyPanel2(Dialog("gang_creation_panel")), _model(PluginMM::gang->model) {
  // Heard for the window's whole life, shown or not, as the founding's answer may come after a hide.
  _model->RecvGangCreate.AddLisenter(this, &GangCreatePanel::HandleGangCreate);
  ClickOn("btn_left", {this, [this] { StepLanguage(-1); }});
  ClickOn("btn_right", {this, [this] { StepLanguage(1); }});
  ClickOn("btn_create", &GangCreatePanel::Create);
  ClickOn("btn_replace", &GangCreatePanel::ChooseBadge);
}

void GangCreatePanel::OnShow() {
  lang_list = LangConfig::GetValidLangs(true);
  // FindIndex gives -1 when the game's language isn't among the valid ones; the maximum turns that
  // into 0, the first language.
  lang_index = std::max(
      0, lang_list.FindIndex([](const Ref<LangInfo>& lang) { return lang->lang_id == BuilderConfig::lang_id; }));
  badge_id = Random::Range(kFirstBadge, kBadgesProposed);
}

void GangCreatePanel::UpdateUI() {
  SetText("btn_create/price", Format("#572{0}", Price()));
  lang_list = LangConfig::GetValidLangs(true);
  SetUsable(_left.get(), lang_index != 0);
  // The last language has no next one: with 3 languages, index 2 gives 2 + 1 = 3 and the arrow is
  // disabled.
  SetUsable(_right.get(), lang_index + 1 != lang_list.size());
  SetText("language_select/Text", lang_list.HasIndex(lang_index) ? lang_list[lang_index]->title : "");
  SetSprite("gang_flag/flag", "common/" + AtlasNameUtils::GetGangIcon(badge_id));
}

void GangCreatePanel::StepLanguage(int step) {
  const int chosen = lang_index + step;
  if (!lang_list.HasIndex(chosen)) return;
  lang_index = chosen;
  UpdateUI();
}

void GangCreatePanel::Create() {
  const auto& role = PluginMM::character->model->Character;
  // Gold equal to the price is enough. With less, or before the role's data is there, the player
  // is sent to the mall and no request goes out.
  if (!role || role->gold < Price()) return TipsUtils::GoToMall();
  // Falls back to the game's own language when the index has no entry.
  const std::string lang = lang_list.HasIndex(lang_index) ? lang_list[lang_index]->lang_id : BuilderConfig::lang_id;
  _model->SendC2M_GANG_CREATE(GetText("info/gang_name_input/input_bar/Text"), badge_id, is_direct_join, arena_big_level,
                              lang);
}

void GangCreatePanel::ChooseBadge() {
  // The chooser doesn't close itself; it passes itself along so that this callback can hide it
  // after taking the badge.
  GangFlagSelectPanel::ShowPanel(badge_id, {this, [this](int32_t chosen, Ref<MyPanel2> chooser) {
    badge_id = chosen;
    UpdateUI();
    chooser->PlayHide();
    BaseMM::notice->ShowTip(Lang::GetString("gang_create_map"));
  }});
}

}  // namespace dravik

// The windows of a hero's card beside its growth: the skill, camp and star-sign tips, the skill points, the star-sign
// tree and its dialogs, the story and the split, the roster's collection book, and the camp leaders' windows of the
// roster's team. Nothing here changes the account.

#include "features/hero/book/hero_story_panel.h"
#include "features/hero/book/hero_tujian_panel.h"
#include "features/hero/card/hero_info_panel.h"
#include "features/hero/skill/hero_skill_up_panel.h"
#include "features/hero/skill/skill_select_panel.h"
#include "features/hero/skill/skill_tip_panel.h"
#include "features/hero/skill/zhenying_skill_panel.h"
#include "features/hero/skill/zhenying_tip_panel.h"
#include "features/hero/split/hero_split_panel.h"
#include "features/hero/split/hero_split_setting_panel.h"
#include "features/hero/star_sign/hero_star_sign_panel.h"
#include "features/hero/star_sign/hero_star_sign_point_tip.h"
#include "features/hero/star_sign/hero_star_sign_reset_panel.h"
#include "features/hero/star_sign/hero_star_sign_tip_panel.h"
#include "features/lineup/zhenrong_logic.h"
#include "features/lineup/zhenrong_panel.h"
#include "sandbox/player/tour/roads.h"
#include "sandbox/player/tour/tour.h"
#include "ui/common/tip/common_tips.h"
#include "ui/framework/helpers/mygui_ext.h"

namespace dravik::sandbox {
namespace {

constexpr int kGrowthBrann = 1;   // Skill points in the bag, and a camp.
constexpr int kGrowthTamsin = 6;  // In no line-up.
constexpr int kOren = 7;          // Level 42: his star signs are open, the root activated. He leads a camp.
constexpr int kVesper = 5;        // In team 1.

using Roads::OpenHeroCard;
using Roads::OpenRoster;

void TapOnHero(ClientDriver& driver, int ch_hero_id, std::string_view name) {
  const Ref<HeroInfoPanel> card = OpenHeroCard(driver, ch_hero_id);
  driver.Tap(mygui_ext::FindChild(card->GetCurItem(), name));
}

Ref<HeroStarSignPanel> OpenStarSigns(ClientDriver& driver) {
  OpenHeroCard(driver, kOren);
  driver.Tap("btn_talent");
  const Ref<HeroStarSignPanel> panel = driver.WaitForPanel<HeroStarSignPanel>();
  ClientDriver::WaitUntil("the star-sign tree", [&] { return panel->Visible(); });
  return panel;
}

/// The roster's team, from its button, with the editor's hero picker open.
Ref<ZhenrongPanel> OpenTeamPicker(ClientDriver& driver) {
  OpenRoster(driver);
  driver.Tap("btn_edit");
  const Ref<ZhenrongPanel> editor = driver.WaitForPanel<ZhenrongPanel>();
  ClientDriver::WaitUntil("the team", [&] { return editor->Visible() && editor->ZhenrongView->CurZhenRong; });
  driver.Tap("titlebox/btn_edit");
  ClientDriver::WaitUntil("the picker", [&] { return editor->ZhenrongView->changeHeroShow(); });
  return editor;
}

Ref<HeroSplitPanel> OpenSplit(ClientDriver& driver) {
  OpenHeroCard(driver, kGrowthTamsin);
  driver.Tap("btn_split");
  return driver.WaitForPanel<HeroSplitPanel>();
}

/// The book's button waits for its pictures, which the download after the start-up brings.
Ref<HeroTujianPanel> OpenBook(ClientDriver& driver) {
  OpenRoster(driver);
  driver.Tap("btn_reward");
  return driver.WaitForPanel<HeroTujianPanel>();
}

}  // namespace

TOUR_STEP(SkillTipPanel) {
  TapOnHero(driver, kGrowthBrann, "skill_box");
  return driver.WaitForPanel<SkillTipPanel>();
}

TOUR_STEP(ZhenyingTipPanel) {
  TapOnHero(driver, kGrowthBrann, "zhenyingitem");
  return driver.WaitForPanel<ZhenyingTipPanel>();
}

TOUR_STEP(HeroStarSignTipPanel) {
  TapOnHero(driver, kOren, "hero_starsign_icon");
  return driver.WaitForPanel<HeroStarSignTipPanel>();
}

TOUR_STEP(HeroSkillUpPanel) {
  OpenHeroCard(driver, kGrowthBrann);
  driver.Tap("btn_skill");
  return driver.WaitForPanel<HeroSkillUpPanel>();
}

TOUR_STEP(HeroStarSignPanel) { return OpenStarSigns(driver); }

/// A point below the activated root.
TOUR_STEP(HeroStarSignPointTip) {
  driver.Tap(OpenStarSigns(driver)->FindChild("item3"));
  return driver.WaitForPanel<HeroStarSignPointTip>();
}

TOUR_STEP(HeroStarSignResetPanel) {
  OpenStarSigns(driver);
  driver.Tap("btn_star_reset");
  return driver.WaitForPanel<HeroStarSignResetPanel>();
}

TOUR_STEP(HeroStoryPanel) {
  OpenHeroCard(driver, kGrowthBrann);
  driver.Tap("btn_story");
  return driver.WaitForPanel<HeroStoryPanel>();
}

TOUR_STEP(HeroSplitPanel) { return OpenSplit(driver); }

TOUR_STEP(HeroSplitSettingPanel) {
  OpenSplit(driver);
  driver.Tap("btn_set");
  return driver.WaitForPanel<HeroSplitSettingPanel>();
}

TOUR_STEP(HeroTujianPanel) { return OpenBook(driver); }

/// The book's total of what its pictures add.
TOUR_STEP(BookAttributes) {
  OpenBook(driver);
  driver.Tap("btn_total_attrib");
  return driver.WaitForPanel<CommonTipPanel>();
}

TOUR_STEP(ZhenyingSkillPanel) {
  OpenTeamPicker(driver);
  // Rowan, the one leader of team 1, which has none yet, takes the lead as the picker closes.
  driver.Tap("btn_surechange");
  return driver.WaitForPanel<ZhenyingSkillPanel>();
}

TOUR_STEP(SkillSelectPanel) {
  const Ref<ZhenrongPanel> editor = OpenTeamPicker(driver);
  // Vesper leaves and Oren, the second leader of the valley clans, joins and leads at once. The roster below has
  // cards of the same names.
  const auto card = [&](int ch_hero_id) {
    return mygui_ext::FindChild(editor->FindChild("select_heros"), Format("heroitem{0}", ch_hero_id));
  };
  driver.Tap(card(kVesper));
  // A second tap that follows at once is dropped.
  ClientDriver::RunFor(0.5);
  driver.Tap(card(kOren));
  driver.WaitForPanel<ZhenyingSkillPanel>();
  driver.PressBack();
  // The picker holds its taps to one in 200 ms, and the camp skill's page may come and go within that of Oren's.
  ClientDriver::RunFor(0.5);
  driver.Tap("btn_surechange");
  return driver.WaitForPanel<SkillSelectPanel>();
}

}  // namespace dravik::sandbox

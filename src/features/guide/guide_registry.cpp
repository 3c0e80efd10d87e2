/*
 * Declares the guides, binding each `GuideId` to its title task, flags, condition function and
 * steps, where a step names a panel and a target in it. `GuideManager::Init` reaches the four
 * groups through `RegisterAllGuides`, after the old guides are cleared. Panels and controls are
 * named by strings that the compiler does not check, so a renamed node needs the same change here.
 * An id's number is matched against the server's completion list and its spelling is parsed by
 * `GuideManager::CheckAndPlay`, so neither can change on its own.
 */
#include "features/guide/guide_conditions.h"
#include "features/guide/guide_declare.h"
#include "features/guide/guide_group.h"
#include "features/guide/guide_id.h"
#include "features/guide/guide_manager.h"

namespace dravik::task_guide {

namespace {

using G = GuideId;

/// The campaign map's path to a chapter's island, and to one of its stages.
constexpr std::string_view kChapterList = "ViewStack/map1/sub map1 0/tollgate_big_map1/mapbg/chapterlist/chapter";

// The constant ends in `chapter` without a slash because the number is joined straight to it:
// 10100 gives `.../chapterlist/chapter10100/chapterbase`.
std::string ChapterPath(int32_t chapter) { return Format("{0}{1}/chapterbase", kChapterList, chapter); }
// Extends the chapter's path: 10100 and 101020 give
// `.../chapter10100/chapterbase/content/tollgatelist/normal/pass101020/stage/text`. Nothing checks
// that the stage belongs to the chapter, and a mismatched pair still makes a well-formed path.
std::string StagePath(int32_t chapter, int32_t stage) {
  return Format("{0}/content/tollgatelist/normal/pass{1}/stage/text", ChapterPath(chapter), stage);
}

// These constants are views of literals, so the declarations wrap them in `std::string` where an
// owning string is needed; a `string_view` does not convert to one implicitly. This path serves
// both 41_2 and 41_4, so a change to it moves both.
constexpr std::string_view kHeroList = "content/select_heros/herobox/herocontent/herolist";
// Shared by 30_6 and 120_3, which pick their item in the list with different functions:
// `GetSummonItemData` and `GetSummonItemDataFor120`. A change to the path reaches both, a change
// to one function only its own guide.
constexpr std::string_view kSummonList = "activity_scroll/activity_list";
constexpr std::string_view kLineupGo = "content/bg_bottom/buttonlist/btn2";
// Ends in a slash, unlike the paths above, because 250_3 and 250_4 append the last node's name
// directly: the first becomes `.../item_list/#/normal_item`. Without the slash the two names would
// run together.
constexpr std::string_view kLantuItems = "viewstack/reward/content/scroll_rect/content/item_list/#/";

// The conditions, targets and press actions are functions of `GuideManager`, hence the
// using-directive in each group. They are passed as addresses, so declaring a guide here does not
// itself call them.
void DeclareFirstStages() {
  using namespace GuideManager;
  // Stages 101020 to 101050 of chapter 10100 get one guide each instead of four steps in one
  // guide, so each has its own id, condition and completion.
  Declare(G::TaskGuide_Tollgate_12, 1, "RS", &CheckTaskGuide_Tollgate_1_2,
          {Arrow("TollgateMapPanel", B(StagePath(10100, 101020)), "r")});
  Declare(G::TaskGuide_Tollgate_13, 3, "RS", &CheckTaskGuide_Tollgate_1_3,
          {Arrow("TollgateMapPanel", B(StagePath(10100, 101030)), "r")});
  Declare(G::TaskGuide_Tollgate_14, 4, "RS", &CheckTaskGuide_Tollgate_1_4,
          {Arrow("TollgateMapPanel", B(StagePath(10100, 101040)), "r")});
  Declare(G::TaskGuide_Tollgate_15, 5, "RS", &CheckTaskGuide_Tollgate_1_5,
          {Arrow("TollgateMapPanel", B(StagePath(10100, 101050)), "r")});
  // The chapter changes to 10101 along with the stage. Both numbers are part of the path, so they
  // have to be changed together.
  Declare(G::TaskGuide_Tollgate_16, 9, "RN", &CheckTaskGuide_Tollgate_1_6,
          {Arrow("TollgateMapPanel", B(StagePath(10101, 101060)), "r")});
  // 41_4 and 41_5 point at the same controls of the same panel as 41_2 and 41_3 below, under the
  // same title task 3. Their conditions differ, and only this pair has the `lock` option, so a
  // change to how the hero or the button is reached concerns both pairs.
  Declare(G::TaskGuide_Zhenrong_41_4, 3, "RN", &CheckTaskGuide_Zhenrong_41_4,
          {Arrow("ZhenrongPanel", F(std::string(kHeroList), &GetZhenrongHeroData), "r lock leave")});
  Declare(G::TaskGuide_Zhenrong_41_5, 3, "RN", &CheckTaskGuide_Zhenrong_41_5,
          {Arrow("ZhenrongPanel", B(std::string(kLineupGo)), "r lock leave")});
  // The stage is written out in full and cannot be worked out from the guide's id: 30_1 points at
  // 101021, in the same chapter as the first stages above.
  Declare(G::TaskGuide_Summon_30_1, 0, "RS", &CheckTaskGuide_Summon_30_1,
          {Arrow("TollgateMapPanel", B(StagePath(10100, 101021)), "r")});
  Declare(G::TaskGuide_Summon_30_2, 2, "RS", &CheckTaskGuide_Summon_30_2,
          {Arrow("TaskTipPanel", B("info/btn_go"), "h 550 r top")});
  // 30_3, 30_4 and 30_5 all point at `button_one` of the same panel, each with its own line of
  // dialog. Their conditions have to tell them apart: if two held at once, the search would stop
  // at the one listed first.
  Declare(G::TaskGuide_Summon_30_3, 2, "RS", &CheckTaskGuide_Summon_30_3,
          {Arrow("HeroSummonPanel", B("button_one").Dialog("taskguide_task3_05").Npc(), "h 500 r")});
  Declare(G::TaskGuide_Summon_30_4, 2, "RS", &CheckTaskGuide_Summon_30_4,
          {Arrow("HeroSummonPanel", B("button_one").Dialog("taskguide_task3_06").Npc(), "h 500 r")});
  Declare(G::TaskGuide_Summon_30_5, 0, "", &CheckTaskGuide_Summon_30_5,
          {Arrow("HeroSummonPanel", D("button_one").Dialog("taskguide_task3_07").Npc(), "h 500")});
  Declare(G::TaskGuide_Summon_30_6, 2, "RSN", &CheckTaskGuide_Summon_30_6,
          {Arrow("HeroSummonListPanel", F(std::string(kSummonList), &GetSummonItemData), "h 500 r lock")});
  Declare(G::TaskGuide_Summon_30_7, 2, "RSN", &CheckTaskGuide_Summon_30_7,
          {Arrow("HeroSummonListPanel", B(&GetSummonItem).Dialog("taskguide_task3_08").Npc(), "h 500 r")});
  Declare(G::TaskGuide_Summon_30_8, 2, "", &CheckTaskGuide_Summon_30_8,
          {Arrow("HeroSummonPanel", B("btn_exit"), "h 500")});
  // 130_0 points at the same button with the same dialog key but has no press action, so
  // `Callback_5_1` belongs to this guide alone. Changing the button's path means changing it in
  // both places.
  Declare(G::TaskGuide_Zhenrong_41_1, 3, "RN", &CheckTaskGuide_Zhenrong_41_1,
          {Arrow("ZhenrongPanel",
                 C("content/titlebox/btn_edit").Dialog("taskguide_task5_01").Npc().Press(&Callback_5_1), "h 500 r")});
  Declare(G::TaskGuide_Zhenrong_41_2, 3, "R", &CheckTaskGuide_Zhenrong_41_2,
          {Arrow("ZhenrongPanel", F(std::string(kHeroList), &GetZhenrongHeroData), "r leave")});
  Declare(G::TaskGuide_Zhenrong_41_3, 3, "RN", &CheckTaskGuide_Zhenrong_41_3,
          {Arrow("ZhenrongPanel", B(std::string(kLineupGo)), "r leave")});
}

void DeclareTownAndFeatures() {
  using namespace GuideManager;
  // The 26 and 13 given to `Town` come back in the option strings of 55_1, and 26 also in those of
  // 50_3. In the same way 27 is shared by 230_0 and 60_0, and 25 by 85 and 90_1. The strings are
  // separate copies, so a new number has to be put in each.
  Declare(G::TaskGuide_XueYuan_50_0, 6, "RI", &CheckTaskGuide_XueYuan_50_0, {Town(26, 13, "taskguide_task50_0")});
  Declare(G::TaskGuide_XueYuan_50_1, 6, "RI", &CheckTaskGuide_XueYuan_50_1,
          {Arrow("CityBuildingListPanel", B(&GetXueYuanJuanzhouNode).Npc(), "h 550")});
  Declare(G::TaskGuide_XueYuan_50_2, 6, "RI", &CheckTaskGuide_XueYuan_50_2,
          {Arrow("CityBuildingHeadPanel", B(&GetXueYuanNodeFree), "h 500 sel")});
  Declare(G::TaskGuide_XueYuan_50_3, 7, "RNI", &CheckTaskGuide_XueYuan_50_3,
          {Arrow("CityBuildingHeadPanel", B(&GetXueYuanNodeEnter), "h 550 sel building 26")});
  Declare(G::TaskGuide_XueYuan_55_1, 7, "RN", &CheckTaskGuide_XueYuan_55_1,
          {Arrow("CityBuildingHeadPanel", B(&GetCollegeNode).Dialog("taskguide_task55_1").Npc(),
                 "h 550 sel building 26 area 13")});
  // The two steps lie on different panels but belong to one guide. `UpdateGuide` cancels a playing
  // guide whose check fails, so the condition has to go on holding after the first panel has given
  // way to the second.
  Declare(G::TaskGuide_XueYuan_55_2, 7, "R", &CheckTaskGuide_XueYuan_55_2,
          {Arrow("HeroSelectPanel", B(&GetCollegeHeroItem), "h 1000", &CheckHeroPanelOpen),
           Arrow("HeroInfoPanel", B(&GetHeroUpItem).Npc(), "h 1000")});
  // 55_3 and 55_4 go back through the panels of 55_2 in reverse, `HeroInfoPanel` and then
  // `HeroSelectPanel`. They are guides of their own, so each has to pass its own check before it
  // is chosen.
  Declare(G::TaskGuide_XueYuan_55_3, 8, "", &CheckTaskGuide_XueYuan_55_3,
          {Arrow("HeroInfoPanel", B(&GetCollegeHeroExit).Dialog("taskguide_task55_2").Npc(), "h 1000 unsel")});
  Declare(G::TaskGuide_XueYuan_55_4, 8, "", &CheckTaskGuide_XueYuan_55_4,
          {Arrow("HeroSelectPanel", B("btn_exit").Npc(), "h 1000 unsel")});
  Declare(G::TaskGuide_Daxue_60_0, 8, "RNI", &CheckTaskGuide_Daxue_60_0,
          {Arrow("CityBuildingHeadPanel", B(&GetDaxueNodeEnter).Npc(), "h 550 sel building 27")});
  Declare(G::TaskGuide_Daxue_60_1, 8, "RI", &CheckTaskGuide_Daxue_60_1,
          {Arrow("DaxueMainPanel", B("content/building_list/#/btnlist/btn_create").Dialog("taskguide_task60_0").Npc(),
                 "h 600")});
  // Two guides share id 62: their conditions differ only in whether the academy's window shows.
  Declare(G::TaskGuide_Daxue_60_2, 0, "", &CheckTaskGuide_Daxue_60_2_1,
          {Arrow("MainUIPanel", D("bottom_info").Dialog("taskguide_task60_2").Npc(), "h 1000")});
  // Completion is loaded by id, so one entry in the server's list marks both guides. `FindGuide`
  // returns only the one listed first, which is therefore the one that `IsComplete` and a start by
  // id look at.
  Declare(G::TaskGuide_Daxue_60_2, 0, "", &CheckTaskGuide_Daxue_60_2_2,
          {Arrow("DaxueMainPanel", D("content").Dialog("taskguide_task60_2").Npc(), "h 1000")});
  Declare(G::TaskGuide_Daxue_60_3, 0, "", &CheckTaskGuide_Daxue_60_3,
          {Arrow("DaxueMainPanel", D("content").Dialog("taskguide_task60_1").Npc(), "h 1000")});
  Declare(G::TaskGuide_Daxue_60_4, 9, "", &CheckTaskGuide_Daxue_60_4,
          {Arrow("MainUIPanel", B("bottom/menu/risk").Npc(), "h 600")});
  Declare(G::TaskGuide_Daxue_60_5, 0, "", &CheckTaskGuide_Daxue_60_5,
          {Arrow("DaxueMainPanel", B("title/btn_exit"), "h 1000")});
  // Dialog keys have a numbering of their own: 70 uses `taskguide_task8_01`, 82_1 uses
  // `taskguide_task10_01` and 60_3 uses `taskguide_task60_1`. Search for a text by its key, not by
  // the guide's id.
  Declare(G::TaskGuide_Arena_70, 0, "RS", &CheckTaskGuide_Arena_70,
          {Arrow("ArenaMainPanel", D("bg").Dialog("taskguide_task8_01").Npc(), "h 420")});
  Declare(G::TaskGuide_Arena_80, 0, "", &CheckTaskGuide_Arena_80,
          {Arrow("ArenaVsPanel", D("state_select").Dialog("taskguide_task8_02").Npc(), "h 420")});
  // The switch hides on the current island: a pointer on it would close at once and the guide be chosen again at
  // every check, so the steps wait for it to show.
  Declare(G::TaskGuide_Tollgate_81_1, 0, "", &CheckTaskGuide_Tollgate_81_1,
          {Arrow("TollgateMapPanel", C("stage_info/btn_exchange").Dialog("taskguide_task9_01").Npc(),
                 "h 1000 needs stage_info/btn_exchange"),
           Arrow("TollgateMapPanel", D("stage_info/btn_exchange").Dialog("taskguide_task9_02").Npc(),
                 "h 1000 needs stage_info/btn_exchange")});
  // The steps run in list order, so the pointer in `ZhenrongSelectJuanzhouPanel` comes only after
  // the one on `juanzhouitem1`. Only the first step carries the `i` option.
  Declare(G::TaskGuide_Scroll_82_1, 0, "I", &CheckTaskGuide_Scroll_82_1,
          {Arrow("ZhenrongPanel", B("content/item_group/juanzhouitem1").Dialog("taskguide_task10_01").Npc(), "h 420 i"),
           Arrow("ZhenrongSelectJuanzhouPanel", B(&GetScrollNode).Dialog("taskguide_task10_02").Npc(), "h 420")});
  // The only guide in the registry that sets `DialogDir`; the others leave it at its default.
  Declare(G::TaskGuide_Scroll_82_2, 0, "I", &CheckTaskGuide_Scroll_82_2,
          {Arrow("ZhenrongPanel", D("content").Dialog("taskguide_task82_1").DialogDir(1).Npc(), "h 1300")});
  // 85 and 85_2 share title task 41, and 90_1 and 90_2 share 60. The task alone therefore does not
  // say which half of a pair is due; that is left to their conditions.
  Declare(G::TaskGuide_AlchemyMainCity_85, 41, "RSN", &CheckTaskGuide_AlchemyMainCity_85, {Town(25)});
  Declare(G::TaskGuide_AlchemyMainCity_85_2, 41, "RS", &CheckTaskGuide_AlchemyMainCity_85_2,
          {Arrow("CityBuildingListPanel", F("content/building_list", &GetBuildingAlchemyData), "h 550 r")});
  Declare(G::TaskGuide_AlchemyPanel_90_1, 60, "RS", &CheckTaskGuide_AlchemyPanel_90_1,
          {Arrow("CityBuildingHeadPanel", B(&GetAlchemyNode), "h 500 sel building 25")});
  // This path names one fixed row, `item_21020001`, where the similar path of 60_1 has `#`. If
  // that row is renamed, this guide has to follow while 60_1 does not.
  Declare(G::TaskGuide_AlchemyPanel_90_2, 60, "RS", &CheckTaskGuide_AlchemyPanel_90_2,
          {Arrow("AlchemyMainPanel",
                 B("content/building_list/item_21020001/btnlist/btn_create").Dialog("taskguide_task11_01").Npc(),
                 "h 1000")});
}

// Every guide of this group gives 0 as its title task, so they are told apart by their flags,
// conditions and ids alone.
void DeclareHeroesAndLineup() {
  using namespace GuideManager;
  Declare(G::TaskGuide_Tupo_91_1, 0, "SI", &CheckTaskGuide_Tupo_91_1,
          {Arrow("HeroPanel", B(&GetHeroTupoItem).Dialog("taskguide_task12_01").Npc(), "h 420")});
  Declare(G::TaskGuide_Tupo_91_2, 0, "I", &CheckTaskGuide_Tupo_91_2,
          {Arrow("HeroSkillUpPanel", D("bg").Dialog("taskguide_task12_02").Npc(), "h 200")});
  // The only `Npc` call in the registry with an argument; the others use its default.
  Declare(G::TaskGuide_Tupo_91_3, 0, "I", &CheckTaskGuide_Tupo_91_3,
          {Arrow("HeroTupoResPanel", D("kuang").Dialog("taskguide_task12_03").Npc("21010107"), "h 420")});
  Declare(G::TaskGuide_SkillAdd_91_4, 0, "RSN", &CheckTaskGuide_SkillAdd_91_4,
          {Arrow("HeroPanel", B(&GetHeroSkillItem).Dialog("taskguide_task12_04").Npc(), "h 420")});
  Declare(G::TaskGuide_SkillAdd_91_5, 0, "RSN", &CheckTaskGuide_SkillAdd_91_5,
          {Arrow("HeroInfoPanel", B("bottom_info/btn_skill").Npc(), "h 420")});
  Declare(G::TaskGuide_SkillAdd_91_6, 0, "", &CheckTaskGuide_SkillAdd_91_6,
          {Arrow("HeroInfoPanel", D("herocontent").Dialog("taskguide_task12_05").Npc(), "h 420")});
  // 91_8 and 91_9 have the same panel, flags and options. Only the condition and the function that
  // finds the button differ, so the two conditions need to be changed with each other in mind.
  Declare(G::TaskGuide_Tupo_91_8, 0, "RSN", &CheckTaskGuide_Tupo_91_8,
          {Arrow("HeroInfoPanel", B(&GetTupoBtnItem).Npc(), "h 420")});
  Declare(G::TaskGuide_Tupo_91_9, 0, "RSN", &CheckTaskGuide_Tupo_91_9,
          {Arrow("HeroInfoPanel", B(&GetTupoSecondBtnItem).Npc(), "h 420")});
  Declare(G::TaskGuide_Equip_100, 0, "R", &CheckTaskGuide_Equip_100,
          {Arrow("ZhenrongPanel", B(&GetEquipNode).Dialog("taskguide_task6_01").Npc(), "h 500 r")});
  Declare(G::TaskGuide_Equip_100_2, 0, "", &CheckTaskGuide_Equip_100_2,
          {Arrow("ZhenrongSelectEquipPanel", B("content/list/#/right_info/btn_equip").Npc(), "h 500")});
  // Besides 41_1 this is the only guide with a press action, and the only one with the `anyscene`
  // option. 110_2 is not a second step of it but a guide with its own condition, so it does not
  // start merely because this one ends.
  Declare(G::TaskGuide_TollgateFail_110_1, 0, "SI", &CheckTaskGuide_TollgateFail_110_1,
          {Arrow("FailTipsPanel", B("list/btn_upgrade").Dialog("taskguide_task110_1").Npc().Press(&callback_110_1),
                 "h 420 anyscene")});
  Declare(G::TaskGuide_TollgateFail_110_2, 0, "NI", &CheckTaskGuide_TollgateFail_110_2,
          {Arrow("HeroSelectPanel", B(&GetFailTipHeroItem).Dialog("taskguide_task110_2").Npc(), "h 500")});
  // The condition is spelled `12_1` while the id is `120_1`, so a search for the id's name does
  // not find the function.
  Declare(G::TaskGuide_TollgateMap_120_1, 0, "RSN", &CheckTaskGuide_TollgateMap_12_1,
          {Arrow("TollgateMapPanel", B("topright/summon").Dialog("taskguide_task120_1").Npc(), "h 550 r top")});
  Declare(G::TaskGuide_TollgateMap_120_2, 0, "RS", &CheckTaskGuide_TollgateMap_120_2,
          {Arrow("HeroSummonPanel", B("button_one"), "h 500")});
  Declare(G::TaskGuide_TollgateMap_120_3, 0, "RSN", &CheckTaskGuide_TollgateMap_120_3,
          {Arrow("HeroSummonListPanel", F(std::string(kSummonList), &GetSummonItemDataFor120), "h 500 r")});
  Declare(G::TaskGuide_ZhenrongChange_130_0, 0, "RN", &CheckTaskGuide_ZhenrongChange_130_0,
          {Arrow("ZhenrongPanel", B("content/titlebox/btn_edit").Dialog("taskguide_task5_01").Npc(), "h 500 r")});
  // 130_0 to 130_3 all play in `ZhenrongPanel`, as four guides and not as four steps. Each is
  // checked and chosen separately, so the sequence is kept by their conditions and not by this
  // list.
  Declare(G::TaskGuide_ZhenrongChange_130_1, 0, "RS", &CheckTaskGuide_ZhenrongChange_130_1,
          {Arrow("ZhenrongPanel", B("content/bg_team_info/teamcontent/teamlist", &GetZhenrongHeroPath), "r leave")});
  Declare(G::TaskGuide_ZhenrongChange_130_2, 0, "RSN", &CheckTaskGuide_ZhenrongChange_130_2,
          {Arrow("ZhenrongPanel", B(&GetChangeHeroItem), "r leave")});
  Declare(G::TaskGuide_ZhenrongChange_130_3, 0, "R", &CheckTaskGuide_ZhenrongChange_130_3,
          {Arrow("ZhenrongPanel", B("content/select_heros/btn_surechange"), "r leave")});
}

void DeclareLaterFeatures() {
  using namespace GuideManager;
  // The chapter itself is the target here, not one of its stages, so `ChapterPath` is used alone:
  // 10102 gives `.../chapterlist/chapter10102/chapterbase`.
  Declare(G::TaskGuide_NewIsland_140_1_1, 0, "", &CheckTaskGuide_NewIsland_140_1_1,
          {Arrow("TollgateMapPanel", B(ChapterPath(10102)), "r")});
  Declare(G::TaskGuide_NewIsland_140_2_1, 0, "", &CheckTaskGuide_NewIsland_140_2_1,
          {Arrow("TollgateMapPanel", B(ChapterPath(10103)), "r")});
  // The steps start on `CityBuildingHeadPanel`, go to `CityBuildingUpgradePanel` and come back,
  // and the guide has to stay valid over all three. In the last step the path after `needs` is a
  // second copy of the target's path; renaming the button means changing both, or the step waits
  // for one node and points at another.
  Declare(G::TaskGuide_MainBase_Update_150_1, 15, "RSN", &CheckTaskGuide_MainBase_Update_150_1,
          {Arrow("CityBuildingHeadPanel",
                 B("node_pos1_base1/attrib/buttons/btn_upgrade").Dialog("taskguide_task150_1").Npc(), "h 550"),
           Arrow("CityBuildingUpgradePanel", B("bottom/btn_upgrade"), "h 500"),
           // The free speed-up shows only in a raise's last ten minutes: the step waits for it, where a pointer on the
           // hidden button showed and closed at once when the raise was refused or longer.
           Arrow("CityBuildingHeadPanel", B("node_pos1_base1/head/node/btn_free").Dialog("taskguide_task150_2").Npc(),
                 "h 550 needs node_pos1_base1/head/node/btn_free")});
  // No condition function is given here or in 180_2, so `Declare` has to go on accepting null in
  // that place.
  Declare(G::TaskGuide_Gang_160, 0, "", nullptr,
          {Arrow("GangListPanel", D("bottom").Dialog("taskguide_task160").Npc(), "h 420")});
  Declare(G::TaskGuide_Gang_161, 0, "", &CheckTaskGuide_Gang_161,
          {Arrow("GangMainPanel", D("common_bg").Dialog("taskguide_task161").Npc(), "h 420")});
  Declare(G::TaskGuide_Maincity_NewLand, 23, "RS", &CheckTaskGuide_Maincity_NewLand,
          {Arrow("CityEmptyHeadPanel", B("btn_open"), "h 550")});
  Declare(G::TaskGuide_Event_180_1, 0, "", &CheckTaskGuide_Event_180_1,
          {Arrow("EventPanel", B("result_tips/card_list/card1/btn_go_fight"), "h 550")});
  // The link to 180_1 is set on the object that `Declare` returns, not passed as an argument.
  // Taking out 180_1 or giving it another id therefore affects this guide as well.
  Declare(G::TaskGuide_Event_180_2, 0, "", nullptr,
          {Arrow("EventEnterPanel", B("info/scroll/item_list/#/btn_fight").Visible(), "h 550")})
      .rsync_guide_id = G::TaskGuide_Event_180_1;
  Declare(G::TaskGuide_Port_185, 19, "RN", &CheckTaskGuide_Port_185,
          {Arrow("CityBuildingHeadPanel", B(&GetPortNode).Npc(), "h 550 sel area 8")});
  Declare(G::TaskGuide_Harbor_200, 32, "RN", &CheckTaskGuide_Harbor_200,
          {Arrow("CityBuildingHeadPanel", B(&GetHarborNode), "h 550")});
  Declare(G::TaskGuide_WorldBoss_210, 0, "", &CheckTaskGuide_WorldBoss_210,
          {Arrow("WorldBossMainPanel", D("bottom").Dialog("taskguide_task210").Npc(), "h 420")});
  Declare(G::TaskGuide_WorldBoss_211, 0, "", &CheckTaskGuide_WorldBoss_211,
          {Arrow("WorldBossMainPanel", B("bottom/btn_tiaozhan").Dialog("taskguide_task211").Npc(), "h 420")});
  // The first two steps show two dialogs one after the other on the same `info` node, and only the
  // third moves on to `stage1`. Keeping them in one guide gives them a single completion: they are
  // not recorded one by one.
  Declare(G::TaskGuide_Bable_220, 0, "", &CheckTaskGuide_Bable_220,
          {Arrow("BabelPanel", D("info").Dialog("taskguide_task220_1").Npc(), "h 420"),
           Arrow("BabelPanel", D("info").Dialog("taskguide_task220_2").Npc(), "h 420"),
           Arrow("BabelPanel", B("info/scroll/content/#/stage1"), "h 500")});
  Declare(G::TaskGuide_Daxue_230_0, 28, "RI", &CheckTaskGuide_Daxue_230_0, {Town(27, 16, {}, true)});
  Declare(G::TaskGuide_Daxue_230_1, 28, "RI", &CheckTaskGuide_Daxue_230_1,
          {Arrow("CityBuildingListPanel", B(&GetDaxueJuanzhouNode).Dialog("taskguide_task230_1").Npc(), "h 550")});
  // 240_1 and 240_3 both point at `btn_time_reward` of `RiskwayPanel`, with `CommonRewardPanel` in
  // 240_2 between them. As the control is the same, it is their conditions that have to separate
  // the visit before the reward from the one after it.
  Declare(G::TaskGuide_Riskway_240_0, 0, "RS", &CheckTaskGuide_Riskway_240_0,
          {Arrow("TollgateMapPanel", B("topright/riskway").Dialog("taskguide_task240_1").Npc(), "h 1000")});
  Declare(G::TaskGuide_Riskway_240_1, 0, "RNI", &CheckTaskGuide_Riskway_240_1,
          {Arrow("RiskwayPanel", B("btn_time_reward").Npc(), "h 1000")});
  Declare(G::TaskGuide_Riskway_240_2, 0, "", &CheckTaskGuide_Riskway_240_2,
          {Arrow("CommonRewardPanel", B("btn_ok").Npc(), "h 550")});
  Declare(G::TaskGuide_Riskway_240_3, 0, "", &CheckTaskGuide_Riskway_240_3,
          {Arrow("RiskwayPanel", D("btn_time_reward").Dialog("taskguide_task240_2").Npc(), "h 1000")});
  Declare(G::TaskGuide_Lantu_250_1, 0, "", &CheckTaskGuide_Lantu_250_1,
          {Arrow("LantuMainPanel", D("tap_group").Dialog("taskguide_task250_1").Npc(), "h 1000")});
  Declare(G::TaskGuide_Lantu_250_2, 0, "", &CheckTaskGuide_Lantu_250_2,
          {Arrow("LantuMainPanel", B("tap_group/reward").Dialog("taskguide_task250_2").Npc(), "h 1000")});
  // 250_3 and 250_4 differ in the last node of the path, the dialog and the condition; panel and
  // options are the same, so a change to one usually concerns the other.
  Declare(G::TaskGuide_Lantu_250_3, 0, "", &CheckTaskGuide_Lantu_250_3,
          {Arrow("LantuMainPanel", B(std::string(kLantuItems) + "normal_item").Dialog("taskguide_task250_3").Npc(),
                 "h 1000 lock")});
  Declare(G::TaskGuide_Lantu_250_4, 0, "", &CheckTaskGuide_Lantu_250_4,
          {Arrow("LantuMainPanel", B(std::string(kLantuItems) + "advance_item").Dialog("taskguide_task250_4").Npc(),
                 "h 1000 lock")});
  Declare(G::TaskGuide_Tollgate_AutoFight_270, 49, "RS", &CheckTaskGuide_Tollgate_AutoFight_270,
          {Arrow("TollgateEnterPanel", D("content").Dialog("taskguide_task270").Npc(), "h 1000"),
           // The pointer's press is the press of the control itself: the group only holds the button that takes it.
           Arrow("TollgateEnterPanel", B("bg_bottom/btns/btn_sweep_group/btn_sweep"), "h 1000")});
  // Only this guide and 180_2 add `Visible` to their target.
  Declare(G::TaskGuide_Explore_280_0, 0, "", &CheckTaskGuide_Explore_280_0,
          {Arrow("GangMainPanel",
                 B("viewstack/gang_expedition/scroll_island/island_list/#/btn_tansuo")
                     .Dialog("taskguide_task280_0")
                     .Npc()
                     .Visible(),
                 "h 1000")});
  // The 280 guides move between `GangMainPanel`, `IslandExporeTaskPanel` and
  // `IslandExporeHelpPanel`. With five ids instead of one, each part is completed separately, and
  // an interruption concerns only the part that was playing. The panel names have to match letter
  // for letter.
  Declare(G::TaskGuide_Explore_280_1, 0, "", &CheckTaskGuide_Explore_280_1,
          {Arrow("IslandExporeTaskPanel", B("team/team_info/hero_item_1/btn_add").Dialog("taskguide_task280_1").Npc(),
                 "h 420")});
  Declare(G::TaskGuide_Explore_280_2, 0, "", &CheckTaskGuide_Explore_280_2,
          {Arrow("IslandExporeTaskPanel", B("reward_info/bottom/btn_expediton"), "h 1000")});
  Declare(G::TaskGuide_Explore_280_3, 0, "", &CheckTaskGuide_Explore_280_3,
          {Arrow("GangMainPanel", B("bottom/btn_zhuzhan").Dialog("taskguide_task280_3").Npc(), "h 1000")});
  Declare(G::TaskGuide_Explore_280_4, 0, "", &CheckTaskGuide_Explore_280_4,
          {Arrow("IslandExporeHelpPanel", B("top_info/teamcontent/teamlist/hero_items_1/no_hero"), "h 1000")});
}

}  // namespace

// Every guide of the game, a line each: its id, the title task it plays during, its flags, its condition and its
// steps, in the order they run. The choice goes by id, so the order here does not matter.
void GuideManager::RegisterAllGuides() {
  // A new group has to be called from here to take part, since `FindGuide`, the search for a valid
  // guide and `LoadStatus` see only declared guides. A guide declared after `LoadStatus` has run
  // would not get its completion from the server's list until the next load.
  DeclareFirstStages();
  DeclareTownAndFeatures();
  DeclareHeroesAndLineup();
  DeclareLaterFeatures();
}

}  // namespace dravik::task_guide

/*
 * Supplies the plain functions that guide declarations attach to guides and clicks. The signatures
 * sort them by role: a bool without arguments fits the condition parameter of Arrow and Declare, a
 * Value without arguments fits the data function of a Click, and a void taking a string fits
 * Click::Press. Since the first two kinds take no arguments, they have to look up what they need
 * each time they are called.
 */
#pragma once

#include "base/base.h"

// The registry's conditions (the last test of a guide's check), targets (the path or the list item's data that a
// step points at) and press actions. Each reads the state of its feature and of the open panels, and counts an absent
// panel, view, building or record as a failed test.
namespace dravik::task_guide::GuideManager {

// A condition should be cheap and free of side effects, because it may be asked many times. A
// group checks its steps to find where to start, and then checks an awaited step every 200 ms for
// up to 2 seconds, which is about ten times. During that wait false means "not yet": the group
// keeps asking until the time runs out.
bool CheckTaskGuide_Tollgate_1_2();
bool CheckTaskGuide_Tollgate_1_3();
bool CheckTaskGuide_Tollgate_1_4();
bool CheckTaskGuide_Tollgate_1_5();
bool CheckTaskGuide_Tollgate_1_6();
bool CheckTaskGuide_Zhenrong_41_4();
bool CheckTaskGuide_Zhenrong_41_5();
bool CheckTaskGuide_Summon_30_1();
bool CheckTaskGuide_Summon_30_2();
bool CheckTaskGuide_Summon_30_3();
bool CheckTaskGuide_Summon_30_4();
bool CheckTaskGuide_Summon_30_5();
bool CheckTaskGuide_Summon_30_6();
bool CheckTaskGuide_Summon_30_7();
bool CheckTaskGuide_Summon_30_8();
bool CheckTaskGuide_Zhenrong_41_1();
bool CheckTaskGuide_Zhenrong_41_2();
bool CheckTaskGuide_Zhenrong_41_3();
bool CheckTaskGuide_XueYuan_50_0();
bool CheckTaskGuide_XueYuan_50_1();
bool CheckTaskGuide_XueYuan_50_2();
bool CheckTaskGuide_XueYuan_50_3();
bool CheckTaskGuide_XueYuan_55_1();
bool CheckTaskGuide_XueYuan_55_2();
bool CheckHeroPanelOpen();
bool CheckTaskGuide_XueYuan_55_3();
bool CheckTaskGuide_XueYuan_55_4();
bool CheckTaskGuide_Daxue_60_0();
bool CheckTaskGuide_Daxue_60_1();
bool CheckTaskGuide_Daxue_60_2_1();
bool CheckTaskGuide_Daxue_60_2_2();
bool CheckTaskGuide_Daxue_60_3();
bool CheckTaskGuide_Daxue_60_4();
bool CheckTaskGuide_Daxue_60_5();
bool CheckTaskGuide_Arena_70();
bool CheckTaskGuide_Arena_80();
bool CheckTaskGuide_Tollgate_81_1();
bool CheckTaskGuide_Scroll_82_1();
bool CheckTaskGuide_Scroll_82_2();
bool CheckTaskGuide_AlchemyMainCity_85();
bool CheckTaskGuide_AlchemyMainCity_85_2();
bool CheckTaskGuide_AlchemyPanel_90_1();
bool CheckTaskGuide_AlchemyPanel_90_2();
bool CheckTaskGuide_Tupo_91_1();
bool CheckTaskGuide_Tupo_91_2();
bool CheckTaskGuide_Tupo_91_3();
bool CheckTaskGuide_SkillAdd_91_4();
bool CheckTaskGuide_SkillAdd_91_5();
bool CheckTaskGuide_SkillAdd_91_6();
bool CheckTaskGuide_Tupo_91_8();
bool CheckTaskGuide_Tupo_91_9();
bool CheckTaskGuide_Equip_100();
bool CheckTaskGuide_Equip_100_2();
bool CheckTaskGuide_TollgateFail_110_1();
bool CheckTaskGuide_TollgateFail_110_2();
bool CheckTaskGuide_TollgateMap_12_1();
bool CheckTaskGuide_TollgateMap_120_2();
bool CheckTaskGuide_TollgateMap_120_3();
bool CheckTaskGuide_ZhenrongChange_130_0();
bool CheckTaskGuide_ZhenrongChange_130_1();
bool CheckTaskGuide_ZhenrongChange_130_2();
bool CheckTaskGuide_ZhenrongChange_130_3();
bool CheckTaskGuide_NewIsland_140_1_1();
bool CheckTaskGuide_NewIsland_140_2_1();
bool CheckTaskGuide_MainBase_Update_150_1();
bool CheckTaskGuide_Gang_161();
bool CheckTaskGuide_Maincity_NewLand();
bool CheckTaskGuide_Event_180_1();
bool CheckTaskGuide_Port_185();
bool CheckTaskGuide_Harbor_200();
bool CheckTaskGuide_WorldBoss_210();
bool CheckTaskGuide_WorldBoss_211();
bool CheckTaskGuide_Bable_220();
bool CheckTaskGuide_Daxue_230_0();
bool CheckTaskGuide_Daxue_230_1();
bool CheckTaskGuide_Riskway_240_0();
bool CheckTaskGuide_Riskway_240_1();
bool CheckTaskGuide_Riskway_240_2();
bool CheckTaskGuide_Riskway_240_3();
bool CheckTaskGuide_Lantu_250_1();
bool CheckTaskGuide_Lantu_250_2();
bool CheckTaskGuide_Lantu_250_3();
bool CheckTaskGuide_Lantu_250_4();
bool CheckTaskGuide_Tollgate_AutoFight_270();
bool CheckTaskGuide_Explore_280_0();
bool CheckTaskGuide_Explore_280_1();
bool CheckTaskGuide_Explore_280_2();
bool CheckTaskGuide_Explore_280_3();
bool CheckTaskGuide_Explore_280_4();

// These reach a step through B or F. With B the function may stand alone or beside a control path;
// with F it picks the item from the list at the given path. What the Value holds must therefore
// suit the kind of click it is paired with.
Value GetSummonItemData();
Value GetSummonItemDataFor120();
Value GetSummonItem();
Value GetZhenrongHeroData();
Value GetXueYuanJuanzhouNode();
Value GetDaxueJuanzhouNode();
Value GetBuildingAlchemyData();
Value GetXueYuanNodeFree();
Value GetXueYuanNodeEnter();
Value GetCollegeNode();
Value GetDaxueNodeEnter();
Value GetAlchemyNode();
Value GetPortNode();
Value GetHarborNode();
Value GetHeroTupoItem();
Value GetHeroSkillItem();
Value GetCollegeHeroItem();
Value GetFailTipHeroItem();
Value GetTupoBtnItem();
Value GetTupoSecondBtnItem();
Value GetHeroUpItem();
Value GetCollegeHeroExit();
Value GetScrollNode();
Value GetEquipNode();
Value GetZhenrongHeroPath();
Value GetChangeHeroItem();

// For a press heard through the broadcast UI event, `id` is the name of the target object, and the
// action runs before the step's own click handler. Renaming that object in the scene changes what
// arrives here.
void Callback_5_1(const std::string& id);
void callback_110_1(const std::string& id);

}  // namespace dravik::task_guide::GuideManager

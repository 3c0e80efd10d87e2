// The order in which the tour takes its steps: a feature writes its steps with TOUR_STEP(Name) in its own file, and
// puts their names here, in their places. A step that shows a window only after a battle, a day or a season's end
// plays the battle or moves the server's clock on itself, before its window; its place then follows what it changes.

#include "sandbox/player/tour.h"

namespace dravik::sandbox {
namespace {

const Array<std::string_view> kTourOrder = {
    // The windows that the town opens by itself on the first arrival, in the order in which it shows them.
    "ElementPoolAdvert",
    "InvitePanel",
    // The bag and the equipment.
    "PackagePanel",
    "BagItemTip",
    "EquipUpgradePanel",
    "EquipSelectPanel",
    "EquipUpgradeResPanel",
    "EquipExchangePanel",
    "EquipExchangeResultPanel",
    "GiftEquipSelectPanel",
    "GiftEquipListPanel",
    "EquipChipTip",
    "ItemGetPanel",
    // The campaign.
    "CampaignMap",
    "StageEntry",
    "LockedRuneStage",
    "StageElements",
    "StageLineUp",
    "StageWon",
    "DuelEntry",
    "StageRewards",
    "StageRating",
    // The chat.
    "ChatPanel",
    "ChatHeadMenu",
    "ChatProfile",
    "ChatProfileHero",
    // The college and the university.
    "CollegeTraining",
    "CollegeLevelUp",
    "DaxueRecipes",
    "DaxueResearch",
    "DaxueResearchClaimed",
    "DaxueOrder",
    "DaxueUpgrade",
    // The offers.
    "FirstChargePanel2",
    "MultiLevelFirstChargePanel",
    "ChargeHeroSPanel",
    "SummonSSPanel",
    "EquipSSChargePanel",
    "EquipSChargePanel",
    "ChargeAchievePanel",
    "CommonGiftChargePanel",
    "AdsGiftChargePanel",
    "MultiGiftPanel",
    "DiyGiftPanel",
    // The heroes.
    "HeroPanel",
    "HeroInfoPanel",
    "HeroSelectPanel",
    "AutoEatSetPanel",
    "HeroTupoResPanel",
    "HeroWholeLevel",
    "SkillTipPanel",
    "ZhenyingTipPanel",
    "HeroStarSignTipPanel",
    "HeroSkillUpPanel",
    "HeroStarSignPanel",
    "HeroStarSignPointTip",
    "HeroStarSignResetPanel",
    "HeroStoryPanel",
    "HeroSplitPanel",
    "HeroSplitSettingPanel",
    "HeroTujianPanel",
    "BookAttributes",
    "ZhenyingSkillPanel",
    "SkillSelectPanel",
    // The line-ups.
    "LineUpPower",
    "LineUpPiece",
    "LineUpScrolls",
    "Sweep",
    // The mailbox.
    "MailBoxPanel",
    "MailContentPanel",
    "RoleLevelUpPanel",
    "InviteFriends",
    "ClaimAll",
    "DeleteAll",
    // The town and the main screen's bars.
    "BuildingOverview",
    "BuildingUpgrade",
    "BuildingNoFreeTeam",
    "BuildingSpeedUp",
    "BuildingBoost",
    "BuildingList",
    "BuildingMove",
    "AdvertTip",
    "SecondTeamOffer",
    // The player's own windows.
    "AccountBind",
    "RoleInfo",
    "RoleChangeHead",
    "RoleChangeName",
    "ChangeServer",
    "RoleChangeArea",
    "ChangeLan",
    "PushSetting",
    "GiftCode",
    "GiftCodeReward",
    "RuneAdd",
    "RuneTips",
    // The console.
    "GMPanel",
    "StatPanel",
    // The shops.
    "AdditionAwardPanel",
    "ShopPanel",
    "ShopItemTipPanel",
    "ShopBuyCoinPanel",
    "VitTipPanel",
    "ExchangeShopPanel",
    "SeedShopPanel",
    "MonthTip2Panel",
    "MonthTipPanel",
    // The summons.
    "SummonHall",
    "StandardSummon",
    "SummonRates",
    "TripleSummon",
    "SummonNewHero",
    "SummonCards",
    "SummonSkip",
    "SummonCosts",
    "SummonResults",
    "SummonStampWon",
    "SummonSeedTips",
    "SummonWithDiamonds",
    "SummonStampCards",
    "EquipSummon",
    "EquipSummonRates",
    "EquipSummonCards",
    "EquipSummonSkip",
    "EquipSummonResults",
    "SummonBackground",
    "EquipSummonBackground",
    // The alchemy house.
    "AlchemyHouse",
    "AlchemyRecipeTip",
    "AlchemyResearch",
    "AlchemyResearchSpeedUp",
    "AlchemyResearchClaim",
    "AlchemyCraft",
    "AlchemyMaterialShort",
    // The voice messages and the game modes' hub.
    "VoiceRecording",
    "VoicePlayed",
    "WanfaMainPanel",
    "RiskwayPanel",
    // The event stages from the hub.
    "EventPanel",
    "EventEnterPanel",
    "EventUseCoinPanel",
    "EventUpgradePanelNew",
    // The daily tasks and the sign-in.
    "DailyTaskPanel",
    "DailyTaskSpPanel",
    "DailyTaskCdPanel",
    "SignPanelNew",
    // The season track.
    "LantuMainPanel",
    "LantuTipPanel",
    "LantuWishCardPanel",
    "LantuBuyPanel",
    // The achievements' page of the role window.
    "Achievements",
    // The world boss.
    "WorldBossMainPanel",
    "WorldBossTipPanel",
    "WorldBossToplistPanel",
    "WorldBossRankRisePanel",
    "WorldBossKillerPanel",
    "WorldBossFinishPanel",
    // The period activities, from the festival's start on.
    "PeriodActivityEnterPanel",
    "PeriodActivityYuRePanel",
    "PeriodActTollgatePanel",
    "ActivitySignPanel",
    "ActivityAwardPanel",
    "PeriodActTollgateResultPanel",
    "ActivityPanel",
    "ActiveTollgateMainPanel",
    "AdventurePanel",
    "AdventureEnterPanel",
    "AdventureResultPanel",
    // The festival's season boss, from its entrance, whose window stays for the steps after the first, and one fight.
    "ActiveBossTopListTipPanel",
    "ActiveBossTopListPanel",
    "ActiveBossStarChangePanel",
    "ActiveBossKillerPanel",
    "ActiveBossFinishPanel",
    "ActiveBossFinishTipPanel",
    "ActiveBossMainPanel",
    // The leaderboards.
    "ToplistDetailPanel",
    "ToplistRewardPanel",
    // The guilds of a player without one, then the guild that the player founds.
    "GangJoinShowPanel",
    "GangListPanel",
    "GangApplyInfoPanel",
    "GangCreatePanel",
    "GangFlagSelectPanel",
    "GangMainPanel",
    "GangWeiwangTipsPanel",
    "GangSetupPanel",
    "GangSendMsgPanel",
    "GangApplyMasterPanel",
    "GangViewListPanel",
    // The titles, once the guild's visit has finished the first title's tasks.
    "TaskPanel",
    "TitleInfoPanel",
    "TitleGetPanel",
    // The guild's bosses, in the guild that the player founded.
    "GangBossInfoPanel",
    "GangBossEditPanel",
    "GangFinishPanel",
    "GangBossToplistPanel",
    "GangBossNewTipPanel",
    "GangBossNewKezhiPanel",
    "GangBossNewToplistPanel",
    "GangBossNewBoxRewardPanel",
    "GangBossNewBoxTipPanel",
    "GangBossNewFinishPanel",
    "GangBossNewEndRewardPanel",
    // The guild's war, which its master opens and applies to, then a won attack once the fight begins.
    "CommonRewardAndTipsPanel",
    "GangWarMainPanel",
    "GangWarRecordPanel",
    "GangWarDetailPanel",
    "GangWarFinishPanel",
    // The tower, whose floors the later steps climb.
    "BabelPanel",
    "BabelRewardPanel",
    "BabelResPanel",
    "BabelSelectHeroPanel",
    // The championship's introduction, at the return from the stage that opens it; then its sign-up, on the season's
    // second day.
    "ChampionshipIntroPanel",
    "ChampionshipPreparePanel",
    "ChampionshipTipsPanel",
    "ChampionshipToplistPanel",
    // The defence's save asks first; signed up: yesterday's summary once, then the season's window.
    "ChampionshipDefenceTipPanel",
    "ChampionshipDaySummaryPanel",
    "ChampionshipEnterPanel",
    "ChampionshipRecordPanel",
    "ChampionshipVsPanel",
    // A lost attack, which uses the day's one defeat.
    "ChampionshipFinishPanel",
    "ChampionshipFailTipPanel",
    // The arena: the season's carry-over first, since it shows once.
    "ArenaJichengPanel",
    "ArenaMainPanel",
    // A won attack, which moves the standing to Silver and logs the fight, and shows Silver's first reward; and
    // another.
    "ArenaFirstRewardPanel",
    "ArenaFinishPanel",
    "ArenaHelpPanel",
    "ArenaVsPanel",
    "FightVsPanel",
    "ArenaRecordPanel",
    "ArenaRecordTipsPanel",
    // The island expeditions, from the guild that their first road joins.
    "IslandExporeTaskPanel",
    "IslandExporeHelpPanel",
    "IslandExporeToplistPanel",
    "IslandYuekaTipsPanel",
    "IslandExporeResultPanel",
    // The festival's ladder fought with a hero above the easy difficulty's quality, and the gift series of the
    // activities that have begun.
    "ActiveTollgateTipsPanel",
    "ActiveTollgateFinishPanel",
    "ActiveGiftListPanel",
    "ActiveGiftCalenderPanel",
    // A chapter above the player's level, once the console has moved the campaign on, which the later steps keep.
    "RoleUpgradeTipPanel",
    // The first island's hard stages, which the move past it offers.
    "HardStagesFade",
    // What the sandbox's clock brings, after every other step: the world boss felled late in its window, whose end
    // brings its new star and the day's reward; the tower's reset at the next midnight.
    "WorldBossLevelUpPanel",
    "WorldBossDailyReward",
    "BabelResetPanel",
    // The guild war's cycle, whose fight stage ends a day after it began: its result in the town.
    "GangWarResultPanel",
    // The championship's season end, which mails its reward: the last of the steps that move the clock on.
    "ChampionshipEndRewardPanel",
    // The festival's end, a week on, which mails the activity boss's reward.
    "ActiveBossResultPanel",
};

[[maybe_unused]] const bool kOrdered = Tour::Order(kTourOrder);

}  // namespace
}  // namespace dravik::sandbox

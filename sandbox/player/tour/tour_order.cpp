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
    "ActiveTollgateMainPanel",
    // The leaderboards.
    "ToplistDetailPanel",
    "ToplistRewardPanel",
    // The guilds of a player without one.
    "GangListPanel",
    // The tower, whose floors the later steps climb.
    "BabelPanel",
    "BabelRewardPanel",
    "BabelResPanel",
    "BabelSelectHeroPanel",
    // The championship's sign-up, on the season's second day.
    "ChampionshipPreparePanel",
    "ChampionshipTipsPanel",
    // The arena: the season's carry-over first, since it shows once.
    "ArenaJichengPanel",
    "ArenaMainPanel",
};

[[maybe_unused]] const bool kOrdered = Tour::Order(kTourOrder);

}  // namespace
}  // namespace dravik::sandbox

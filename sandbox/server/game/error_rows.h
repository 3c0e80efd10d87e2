#pragma once

// The rows of the client's error table ("texts/error.json") that the sandbox refuses with, each named for its text,
// so that two features never give one id two meanings. A new refusal takes a row here and one in the table; the
// handlers' test finds a name without a row.

#include "base/text/enum.h"

namespace dravik::sandbox {

NAMED_ENUM(ErrorRow,
           GuildNameTaken = 1601,            // "That guild name is taken."
           GuildNameLength = 1602,           // "A guild's name takes 3 to 10 characters."
           NotInTheGuild = 1603,             // "You are not in that guild."
           GuildJobTooLow = 1604,            // "Your job in the guild does not allow that."
           AlreadyInAGuild = 1605,           // "You are already in a guild."
           NoSuchGuild = 1606,               // "That guild is gone."
           GuildJobFull = 1607,              // "That job is already taken."
           NoFreeCommandLeft = 1608,         // "No free command of that kind is left today."
           MasterCannotLeave = 1609,         // "A master leaves only as the guild's last member."
           GuildBossClosed = 1701,           // "The guild boss cannot be challenged now."
           NoGuildBossChallengeLeft = 1702,  // "You have no challenge of the guild boss left."
           WorldBossResting = 1851,          // "The world boss rests; it returns soon."
           NoWorldBossTicket = 1852,         // "You have no ticket left for the world boss."
           ItemCannotBeUsed = 2101,          // "That item cannot be used."
           TooFewOfTheItem = 2102,           // "You do not hold enough of that item."
           NotInTheGift = 2103,              // "That choice is not in the gift."
           HeroInLineup = 3005,              // "This hero stands in a line-up; take it out before splitting it."
           CodeNotValid = 3801,              // "That code is not valid, or has been used."
           HeadNotOwned = 4181,              // "You do not own that head."
           TooLittleEnergy = 4431,           // "You do not have the energy for that stage."
           NoFreeSummon = 4601,              // "No free summon is ready yet."
           TooFewScrolls = 4602,             // "You do not hold enough scrolls for that summon."
           TooFewDiamondsToSummon = 4603,    // "You do not hold enough diamonds for that summon."
           BagFullToSummon = 4604,           // "Your bag is full: make room before summoning equipment."
           SummonClosed = 4605,              // "That summon has closed."
           TooFewHonourToSummon = 4606,      // "You do not hold enough honour for that summon."
           NotOnSale = 4801,                 // "That is not on sale."
           CannotPayThePrice = 4802,         // "You cannot pay that price."
           SoldOut = 4803,                   // "That is sold out."
           NoRefreshLeft = 4804,             // "No refresh of the stock is left today."
           StoreFull = 4805,                 // "Your store is full."
           PlusCardOnly = 4806,              // "That is only for holders of the plus month card."
           BuildingBusy = 5061,              // "That building is busy with other work."
           TooFewDiamonds = 5062,            // "You do not hold enough diamonds for that."
           TooFewMaterials = 5063,           // "You do not hold enough materials for that."
           RecipeNotNow = 5064,              // "That recipe cannot be worked on now."
           NoMonthCardReward = 5651,         // "No month card reward is waiting."
           FirstChargeNotReady = 5652,       // "The first charge's reward is not ready."
           GiftNotOnSale = 6051,             // "That gift is not on sale."
           GiftPaidInTheStore = 6052,        // "That gift is paid for in the store."
           GiftSoldOut = 6053,               // "That gift is sold out."
           TooFewDiamondsForGift = 6054,     // "You do not hold enough diamonds for that gift."
           TooFewPurchases = 6055,           // "That reward needs more purchases."
           GiftPlusCardOnly = 6056,          // "That gift is only for holders of the plus month card."
           AchievementNotReady = 6201,       // "That achievement's reward is not ready."
           AchievementHeroNotEarned = 6202,  // "The hero of the achievements is not yet earned."
           NoGoldBagShare = 6851,            // "The gold bag has no share for you today."
           FundNotBought = 7051,             // "Buy the fund first."
           FundRewardNotReady = 7052);       // "That reward is not ready, or already claimed."

}  // namespace dravik::sandbox

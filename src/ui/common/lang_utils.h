#pragma once

#include "base/base.h"

namespace dravik::entity {
struct HeroBase;
struct TalkTip;
}  // namespace dravik::entity

/// Durations, numbers and the names of the game's notions, in the player's language.
namespace dravik::LangUtils {

/// At most two neighbouring units: "1 hour 5 minutes".
std::string GetTimeStr(int64_t seconds);
/// The same, written into `out` in its own memory: a countdown that keeps its string allocates nothing once warm.
void WriteTimeStr(std::string& out, int64_t seconds);
/// Days and hours; less than an hour counts as one.
std::string GetTimeStr2(int64_t seconds);
/// A count of one unit, by the unit's singular key.
std::string getTimeLang(std::string_view langid, int64_t time);
/// At most five digits before a K, M or B; empty for a negative number.
std::string GetNumStr(int64_t num);

/// "C" to "SS" for 1 to 5, else empty.
std::string GetQualityStr(int32_t quality);
/// The grade's mark in a rich text, "#614" (C) to "#609" (SS) for 1 to 5, else empty.
std::string GetQualityIcon(int32_t quality);
int GetColorStyleByQuality(int32_t quality);
Color GetColorByQuality(int32_t quality);

std::string GetElementName(int32_t elementid);
std::string GetHeroColor(int32_t color);
std::string GetHeroProf(int32_t prof);
std::string GetHeroStarSign(int32_t starsign);
// These are empty for a value that has no name.
std::string GetHeroSpeed(int32_t max_mp);
/// Throws for no row: each window that asks has read the same row before, for the hero's picture, title or skills, so
/// a hero without a row has failed its step already.
std::string GetHeroSpeed(const Ref<entity::HeroBase>& baseinfo);
std::string GetEquipBuwei(int32_t equipsortid);
std::string GetAreanLevelName(int32_t arenalevel);

Array<Ref<entity::TalkTip>> GetTalkTipList(int32_t sortid);
/// The text of a random one; empty when there is none.
std::string GetRankTalkTip(const Array<Ref<entity::TalkTip>>& list);

/// From a JSON object of texts by language, the one of this build's language, or else of the language that "default"
/// names.
Optional<std::string> GetServerLangStr(std::string_view msg);

}  // namespace dravik::LangUtils

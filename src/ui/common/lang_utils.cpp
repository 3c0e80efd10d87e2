/*
 * Turns game values such as durations, large numbers, hero qualities and equipment ids into
 * display text. Most of the functions build a language key from a number and look it up, while
 * GetNumStr and the quality letters need no lookup. The duration functions share one path: they
 * choose a pair of units, and AppendTimeLang picks the key's form for each count. GetServerLangStr
 * instead picks a language out of a JSON message.
 */
#include "ui/common/lang_utils.h"

#include "core/config/builder_config.h"
#include "core/log/log.h"
#include "data/db/tables/campaign/battle.h"
#include "data/db/tables/mode.h"
#include "data/entity/battle.h"
#include "data/entity/hero.h"
#include "data/entity/mode.h"
#include "platform/json/json.h"
#include "resource/lang/lang.h"
#include "ui/text/text_style_utils.h"

namespace dravik::LangUtils {
namespace {

// The key lacks its ending for language and plural, which AppendTimeLang adds.
struct Unit {
  std::string_view key;
  int64_t seconds;
};
constexpr Unit kSecond{"timestring_s", 1};
constexpr Unit kMinute{"timestring_m", 60};
constexpr Unit kHour{"timestring_h", 3600};
constexpr Unit kDay{"timestring_d", 86400};

struct Quality {
  std::string_view letter;
  TextStyleId style;
  std::string_view icon;  ///< In a rich text.
};

// Numbers outside 1 to 5 get no letter or icon and the white style, so callers need not check
// first.
Quality QualityOf(int32_t quality) {
  switch (quality) {
    case 1: return {"C", TextStyleId::green1, "#614"};
    case 2: return {"B", TextStyleId::blue1, "#613"};
    case 3: return {"A", TextStyleId::purple1, "#607"};
    case 4: return {"S", TextStyleId::gold8, "#608"};
    case 5: return {"SS", TextStyleId::red1, "#609"};
    default: return {"", TextStyleId::white1, ""};
  }
}

/// `getTimeLang` appended to `out`. The key is put together on the stack.
void AppendTimeLang(std::string& out, std::string_view langid, int64_t time) {
  // Language "cn" has one form for all counts. Elsewhere a count above 1 takes the plural:
  // "timestring_h" becomes "timestring_h_s" for 3 and stays as it is for 1 or 0.
  const std::string_view form = BuilderConfig::lang_id == "cn" ? "_ch" : time > 1 ? "_s" : "";
  std::array<char, 64> key;
  // A key longer than the buffer is built as a string instead; without this the copy below would
  // run past the 64 characters.
  if (langid.size() + form.size() > key.size()) return Lang::AppendString(out, std::string(langid).append(form), time);
  const auto end = std::ranges::copy(form, std::ranges::copy(langid, key.begin()).out).out;
  Lang::AppendString(out, std::string_view(key.begin(), end), time);
}

// What is left below the small unit is dropped: 90061 seconds in days and hours give 1 day and 1
// hour, without the last 61 seconds.
void AppendInUnits(std::string& out, int64_t seconds, Unit large, Unit small) {
  AppendTimeLang(out, large.key, seconds / large.seconds);
  // A zero rest is left out, so 7200 seconds in hours and minutes read as 2 hours alone.
  if (const int64_t rest = seconds % large.seconds / small.seconds) {
    out += ' ';
    AppendTimeLang(out, small.key, rest);
  }
}

std::string InUnits(int64_t seconds, Unit large, Unit small) {
  std::string text;
  AppendInUnits(text, seconds, large, small);
  return text;
}

std::string Numbered(std::string_view prefix, int32_t number) {
  return Lang::GetString(Format("{0}{1}", prefix, number));
}

}  // namespace

std::string GetTimeStr(int64_t seconds) {
  std::string text;
  WriteTimeStr(text, seconds);
  return text;
}

// Replaces the contents of `out`, unlike the Append helpers. The largest unit that fits leads,
// followed by the next smaller one.
void WriteTimeStr(std::string& out, int64_t seconds) {
  out.clear();
  if (seconds >= kDay.seconds) return AppendInUnits(out, seconds, kDay, kHour);
  if (seconds >= kHour.seconds) return AppendInUnits(out, seconds, kHour, kMinute);
  if (seconds >= kMinute.seconds) return AppendInUnits(out, seconds, kMinute, kSecond);
  // A negative time, as from a countdown that has run out, reads as 0 seconds.
  AppendTimeLang(out, kSecond.key, std::max<int64_t>(seconds, 0));
}

// Coarser than GetTimeStr: below a day it gives whole hours, rounded down but at least 1, so both
// 1800 and 7199 seconds read as 1 hour.
std::string GetTimeStr2(int64_t seconds) {
  if (seconds >= kDay.seconds) return InUnits(seconds, kDay, kHour);
  return getTimeLang(kHour.key, std::max<int64_t>(seconds / kHour.seconds, 1));
}

std::string getTimeLang(std::string_view langid, int64_t time) {
  std::string text;
  AppendTimeLang(text, langid, time);
  return text;
}

// Keeps at most five digits up to "M" by cutting off thousands, without rounding: 99999 stays,
// 100000 becomes "100K", 1234567 becomes "1234K" and 123456789 becomes "123M". A negative number
// gives an empty text.
std::string GetNumStr(int64_t num) {
  constexpr int64_t kSixDigits = 100'000;
  if (num < 0) return {};
  for (const char* suffix : {"", "K", "M"}) {
    if (num < kSixDigits) return ToText(num) + suffix;
    num /= 1000;
  }
  return ToText(num) + "B";
}

std::string GetQualityStr(int32_t quality) { return std::string(QualityOf(quality).letter); }
std::string GetQualityIcon(int32_t quality) { return std::string(QualityOf(quality).icon); }
int GetColorStyleByQuality(int32_t quality) { return ToInt(QualityOf(quality).style); }
Color GetColorByQuality(int32_t quality) { return TextStyleUtils::GetColor(GetColorStyleByQuality(quality)); }

std::string GetElementName(int32_t elementid) { return Numbered("hero_color_", elementid); }
std::string GetHeroColor(int32_t color) { return Numbered("heros_type", color); }
std::string GetHeroProf(int32_t prof) { return Numbered("heros_prof", prof); }
std::string GetHeroStarSign(int32_t starsign) { return Numbered("star_sign", starsign); }

// The place in the list makes the key, so its order matters: 270 gives "hero_speed1" and 200 gives
// "hero_speed3". A value not in the list gives an empty text.
std::string GetHeroSpeed(int32_t max_mp) {
  static const Array<int32_t> kSlowestFirst{270, 240, 200, 160, 130};
  const int index = kSlowestFirst.IndexOf(max_mp);
  return index < 0 ? "" : Numbered("hero_speed", index + 1);
}

std::string GetHeroSpeed(const Ref<entity::HeroBase>& baseinfo) { return GetHeroSpeed(baseinfo->max_mp); }

// Ids 1001 to 1004 and 3001 to 3004 share four names: 1002 and 3002 both give "equip_buwei2".
// Other ids give an empty text.
std::string GetEquipBuwei(int32_t equipsortid) {
  constexpr int32_t kSlots = 4;
  for (const int32_t base : {1000, 3000}) {
    if (equipsortid > base && equipsortid <= base + kSlots) return Numbered("equip_buwei", equipsortid - base);
  }
  return {};
}

std::string GetAreanLevelName(int32_t arenalevel) {
  const Ref<entity::ArenaLevel> level = DB::ArenaLevelMap[arenalevel];
  return level ? level->title : "";
}

Array<Ref<entity::TalkTip>> GetTalkTipList(int32_t sortid) {
  return DB::TalkTipList.Where([&](const auto& tip) { return tip->sort_id == sortid; });
}

std::string GetRankTalkTip(const Array<Ref<entity::TalkTip>>& list) {
  return list.empty() ? "" : list[Random::Range(0, list.size())]->tips;
}

// The entry "default" holds the key of another language, not a text: {"en":"Hi","default":"en"}
// read under "cn" gives "Hi". That step is taken once. An empty or non-text entry counts as
// absent.
Optional<std::string> GetServerLangStr(std::string_view msg) {
  if (msg.empty()) return {};
  try {
    const Value texts = Json::Read(msg);
    if (!texts.IsTable()) return {};
    const auto text_of = [&](std::string_view key) -> Optional<std::string> {
      const Value text = texts[key];
      if (text.IsText() && !text.Text().empty()) return text.Text();
      return {};
    };
    if (const auto own = text_of(BuilderConfig::lang_id)) return own;
    if (const auto fallback = text_of("default")) return text_of(*fallback);
  } catch (const FormatError& error) {
    // Text that cannot be parsed is logged and then treated like a message with no fitting
    // language.
    Log::LogError("load chatmsg err:{0}", error);
  }
  return {};
}

}  // namespace dravik::LangUtils

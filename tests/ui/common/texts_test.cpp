/*
 * Checks the texts that are built from numbers, table rows and server messages: durations,
 * shortened numbers, names of qualities and slots, and messages with parameters. Tests that need
 * the game's tables or language run on the panel fixture, the others are plain tests. Input that
 * matches nothing has to give an empty text, a default or no value, and a parameter's own text
 * must never be expanded again. The language and the tables are shared state, which some tests set
 * before they ask.
 */
#include "core/config/builder_config.h"
#include "data/db/tables/campaign/battle.h"
#include "data/db/tables/heroes/hero.h"
#include "data/entity/battle.h"
#include "data/entity/hero.h"
#include "resource/lang/lang.h"
#include "tests/ui/panels/panel_rows.h"
#include "ui/common/lang_utils.h"
#include "ui/common/notice/server_msg_control.h"
#include "ui/text/text_style_utils.h"

namespace dravik {
namespace {

using CommonTexts = Panels;

TEST_F(CommonTexts, DurationsNameAtMostTwoNeighbouringUnits) {
  // The exact form takes the largest unit and the one right below it. 7321 is 2 hours, 2 minutes
  // and 1 second, and the second is dropped. 86460 is a day and a minute: the hours are zero, and
  // the minute does not take their place. The coarse form never goes below an hour, so even -5
  // reads "1 hour".
  const struct {
    int64_t seconds;
    std::string_view exact;
    std::string_view coarse;
  } cases[] = {
      {-5, "0 second", "1 hour"},          {59, "59 seconds", "1 hour"},
      {61, "1 minute 1 second", "1 hour"}, {7321, "2 hours 2 minutes", "2 hours"},
      {86400 + 60, "1 day", "1 day"},      {2 * 86400 + 5 * 3600 + 61, "2 days 5 hours", "2 days 5 hours"},
  };
  // A countdown writes each duration into the same string, which then holds only that one.
  std::string reused = "a much longer text that was there before";
  for (const auto& [seconds, exact, coarse] : cases) {
    EXPECT_EQ(LangUtils::GetTimeStr(seconds), exact);
    EXPECT_EQ(LangUtils::GetTimeStr2(seconds), coarse);
    LangUtils::WriteTimeStr(reused, seconds);
    EXPECT_EQ(reused, exact);
  }
  BuilderConfig::lang_id = "cn";
  // The units follow the language that is set at the time of the call; nothing is reloaded in
  // between.
  EXPECT_EQ(LangUtils::GetTimeStr(62), "1分 2秒");
}

TEST(LangUtils, NumbersAreShortenedFromSixDigits) {
  // Digits are cut off, not rounded: 99'999'999 stays "99999K" and does not become 100000K. It is
  // still counted in K, while 123'456'789 is already in M. A negative number gives no text.
  const std::pair<int64_t, std::string_view> cases[] = {{-1, ""},
                                                        {99'999, "99999"},
                                                        {100'000, "100K"},
                                                        {99'999'999, "99999K"},
                                                        {123'456'789, "123M"},
                                                        {100'000'000'000, "100B"}};
  for (const auto& [number, text] : cases) EXPECT_EQ(LangUtils::GetNumStr(number), text);
}

TEST_F(CommonTexts, NotionsAreNamedByTheirNumbersAndOthersHaveNoName) {
  // The larger the number, the lower the key's own number. 150 lies between two listed values and
  // gets no name, so a value is not moved to its nearest neighbour.
  const std::pair<int32_t, std::string_view> speeds[] = {{130, "hero_speed5"}, {160, "hero_speed4"},
                                                         {200, "hero_speed3"}, {240, "hero_speed2"},
                                                         {270, "hero_speed1"}, {150, ""}};
  for (const auto& [max_mp, key] : speeds) {
    EXPECT_EQ(LangUtils::GetHeroSpeed(max_mp), key.empty() ? "" : Lang::GetString(key)) << max_mp;
  }
  // The last digit picks the name, from 1 to 4, and the numbers from 1000 and from 3000 share the
  // names: 1004 gives the fourth and 3002 the second. 2001 has a fitting digit but the wrong
  // thousand.
  const std::pair<int32_t, std::string_view> slots[] = {{1001, "equip_buwei1"},
                                                        {1004, "equip_buwei4"},
                                                        {3002, "equip_buwei2"},
                                                        {1000, ""},
                                                        {1005, ""},
                                                        {2001, ""},
                                                        {3005, ""}};
  for (const auto& [sort_id, key] : slots) {
    EXPECT_EQ(LangUtils::GetEquipBuwei(sort_id), key.empty() ? "" : Lang::GetString(key)) << sort_id;
  }
  // 0 and 6 lie just outside the range on either side. They have no letter but still get a style,
  // white1, so a caller can always colour the text.
  const std::tuple<int32_t, std::string_view, TextStyleId> qualities[] = {
      {1, "C", TextStyleId::green1}, {2, "B", TextStyleId::blue1}, {3, "A", TextStyleId::purple1},
      {4, "S", TextStyleId::gold8},  {5, "SS", TextStyleId::red1}, {0, "", TextStyleId::white1},
      {6, "", TextStyleId::white1}};
  for (const auto& [quality, letter, style] : qualities) {
    EXPECT_EQ(LangUtils::GetQualityStr(quality), letter) << quality;
    EXPECT_EQ(LangUtils::GetColorStyleByQuality(quality), ToInt(style)) << quality;
    EXPECT_EQ(LangUtils::GetColorByQuality(quality), TextStyleUtils::GetColor(ToInt(style))) << quality;
  }

  // The table is global, so its rows are cleared first; otherwise others of sort 7 could join the
  // ids expected below.
  DB::TalkTipList.clear();
  for (const auto& [id, sort] : {std::pair(1, 7), {2, 8}, {3, 7}}) {
    DB::TalkTipList.push_back(Make<entity::TalkTip>([&](auto& row) {
      row.id = id;
      row.sort_id = sort;
      row.tips = Format("tip {0}", id);
    }));
  }
  const Array<Ref<entity::TalkTip>> tips = LangUtils::GetTalkTipList(7);
  Array<int32_t> ids;
  for (const auto& tip : tips) ids.push_back(tip->id);
  EXPECT_EQ(ids, (Array<int32_t>{1, 3}));
  // Narrowed to a single row, the list leaves only one tip to choose. An unknown sort gives an
  // empty list, and that gives an empty text.
  EXPECT_EQ(LangUtils::GetRankTalkTip(tips.Where([](const auto& tip) { return tip->id == 3; })), "tip 3");
  EXPECT_EQ(LangUtils::GetRankTalkTip(LangUtils::GetTalkTipList(9)), "");
}

TEST(LangUtils, AServerTextFallsBackToTheLanguageThatDefaultNames) {
  BuilderConfig::lang_id = "de";
  // The word "none" stands for no value, which keeps it apart from a text that is present but
  // empty.
  const auto pick = [](std::string_view msg) { return LangUtils::GetServerLangStr(msg).value_or("none"); };
  EXPECT_EQ(pick(R"({"default":"en","en":"Hello","de":"Hallo"})"), "Hallo");
  // An empty translation counts as missing, so the default's language is used.
  EXPECT_EQ(pick(R"({"default":"en","en":"Hello","de":""})"), "Hello");
  EXPECT_EQ(pick(R"({"default":"fr"})"), "none");
  // This parses as JSON but is not an object, and gives no value either.
  EXPECT_EQ(pick("[1]"), "none");
  ExpectedErrors errors;
  EXPECT_EQ(pick("{"), "none");
  EXPECT_TRUE(errors.Has("load chatmsg err:"));
}

TEST_F(CommonTexts, ServerParametersAreResolvedOrDropped) {
  const Ref<entity::HeroBase> hero = DB::HeroBaseList.front();
  // The doubled braces are Format's escape, so the third entry becomes "{hero_title:<id>}!" with
  // the hero's real id.
  const Array<Value> params{3, nullptr, Format("{{hero_title:{0}}}!", hero->id), "a{unknown:1}"};
  // The null takes no number, so the hero's entry is [var2] and the last one [var3]. An unknown
  // tag empties its whole parameter, including the letter in front of it.
  EXPECT_EQ(ServerMsgModel::ParseServerMessage("[var1] [var2] [var1] ([var3])", params), "3 " + hero->title + "! 3 ()");
  ExpectedErrors errors;
  // A hero that is not in the table and a tag without an id both leave nothing behind.
  EXPECT_EQ(
      ServerMsgModel::ParseServerMessage("([var1][var2])", Array<std::string>{"{hero_title:99999}", "{hero_title}"}),
      "()");
}

// Another player's chat message names the text and sends the parameters.
TEST(ServerMsgModel, EachParameterGoesInOnceAtEachOfTheTextsPlaces) {
  const Array<std::string> params{"[var2][var2]", "[var3]", "x"};
  // What a parameter brings in is not searched again, so "[var2][var2]" is shown as it is. A
  // number that is zero, signed, padded or above the count of parameters leaves its place
  // untouched, as does a missing bracket. In "[var[var3]]" only the inner place is filled, and the
  // "[varx]" that results is left alone.
  const struct {
    std::string_view text;
    std::string_view shown;
  } cases[] = {
      {"[var1]|[var2]|[var3]", "[var2][var2]|[var3]|x"},
      {"[var3][var1]", "x[var2][var2]"},
      {"[var0] [var01] [var+1] [var-4] [var4] [var] [var1", "[var0] [var01] [var+1] [var-4] [var4] [var] [var1"},
      {"[var[var3]]", "[varx]"},
  };
  for (const auto& [text, shown] : cases) EXPECT_EQ(ServerMsgModel::ParseServerMessage(text, params), shown) << text;
  // Ten parameters, each naming the next ten times, made a billion letters of a message of 600 bytes.
  Array<std::string> chain;
  // The number is that of the next parameter, as the entry being pushed is one behind it: the
  // first round makes parameter 1 out of ten times "[var2]". Filled in once, that is 60 letters,
  // and the result must equal them exactly.
  for (int number = 2; number <= 10; ++number) {
    std::string names;
    for (int time = 0; time < 10; ++time) names += Format("[var{0}]", number);
    chain.push_back(names);
  }
  chain.push_back("x");
  EXPECT_EQ(ServerMsgModel::ParseServerMessage("[var1]", chain), chain[0]);
}

}  // namespace
}  // namespace dravik

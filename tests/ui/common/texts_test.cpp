#include "core/config/builder_config.h"
#include "data/db/tables/heroes/hero.h"
#include "data/entity/hero.h"
#include "tests/ui/panels/panel_rows.h"
#include "ui/common/lang_utils.h"
#include "ui/common/notice/server_msg_control.h"

namespace dravik {
namespace {

using CommonTexts = Panels;

TEST_F(CommonTexts, DurationsNameAtMostTwoNeighbouringUnits) {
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
  EXPECT_EQ(LangUtils::GetTimeStr(62), "1分 2秒");
}

TEST(LangUtils, NumbersAreShortenedFromSixDigits) {
  const std::pair<int64_t, std::string_view> cases[] = {{-1, ""},
                                                        {99'999, "99999"},
                                                        {100'000, "100K"},
                                                        {99'999'999, "99999K"},
                                                        {123'456'789, "123M"},
                                                        {100'000'000'000, "100B"}};
  for (const auto& [number, text] : cases) EXPECT_EQ(LangUtils::GetNumStr(number), text);
}

TEST(LangUtils, AServerTextFallsBackToTheLanguageThatDefaultNames) {
  BuilderConfig::lang_id = "de";
  const auto pick = [](std::string_view msg) { return LangUtils::GetServerLangStr(msg).value_or("none"); };
  EXPECT_EQ(pick(R"({"default":"en","en":"Hello","de":"Hallo"})"), "Hallo");
  EXPECT_EQ(pick(R"({"default":"en","en":"Hello","de":""})"), "Hello");
  EXPECT_EQ(pick(R"({"default":"fr"})"), "none");
  EXPECT_EQ(pick("[1]"), "none");
  ExpectedErrors errors;
  EXPECT_EQ(pick("{"), "none");
}

TEST_F(CommonTexts, ServerParametersAreResolvedOrDropped) {
  const Ref<entity::HeroBase> hero = DB::HeroBaseList.front();
  const Array<Value> params{3, nullptr, Format("{{hero_title:{0}}}!", hero->id), "a{unknown:1}"};
  EXPECT_EQ(ServerMsgModel::ParseServerMessage("[var1] [var2] [var1] ([var3])", params), "3 " + hero->title + "! 3 ()");
  ExpectedErrors errors;
  EXPECT_EQ(
      ServerMsgModel::ParseServerMessage("([var1][var2])", Array<std::string>{"{hero_title:99999}", "{hero_title}"}),
      "()");
}

// Another player's chat message names the text and sends the parameters.
TEST(ServerMsgModel, EachParameterGoesInOnceAtEachOfTheTextsPlaces) {
  const Array<std::string> params{"[var2][var2]", "[var3]", "x"};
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

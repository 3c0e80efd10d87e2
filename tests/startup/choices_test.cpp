/*
 * Checks the choices made before a player is in the game: how versions compare, which version
 * entry covers an area, how an address gets its query, which language and area a device gets, and
 * which server is entered. The first tests hand literal texts to static functions. The server
 * tests build a JSON list, give it to the login model as the server's answer, and read back the
 * server chosen or the entries kept.
 */
#include "core/app/app.h"
#include "core/config/builder_config.h"
#include "platform/scene/scene_object.h"
#include "startup/loader/base_loader_control.h"
#include "startup/loader/game_loader_model.h"
#include "startup/login/login_control.h"
#include "startup/sdk/default_sdk.h"
#include "startup/world/world_config.h"
#include "tests/support/frames.h"

namespace dravik {
namespace {

TEST(VersionNum, ComparesMinorsOnlyUnderEqualMajors) {
  // Only the first two parts count here, so the .7.9 makes no difference. A part that is no number
  // reads as 0, and the text is filled up to three parts.
  EXPECT_TRUE(VersionNum("1.2").IsMajorMinorEqual(VersionNum("1.2.7.9")));
  EXPECT_TRUE(VersionNum("1.9").IsMajorMinorLess(VersionNum("2.0")));
  EXPECT_FALSE(VersionNum("2.0").IsMajorMinorLess(VersionNum("1.5")));
  EXPECT_EQ(VersionNum("3.x").ToString(), "3.0.0");
}

TEST(VersionEntry, IsTheFirstThatCoversTheAreaOrElseTheDefault) {
  // Area 50 takes the range 1-100, which stands before its own entry. The range 300- has no end
  // and covers nothing, so 300 gets the default, with 0 for the resource version it lacks. An
  // entry that covers the area but has no version, or whose path climbs or is absolute, gives none
  // rather than the default.
  const StringDict config{{"default", "dirB,90"}, {"300-", "open,1"},  {"1-100", "dirA,100,7"}, {"50", "late,1"},
                          {"400", "short"},       {"500", "../out,1"}, {"501", "/etc,1"}};
  const auto entry_for = [&](int32_t aid) -> std::string {
    const auto entry = BaseLoaderControl::ParseConfig(config, aid);
    return entry ? Format("{0} {1} {2}", entry->path, entry->code_ver, entry->res_ver) : "none";
  };
  EXPECT_EQ(entry_for(50), "dirA 100 7");
  EXPECT_EQ(entry_for(300), "dirB 90 0");
  for (const int32_t aid : {400, 500, 501}) EXPECT_EQ(entry_for(aid), "none") << aid;
  EXPECT_FALSE(BaseLoaderControl::ParseConfig({}, 1));
}

TEST(BaseLoaderAddress, JoinsItsQueryToTheAddresssOwn) {
  BuilderConfig::os_name = "android";
  BuilderConfig::ly_name = "qv";
  BuilderConfig::local_version = "1.2.3";
  BuilderConfig::lang_id = "de";
  EXPECT_EQ(BaseLoaderControl::FillUrlParams("http://a/b.php"),
            "http://a/b.php?os_name=android&ly_name=qv&version=1.2.3&lang=de");
  EXPECT_EQ(BaseLoaderControl::FillUrlParams("http://a/b.php?x=1"),
            "http://a/b.php?x=1&os_name=android&ly_name=qv&version=1.2.3&lang=de");
}

TEST(WorldConfig, MapsDevicesToLanguagesAndAreas) {
  ASSERT_TRUE(WorldConfig::Parse(R"({
    "langs": {"cn1": {"langs": "zh-cn"}, "tw": {"langs": "zh-tw,yue"}},
    "areas": {"a": {"timezone": 1, "locations": "DE,FR", "goto_area": "b"}, "b": {"timezone": 2, "closed_info": "shut"},
              "c": {"timezone": 0, "locations": "US", "goto_area": "gone"}},
    "serverlist": {"dev": {"server_id": "7", "need_auth": 1}}})"));
  EXPECT_EQ(WorldConfig::GetLandIdByDevice("zh", "CN"), "cn1");
  EXPECT_EQ(WorldConfig::GetLandIdByDevice("zh", "HK"), "tw");
  EXPECT_EQ(WorldConfig::GetLandIdByDevice("fi", "FI"), "en");
  // FR belongs to area a, which sends on to b, and b is closed. US belongs to c, whose target does
  // not exist, so there is no area.
  EXPECT_TRUE(WorldConfig::GetAreaByDevice("FR")->IsClosed());
  EXPECT_FALSE(WorldConfig::GetAreaByDevice("US"));
  EXPECT_EQ(WorldConfig::GetLocalServerlist()[0]->server_id, 7);

  const ExpectedErrors errors;
  // The faulty area fails the parse, yet the language from the same text can be found afterwards.
  EXPECT_FALSE(WorldConfig::Parse(R"({"langs": {"de": {}}, "areas": {"a": {}}})"));
  EXPECT_TRUE(errors.Has("cant parse areas"));
  EXPECT_TRUE(WorldConfig::GetLang("de"));
}

class ServerChoiceTest : public FrameTest {
 public:
  ServerChoiceTest() { App::sdk = SceneObject::Create()->AddComponent<DefaultSdk>(); }

  /// Servers 1, 2, ... with these members; they are open, and opened at the same time, unless the members differ.
  void List(const Array<std::string>& members) const {
    Array<std::string> entries;
    for (const std::string& own : members) {
      // The members given come after the defaults, so a key named twice takes the later value; the
      // doubled braces are Format's way to write one.
      entries.push_back(Format(R"({{"RegionId":{0},"ServerStatus":"1","getServerDate":"2000-01-02 00:00:00"{1}}})",
                               entries.size() + 1, own.empty() ? "" : "," + own));
    }
    login->model->GetServerListOk("[" + Join(entries, ",") + "]");
  }

  const Ref<LoginControl> login = New<LoginControl>();
};

TEST_F(ServerChoiceTest, PrefersTheServerPlayedLastThenTheRecommendedThenTheNewest) {
  const std::string newer = R"("getServerDate":"2001-01-01 00:00:00")";
  // Servers opened at the same time leave the first chosen. In the second case server 3 is as new
  // as server 2 but has status 0. In the last, server 4 was played latest, at 20, but has status
  // 2, so server 2 with 9 wins over 5 and over the recommended one.
  const std::pair<Array<std::string>, int32_t> cases[] = {
      {{"", ""}, 1},
      {{"", newer, newer + R"(,"ServerStatus":0)"}, 2},
      {{R"("ServerStatus":0)", R"("ServerStatus":2)"}, 1},
      {{newer, R"("Is_recommend":1)", R"("Is_recommend":1,"ServerStatus":2)"}, 3},
      {{R"("Inited":true,"InitedTime":5)", R"("Inited":true,"InitedTime":9)", R"("Is_recommend":1)",
        R"("Inited":true,"InitedTime":20,"ServerStatus":2)"},
       2},
  };
  for (const auto& [members, chosen] : cases) {
    List(members);
    EXPECT_EQ(login->GetEnterServer()->server_id, chosen) << Join(members, " | ");
  }
}

TEST_F(ServerChoiceTest, TheListEndsAtItsFirstFaultyEntry) {
  const ExpectedErrors errors;
  List({R"("roleinfo":"[{\"extension1\":\"4\",\"roleLevel\":12}]")", R"("getServerDate":null)", ""});
  EXPECT_TRUE(errors.Has("prase serverlist err"));
  ASSERT_EQ(login->model->ServerList.size(), 1);
  // The default date is 2 January 2000, so 86400 seconds is one day counted from the start of that
  // year.
  EXPECT_EQ(login->model->ServerList[0]->open_time, 86400);
  EXPECT_EQ(login->model->ServerList[0]->rolelist[0].level, 12);
  EXPECT_TRUE(login->model->getserver_ok);
}

}  // namespace
}  // namespace dravik

#include "core/config/path_utils.h"
#include "sandbox/server/content_server.h"
#include "startup/loader/game_loader_model.h"
#include "tests/support/resources.h"

namespace dravik {
namespace {

using sandbox::ContentServer;
using Fault = ContentServer::Fault;

// A test platform without a configuration of its own asks all its content servers at once and takes the text of the
// first in the list that answered.
class PlatformConfig : public ResourceTest {
 protected:
  PlatformConfig() {
    server.SetFault(Fault::kStall, "/slow/");
    server.AddEndpoint("/second/config.txt",
                       [](const auto&) { return "# comment\nurl:http://a:1/b\n\nbare\nk:v\\tw"; });
    platform->is_test_platform = 1;
    platform->res_url = server.Url() + "slow/";
    platform->res_url2 = server.Url() + "second/";
    platform->res_url3 = server.Url() + "missing/";
    model->Platform = platform;
    model->InitCdn();
  }
  ~PlatformConfig() override { PathUtils::fastest_content_url = kept_fastest_url; }

  const std::string kept_fastest_url = PathUtils::fastest_content_url;
  const Files::Path folder = TestFolder() / "server";
  ContentServer server{folder};
  const Ref<PlatformInfo> platform = New<PlatformInfo>();
  const Ref<GameLoaderModel> model = New<GameLoaderModel>();
};

TEST_F(PlatformConfig, ComesFromTheFirstContentServerThatAnswersAndKeepsTheColonsOfItsValues) {
  Finish(model->LoadPlatformConfig(platform));
  ASSERT_TRUE(platform->config);
  EXPECT_EQ(platform->config->Keys(), (Array<std::string>{"url", "k"}));
  EXPECT_EQ(platform->config->Get("url"), "http://a:1/b");
  EXPECT_EQ(platform->config->Get("k"), "v\tw");
  EXPECT_GT(platform->config_time, 0);
  // The slow server was asked too, and is still waiting; its request can reach it after the second's answer came.
  EXPECT_TRUE(RunUntil([&] {
    return server.TakeRequests().Any([](const auto& request) { return request.path == "/slow/config.txt"; });
  }));
}

TEST_F(PlatformConfig, IsAbsentWhenEveryContentServerFails) {
  platform->config = Shared<StringDict>::Make();
  server.SetFault(Fault::kNotFound, "config.txt");
  Finish(model->LoadPlatformConfig(platform));
  EXPECT_FALSE(platform->config);
  EXPECT_EQ(platform->config_time, 0);
}

TEST_F(PlatformConfig, OfItsOwnIsTakenWithoutAskingTheServers) {
  platform->config_str = "a:b:c";
  Finish(model->LoadPlatformConfig(platform));
  EXPECT_EQ(platform->config->Keys(), Array<std::string>{"a"});
  EXPECT_EQ(platform->config->Get("a"), "b:c");
  EXPECT_TRUE(server.TakeRequests().empty());
}

}  // namespace
}  // namespace dravik

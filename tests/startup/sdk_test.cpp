/*
 * Runs the SDK bridge through real frames against two platform SDKs: a desktop one steered by a
 * settings table, and a scripted one that records what it is asked. Requests leave the bridge by
 * method name, and answers come back as posted messages that reach its callbacks when a frame
 * runs. The SDK has to be made current before the bridge's Init, and calls made before Init fail.
 * The last tests put the bridge in App::sdk and go through the login model and the loader, whose
 * results depend on the SDK's settings or end up in the bridge's download address.
 */
#include "base/system/host_log.h"
#include "core/app/app.h"
#include "core/config/builder_config.h"
#include "core/config/local_lang.h"
#include "platform/bundle/asset.h"
#include "platform/host/folders.h"
#include "platform/host/host.h"
#include "platform/json/json.h"
#include "platform/scene/scene_object.h"
#include "platform/sdk/desktop_sdk.h"
#include "platform/sdk/platform_sdk.h"
#include "startup/loader/game_loader_control.h"
#include "startup/loader/game_loader_model.h"
#include "startup/sdk/default_sdk.h"
#include "startup/sdk/login_sdk_control.h"
#include "tests/support/frames.h"

namespace dravik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Members are built in the order they are declared, after the base fixture, so both the device and
// the bridge exist when the constructor's body runs.
class SdkTest : public FrameTest {
 public:
  SdkTest() {
    // Init writes the callback object's name into the current SDK, so the device has to be
    // installed first.
    PlatformSdk::current = device;
    bridge->Init();
  }

  // Every watched callback appends to the same list, so a test can check the order of answers
  // across several callbacks.
  void Watch(DefaultSdk::TextCallback& callback) {
    callback.Add(Unowned([this](const std::string& text) { heard.push_back(text); }));
  }
  // The device only queues the message; the frame that follows delivers it, so listeners have run
  // by the time this returns.
  void Send(std::string message, std::string payload) const {
    device->Post(std::move(message), std::move(payload));
    Step();
  }

  const Ref<DesktopSdk> device =
      New<DesktopSdk>(DesktopSdk::Settings{{"zvek.tdappid", "app"}, {"sdk.token", "s3cret"}});
  // The object's name is what the bridge gives the SDK as the target of its callbacks.
  const Weak<DefaultSdk> bridge = SceneObject::Create("main")->AddComponent<DefaultSdk>();
  Array<std::string> heard;
};

TEST_F(SdkTest, TheLoginIsAnsweredInALaterFrameAndItsTokenIsNeverLogged) {
  std::string log;
  const int hook = HostLog::AddHook([&](LogLevel, std::string_view line) { log += line; });
  Watch(bridge->LoginCallback);
  bridge->Login();
  // Login returns before any answer is heard, so callers can't rely on a result within the same
  // frame.
  EXPECT_THAT(heard, IsEmpty());
  Step();
  // The hook writes to a local string by reference, so it must be gone before that string is.
  HostLog::RemoveHook(hook);

  ASSERT_EQ(heard.size(), 1);
  EXPECT_EQ(Json::Read(heard[0])["qvsso"], Value("s3cret"));
  // Finding the message's name proves that the answer was logged at all; without it, a silent log
  // would also pass the check for the token.
  EXPECT_THAT(log, testing::AllOf(testing::HasSubstr("sdk__LoginSuccess"), Not(testing::HasSubstr("s3cret"))));
}

TEST_F(SdkTest, AFailedCallIsLoggedAndGivesTheDefault) {
  const ExpectedErrors errors;
  EXPECT_EQ(bridge->Call<int32_t>("NoSuchMethod"), 0);
  bridge->Call("SetProductArea");
  // The method exists, but its answer is text where a number is asked for, so the conversion fails
  // and zero comes back.
  device->settings.Set("sdk.GetindugleTime", "long");
  EXPECT_EQ(bridge->Call<int32_t>("GetindugleTime"), 0);
  EXPECT_TRUE(bridge->AndroidGet("noField").IsNone());
  // One error for each of the four calls above: the unknown method, the call without its argument,
  // the unreadable number and the missing field. The Get below is left out of the count because it
  // throws.
  EXPECT_EQ(errors.Count(), 4);
  EXPECT_TRUE(errors.Has("func:NoSuchMethod exception:"));
  EXPECT_THROW(bridge->Get<int32_t>("noField"), UsageError);
}

TEST_F(SdkTest, PayloadsAreSplitAtTheirBars) {
  // Takes any number of pieces, so one listener fits callbacks of different signatures. An empty
  // last piece shows up as a trailing comma.
  const auto hear =
      Unowned([&](const auto&... pieces) { heard.push_back(Join(Array<std::string>{ToText(pieces)...}, ",")); });
  bridge->CommonSdkcallback.Add(hear);
  bridge->AndroidPermissionRes.Add(hear);
  bridge->DialogCallback.Add(hear);
  // Only the first bar splits: "name|one|two" gives "name" and "one|two", and a payload without a
  // bar leaves the second piece empty.
  for (const char* payload : {"name", "name|one", "name|one|two"}) Send("CommonCallback", payload);
  Send("onRequestPermissionsResult", "10000|microphone");
  Send("OnDialogResult", "rate|1");
  EXPECT_THAT(heard, ElementsAre("name,", "name,one", "name,one|two", "10000,microphone,", "rate,1"));

  EXPECT_FALSE(Host::IsQuitting());
  // Refusing the download quits the host, while the answer to the "rate" dialog above did not.
  Send("OnDialogResult", "download_app|0");
  EXPECT_TRUE(Host::IsQuitting());
}

TEST_F(SdkTest, PaymentsAdvertsAndBindingFollowTheScript) {
  // A payment that goes through is settled by the platform, as the payment tests show.
  Watch(bridge->OnPaycallbackFail);
  Watch(bridge->OnDopayFail);
  Watch(bridge->OnAdsCallback);
  // The setting decides how the next doPay ends, so it is changed between the two calls.
  device->settings.Set("sdk.pay", "declined");
  bridge->Call("doPay", {"Gems", "item", "1", 499, "order", 26});
  device->settings.Set("sdk.pay", "cancel");
  // The shorter argument list is accepted too. A cancelled payment is reported as a code and the
  // order joined by a bar, here "-1005|order".
  bridge->Call("doPay", {"Gems", 499, "order", 10});
  bridge->Call("showAdmob", {"a"});
  Step();
  EXPECT_THAT(heard,
              ElementsAre("declined", "-1005|order", "admob_open|a", "admob_UserEarnedReward|a", "admob_close|a"));

  bridge->Call("bindAccount");
  EXPECT_FALSE(bridge->IsUserBind()) << "the default channel has no binding";
  // The answer follows the channel's name: it turns true here without a second bindAccount.
  BuilderConfig::ly_name = "world_gg";
  EXPECT_TRUE(bridge->IsUserBind());
}

TEST_F(SdkTest, OnlyFilesInsideThePackageCanBeRead) {
  Folders::SetPackage(TestFolder() / "package");
  // The first byte is zero, so a read that treated the file as text and stopped there would not
  // match.
  Files::Write(TestFolder() / "package/a.bin", Hex("00 ff"));
  // This file really exists next to the package, so the failed read below comes from its path and
  // not from a missing file.
  Files::Write(TestFolder() / "outside", "x");
  EXPECT_EQ(*bridge->getBytes("a.bin"), Hex("00 ff"));
  EXPECT_FALSE(bridge->getBytes("../outside"));
  EXPECT_FALSE(bridge->IsAssertExist("b.bin"));
}

TEST_F(SdkTest, EachIpAnswerReachesItsOwnListenersAndTheNewAppDialogOpensTheAddressOnlyWhenConfirmed) {
  Watch(bridge->GetIpInoOkCallback);
  // The two messages sent below differ only in the case of their first letter; the prefix shows
  // which listener heard which.
  bridge->GetServerListCallback.Add(Unowned([&](const std::string& text) { heard.push_back("list " + text); }));
  Send("getIpInfoOk", "ip");
  Send("GetIpInfoOk", "servers");
  EXPECT_THAT(heard, ElementsAre("ip", "list servers"));

  Array<std::string> opened;
  const int hook = HostLog::AddHook([&](LogLevel, std::string_view line) {
    // The log line stands in for a browser, so its text gives the address that would have been
    // opened.
    if (Contains(line, "Not opened in a browser: ")) opened.push_back(std::string(line));
  });
  DefaultSdk::DownloadAppUrl = "http://127.0.0.1/new.apk";
  Send("OnDialogResult", "download_app|1");
  HostLog::RemoveHook(hook);
  EXPECT_TRUE(Host::IsQuitting());
  ASSERT_EQ(opened.size(), 1);
  EXPECT_THAT(opened[0], testing::EndsWith("http://127.0.0.1/new.apk"));
}

/// An SDK that answers from a table, and keeps what it was asked.
class ScriptedSdk : public PlatformSdk {
 public:
  // The call is recorded before the lookup, so a method without an answer still appears in the
  // list before the throw.
  Value Invoke(std::string_view method, const Array<Value>&) override {
    calls.push_back(std::string(method));
    if (const Value* answer = answers.Find(method)) return *answer;
    throw UsageError(Format("no method {0}", method));
  }
  Value GetField(std::string_view field) const override { throw UsageError(Format("no field {0}", field)); }
  void SetField(std::string_view field, const Value& value) override {
    fields.push_back(Format("{0}={1}", field, value));
  }

  OrderedMap<std::string, Value> answers{{"getConfigValue", ""}, {"AppsflyerEvent", {}}};
  Array<std::string> calls;
  Array<std::string> fields;
};

// Leaves Init to the test, so that the bridge can also be tried before it has started.
class SdkBridge : public FrameTest {
 public:
  SdkBridge() { PlatformSdk::current = activity; }

  const Ref<ScriptedSdk> activity = New<ScriptedSdk>();
  const Weak<DefaultSdk> bridge = SceneObject::Create("main")->AddComponent<DefaultSdk>();
};

TEST_F(SdkBridge, BeforeItsStartFailsQuietlyAndWithoutAnalyticsStillTellsTheSdk) {
  const ExpectedErrors errors;
  bridge->Call("AppsflyerEvent", {"early"});
  EXPECT_TRUE(errors.Has("func:AppsflyerEvent exception:"));
  EXPECT_EQ(bridge->Call<int32_t>("GetBattery"), 0);
  // The early calls were stopped in the bridge and never reached the SDK.
  EXPECT_THAT(activity->calls, IsEmpty());

  bridge->Init();
  // A second Init changes nothing: the field is still written once.
  bridge->Init();
  EXPECT_THAT(activity->fields, ElementsAre("callbackGoName=main"));
  EXPECT_FALSE(bridge->td_instance);
  // Drops what was recorded up to here, so the next check sees only the event.
  activity->calls.clear();
  bridge->AppsflyerEvent("sdk_init");
  EXPECT_THAT(activity->calls, ElementsAre("AppsflyerEvent"));

  // Both "sTwoG" and the bare "TwoG" are understood, and a name that isn't known, such as "4G",
  // gives None.
  const std::pair<const char*, NetType> kinds[] = {{"wifi", NetType::Wifi},      {"sTwoG", NetType::TwoG},
                                                   {"TwoG", NetType::TwoG},      {"sThreeG", NetType::ThreeG},
                                                   {"lThreeG", NetType::ThreeG}, {"4G", NetType::None}};
  for (const auto& [answer, kind] : kinds) {
    activity->answers.Set("GetNetType", answer);
    EXPECT_EQ(bridge->GetNetType(), kind) << answer;
  }
}

// The SDK's table of product areas is asked for until it is one, and kept from then on; an area or a node code that
// it lacks stands for itself.
TEST_F(SdkTest, TheProductAreaTableIsAskedForUntilItIsOneAndLacksNothingSilently) {
  App::sdk = bridge;
  const ExpectedErrors errors;
  const auto model = New<LoginSdkModel>();
  EXPECT_EQ(model->GetAreaNodeNameByAreaid("eu"), "eu");
  EXPECT_EQ(model->GetAreaIdByNodecode("E1"), "E1");
  EXPECT_TRUE(errors.Has("arealist is null"));
  // Valid JSON, but a list and not a table, so it is not kept and the next setting still takes
  // effect.
  device->settings.Set("sdk.GetProductAreaInfo", "[1]");
  EXPECT_FALSE(model->checkArea("eu"));

  device->settings.Set("sdk.GetProductAreaInfo", R"({"eu": {"nodecode": "E1"}, "us": {"nodecode": ""}})");
  const std::pair<std::string, std::string> node_names[] = {{"eu", "E1"}, {"us", "us"}, {"ru", "ru"}};
  for (const auto& [area, node_name] : node_names) EXPECT_EQ(model->GetAreaNodeNameByAreaid(area), node_name) << area;
  EXPECT_TRUE(errors.Has("arealist is not exit"));
  EXPECT_EQ(model->GetAreaIdByNodecode("E1"), "eu");
  EXPECT_EQ(model->GetAreaIdByNodecode("X9"), "X9");
  EXPECT_TRUE(errors.Has("cannot find areainfo:X9"));

  // The SDK now offers an empty table, yet "eu" is still found, because the earlier one was kept.
  device->settings.Set("sdk.GetProductAreaInfo", "{}");
  EXPECT_TRUE(model->checkArea("eu"));
}

// A full address is offered as it is, before any platform has been chosen; a relative or missing one is on the
// platform's content server.
TEST_F(SdkTest, TheNewAppPromptReadsThePlatformsAddressOnlyWhereItNeedsIt) {
  App::sdk = bridge;
  // The texts must be registered before Load, under a name that ends in the current language's id.
  BuiltinAssets::Register("lang/local_lang--l" + BuilderConfig::lang_id, []() -> Ref<Asset> {
    const auto table = New<BytesAsset>();
    table->bytes = ToBytes("txt_new_app_title=New\ntxt_new_app_desc=Get it\nbtn_download=Get\nbtn_exit=Exit");
    return table;
  });
  LocalLang::Load();
  const auto loader = New<GameLoaderControl>();
  // The loader's model has no platform yet, so this passes only if a full address is used without
  // looking at one.
  loader->ShowDownload("1.2.0", "http://127.0.0.1/new.apk", std::nullopt, std::nullopt);
  EXPECT_EQ(DefaultSdk::DownloadAppUrl, "http://127.0.0.1/new.apk");

  loader->model->Platform = New<PlatformInfo>();
  loader->model->Platform->res_url = "http://127.0.0.1/res/";
  // A relative address loses its "./" and goes under "app/" on the content server; a missing one
  // is replaced by the file name built from the version.
  const std::pair<Optional<std::string>, std::string> offers[] = {
      {"./new.apk", "http://127.0.0.1/res/app/new.apk"},
      {std::nullopt, "http://127.0.0.1/res/app/" + BuilderConfig::GetAppBinName("1.2.0")},
      {"", ""},
  };
  for (const auto& [given, offered] : offers) {
    loader->ShowDownload("1.2.0", given, std::nullopt, std::nullopt);
    EXPECT_EQ(DefaultSdk::DownloadAppUrl, offered) << given.value_or("none");
  }
}

}  // namespace
}  // namespace dravik

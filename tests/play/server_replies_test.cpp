// What the player meets of the server's replies: the ok and error notices that they carry, and a reply that its handler
// cannot take.

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/unlock/func_open_control.h"
#include "data/defs/open_func_defs.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "net/opcodes/character.h"
#include "net/opcodes/server.h"
#include "net/records/character_messages.h"
#include "net/records/common.h"
#include "net/records/reward.h"
#include "platform/json/json.h"
#include "sandbox/server/game/session.h"
#include "tests/play/play.h"
#include "ui/common/common_message_panel.h"
#include "ui/common/notice_control.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

struct Notice {
  const char* name;
  const char* reply;
  /// The text shown, or null for none.
  const char* shown;
  bool in_box = false;
  const char* logged = nullptr;
};

class ServerNotice : public PlayTest, public testing::WithParamInterface<Notice> {};

TEST_P(ServerNotice, ShowsTheTextOfItsIdWithItsParameters) {
  EnterGame();
  RunFor(1);
  const std::string last_tip = BaseMM::notice->LastTip();
  {
    const ExpectedErrors errors;
    sandbox.game.ForEachSession(
        [](sandbox::Session& session) { session.SendJson(S2C::M2C_COMMON_ERROR, Json::Read(GetParam().reply)); });
    Step(2);
    if (GetParam().logged) EXPECT_TRUE(errors.Has(GetParam().logged)) << Join(errors.Lines(), "\n");
    else EXPECT_EQ(errors.Count(), 0) << Join(errors.Lines(), "\n");
  }
  if (GetParam().in_box) {
    const Ref<CommonMessagePanel> box = WaitForPanel<CommonMessagePanel>();
    EXPECT_EQ(mygui_ext::GetText(box->FindChild("content")), GetParam().shown);
  } else {
    RunFor(1);
    EXPECT_FALSE(UIManager::FindPanel<CommonMessagePanel>());
  }
  EXPECT_EQ(BaseMM::notice->LastTip(), GetParam().shown && !GetParam().in_box ? GetParam().shown : last_tip);
}

INSTANTIATE_TEST_SUITE_P(
    PlayTest, ServerNotice,
    testing::Values(
        Notice{"AnError", R"({"err_id": 7106, "err_params": ["3", 12]})",
               "The arena's season 3 has ended. You finished at rank 12 with [var3] points; your season rewards were "
               "[var4]."},
        Notice{"AnOk", R"({"ok_id": "7101", "ok_params": ["Ann"]})", "Welcome to Dravik, Ann!"},
        Notice{"ToConfirm", R"({"err_id": 7101, "err_params": ["Ann"], "confirm": true})", "Welcome to Dravik, Ann!",
               true},
        Notice{"WithParametersNotInAList", R"({"err_id": 7101, "err_params": "Ann"})", "Welcome to Dravik, [var1]!",
               false, "ParseOKErrId, err_params need ArrayList!"},
        Notice{"OfIdNought", R"({"err_id": "0", "err_params": ["Ann"]})", nullptr},
        Notice{"OfAnIdThatIsNoNumber", R"({"err_id": "none"})", nullptr}, Notice{"WithoutAnId", R"({})", nullptr},
        Notice{"NotAnObject", R"([7101])", nullptr, false,
               "Invalid packet, sock_name:game, pack_id:0, opcode:M2C_COMMON_ERROR"}),
    [](const auto& info) { return info.param.name; });

// The server's common answer is always a tip, with its parameters in their places.
TEST_F(PlayTest, TheCommonAnswerIsATipOfItsText) {
  EnterGame();
  sandbox.game.ForEachSession([](sandbox::Session& session) {
    session.Send(Make<PackCommon::M2C_COMMON_OK>([](auto& r) {
      r.req_op_code = 1;
      r.info_id = 7101;
      r.info_params = Array<std::string>{"Ann"};
    }));
  });
  WaitUntil("the tip", [] { return BaseMM::notice->LastTip() == "Welcome to Dravik, Ann!"; });
  EXPECT_FALSE(UIManager::FindPanel<CommonMessagePanel>());
}

// A questionnaire is offered while it has an id, its feature is open, its end has not come and its reward is unclaimed.
TEST_F(PlayTest, AQuestionnaireIsOfferedUntilItsEndOrItsClaim) {
  EnterGame();
  WaitUntil("the features", [] { return PluginMM::funopen->model->HasInfo(); });
  const Ref<FuncOpenInfo> feature = PluginMM::funopen->model->GetInfo(OpenFuncDefs::ID_WENJUAN);
  ASSERT_TRUE(feature);
  feature->is_open = true;
  const auto offer = [](std::string id, int32_t left, int32_t status) {
    return Make<PackReward::M2C_SHOW_QUESTION_REWARD>([&](auto& r) {
      r.question_id = std::move(id);
      r.over_time = static_cast<int32_t>(TimeUtils::GetServerTimeSec()) + left;
      r.status = status;
    });
  };
  EXPECT_TRUE(offer("spring_survey", 60, 1)->haveQuestiong());
  EXPECT_FALSE(offer("", 60, 0)->haveQuestiong());
  EXPECT_FALSE(offer("spring_survey", 0, 0)->haveQuestiong()) << "it ends at its time";
  EXPECT_FALSE(offer("spring_survey", 60, 2)->haveQuestiong());
  feature->is_open = false;
  EXPECT_FALSE(offer("spring_survey", 60, 0)->haveQuestiong());
}

// A reply whose handler fails is logged, and the game goes on: the replies after it are handled in the next frame.
TEST_F(PlayTest, AReplyWhoseHandlerFailsStopsNoOther) {
  EnterGame();
  const ExpectedErrors errors;
  sandbox.game.ForEachSession([](sandbox::Session& session) {
    // Without a payload, the handler is given no record.
    session.SendFrame(ToInt(S2C::M2C_CHARACTER_UPDATE_ATTRIB), Net::EncodeType::ProBuf);
    session.Send(Make<PackCharacter::M2C_CHARACTER_SOCIAL_WINDOW>([](auto& r) { r.cd = 1; }));
  });
  WaitUntil("the next reply", [] { return PluginMM::character->model->needShow_likeWindow; });
  EXPECT_TRUE(errors.Has("network update error: ")) << Join(errors.Lines(), "\n");
}

}  // namespace
}  // namespace dravik

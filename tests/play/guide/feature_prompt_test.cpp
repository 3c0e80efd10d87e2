// The prompt of a feature opened: the server's word that a feature is open brings it once, unless the feature has an
// announcement of its own; a newcomer's first pass of a stage that opens features is told of them.

#include "core/module/plugin_mm.h"
#include "core/unlock/func_open_control.h"
#include "core/unlock/func_open_model.h"
#include "core/unlock/open_func_messages.h"
#include "data/defs/open_func_defs.h"
#include "features/story/panels/open_func_panel.h"
#include "sandbox/server/game/handler.h"
#include "sandbox/server/unlock.h"
#include "tests/play/guide/guide_states.h"
#include "ui/framework/panel/ui_manager.h"

namespace dravik {
namespace {

using namespace OpenFuncDefs;

/// Counts the prompts that start to show while it lives.
struct PromptsShown : Object {
  PromptsShown() { MyPanel2::OnStartShowEvent.Add(this, &PromptsShown::OnShow); }
  ~PromptsShown() override { MyPanel2::OnStartShowEvent.Remove(this, &PromptsShown::OnShow); }
  void OnShow(const Ref<MyPanel2>& panel) { shown += As<OpenFuncPanel>(panel) ? 1 : 0; }
  int shown = 0;
};

class FeaturePrompt : public GuidesAtHome {
 public:
  void TellOpened(std::initializer_list<int32_t> ids) {
    sandbox.game.ForEachSession([&](sandbox::Session& session) {
      const auto push = New<PackOpenFunc::M2C_OPENFUNC_CHARACTER_UPDATE>();
      for (const int32_t id : ids) {
        push->character_open_func.Ensure().push_back(Make<PackOpenFunc::CharacterOpenFunc>([&](auto& feature) {
          feature.open_func_id = id;
          feature.is_open = 1;
        }));
      }
      session.Send(push);
    });
  }
};

TEST_F(FeaturePrompt, TheServersWordBringsOnePromptForAFeatureWithoutAnAnnouncementOfItsOwn) {
  const auto prompts = New<PromptsShown>();
  // The championship has its introduction, and the line-up its guides.
  TellOpened({ID_RACE_JINBIAO, ID_ZHENRONG});
  WaitUntil("the word taken", [] { return PluginMM::funopen->model->GetInfo(ID_ZHENRONG)->server_isopen; });
  RunFor(1);
  EXPECT_EQ(prompts->shown, 0);

  TellOpened({ID_AD_ACTIVITY_SUMMON});
  const Ref<OpenFuncPanel> prompt = WaitForPanel<OpenFuncPanel>();
  WaitUntil("the prompt shown", [&] { return prompt->Visible(); });
  EXPECT_EQ(prompts->shown, 1);
  EXPECT_FALSE(prompt->FindChild("function_icon")->IsActiveSelf());
  Tap(prompt->FindChild("btn_confirm"));
  WaitUntil("the prompt gone", [&] { return !prompt->IsShow(); });

  // Said again, it is no news.
  TellOpened({ID_AD_ACTIVITY_SUMMON});
  RunFor(1);
  EXPECT_EQ(prompts->shown, 1);
}

// What the sandbox tells a newcomer of each stage's first pass: the features that waited for that stage, and nothing
// for a stage that opens none.
class NewcomersFeatures : public PlayTest {};

TEST_F(NewcomersFeatures, AStagesFirstPassTellsOfTheFeaturesThatWaitedForIt) {
  ReachNewcomerHome(*this, 101100, 0);
  sandbox.game.ForEachSession([](sandbox::Session& session) { sandbox::TellFeaturesOpened(session, 111020); });
  RunFor(1);
  EXPECT_FALSE(PluginMM::funopen->model->GetInfo(ID_AD_ACTIVITY_SUMMON)->server_isopen);

  sandbox.game.ForEachSession([](sandbox::Session& session) { sandbox::TellFeaturesOpened(session, 111010); });
  WaitUntil("the word taken", [] { return PluginMM::funopen->model->GetInfo(ID_AD_ACTIVITY_SUMMON)->server_isopen; });
  EXPECT_TRUE(PluginMM::funopen->model->GetInfo(ID_RACE_JINBIAO)->server_isopen);
  EXPECT_FALSE(PluginMM::funopen->model->GetInfo(ID_ZHENRONG)->server_isopen);
}

}  // namespace
}  // namespace dravik

#include "core/module/plugin_mm.h"
#include "core/task/task.h"
#include "data/entity/skill.h"
#include "features/hero/roster/hero_control.h"
#include "features/hero/roster/hero_info.h"
#include "resource/managers/sound_def.h"
#include "tests/support/resources.h"
#include "tests/support/widget_stage.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/effect_utils.h"
#include "ui/common/prefab_utils.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/text/text.h"
#include "ui/widgets/effects/clip_slider.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using widget_stage::AddNode;
using widget_stage::AddWidget;

TEST(PictureNames, FollowTheirRules) {
  using namespace AtlasNameUtils;
  EXPECT_EQ(GetRoleHeadFrame(2, 0, 0), "common2/bg_head_female");
  EXPECT_EQ(GetRoleHeadFrame(1, 5, 0), "common2/role_head5");
  // A frame or pin is worn until the server's clock reaches its expiry.
  TimeUtils::SetServerTime(TimeUtils::GetClientTimeMs(), 1'700'000'000'000, 0);
  TimeUtils::UpdateFrame();
  const int64_t now = TimeUtils::GetServerTimeSec();
  EXPECT_EQ(GetRoleHeadFrame(1, 5, now), "common2/bg_head_man");
  EXPECT_EQ(GetRoleHeadFrame(3, 5, now + 60), "common2/role_head5");
  EXPECT_EQ(GetRoleHeadFrame(3, 0, 0), "common/bg_head");
  EXPECT_EQ(GetRoleHeadPin(3, 0), "common2/icon_pin3");
  EXPECT_EQ(GetRoleHeadPin(3, now), "");
  EXPECT_EQ(GetRoleHeadPin(0, 0), "");
  EXPECT_EQ(GetCardBackImg(1), "img_hero_card_back2");
  EXPECT_EQ(GetCardBackImg(9), "img_hero_card_back5");
  EXPECT_EQ(GetCardBackImgEquip(3), "back_equip_card2");
  EXPECT_EQ(GetCardBackImgEquip(4), "back_equip_card1");
  const auto buffer = New<entity::BufferBase>();
  buffer->pic_id = 12;
  EXPECT_EQ(GetBufferIcon(buffer), "icon_buff_24010012");
  buffer->pic_id = 1234;
  EXPECT_EQ(GetBufferIcon(buffer), "icon_buff_240101234");
  EXPECT_EQ(GetRoleHeadPic(404), "head_11101");
  for (const auto& [id, changed] : {std::pair(12345, 11345), {10999, 11999}, {9999, 9999}, {100000, 100000}}) {
    EXPECT_EQ(ChangeResId(id), changed);
  }
  EXPECT_EQ(SoundDef::GetComboSound(40), "combo_12");
  EXPECT_EQ(SoundDef::GetTrimatchHitSound(6), "");
}

class CommonHelpers : public ResourceTest {
 protected:
  // The level box shows display levels, which the heroes' model looks up.
  void SetUp() override {
    ResourceTest::SetUp();
    PluginMM::hero = New<HeroControl>();
  }
  const Weak<SceneObject> root = widget_stage::AddCanvas();
};

TEST_F(CommonHelpers, NumbersRollAndEndOnTheirText) {
  const Weak<SceneObject> label = AddWidget<Text>(root, "label")->sceneObject();
  struct Case {
    std::string from, to, halfway;
  };
  for (const auto& [from, to, halfway] :
       {Case{"Lv 3 crit 12.5%", "Lv 3 crit 20.75%", R"(Lv 3 crit 1[67]\.[0-9][0-9]%)"},
        {"0/200", "100/200", "(4[6-9]|5[0-4])/200"},
        {"1 2", "4 5 6", "4 5 6"},
        {"wait...", "go.", R"(go\.)"}}) {
    mygui_ext::SetText(label, from);
    const Ref<Task> task = Start(EffectUtils::ChangeTextNum(label, 1, to));
    RunFor(0.5);
    EXPECT_THAT(mygui_ext::GetText(label), testing::MatchesRegex(halfway));
    task->Stop();
    EXPECT_EQ(mygui_ext::GetText(label), to);
  }

  Start(EffectUtils::ChangeNum(label, 0.5F, 0, 100, "x{0}"));
  EXPECT_EQ(mygui_ext::GetText(label), "x0");
  RunFor(0.6);
  EXPECT_EQ(mygui_ext::GetText(label), "x100");
}

TEST_F(CommonHelpers, TheLevelBoxPreviewsWhatIsAdded) {
  for (const char* name : {"exp_bar", "exp_add_bar"}) {
    const Weak<SceneObject> bar = AddWidget(root, name)->sceneObject();
    AddWidget<Text>(bar, "percent");
    AddWidget<ClipSlider>(bar, "slider");
  }
  AddWidget<Text>(root, "max");
  const Weak<SceneObject> info = AddNode(root, "lv_info", {});
  for (const char* name : {"value", "value_up"}) AddWidget<Text>(info, name);
  const auto shown = [&](const char* path) {
    const Weak<SceneObject> node = root->Find(path);
    if (!node->IsActiveInHierarchy()) return std::string("-");
    const auto slider = node->GetComponent<ClipSlider>();
    return slider ? ToText(slider->GetValue()) : mygui_ext::GetText(node);
  };

  const std::pair<LevelExpAddInfo, std::string> cases[] = {
      {{10, 0.5F, 12, 0.25F, 60, 900}, "+2|100%||1"},
      {{10, 0.5F, 10, 0.999F, 60, 50}, "|99%||0.999"},
      {{59, 0.5F, 60, 1, 60, 900}, "+1|MAX||1"},
      {{10, 0.456F, 10, 0.456F, 60, 0}, "|-|46%|-"},
      {{60, 1, 60, 1, 60, 0}, "|MAX||-"},
  };
  for (const auto& [preview, expected] : cases) {
    PrefabUtils::updateLevelupExp(root, 3, preview);
    EXPECT_EQ(
        Join(Array{shown("lv_info/value_up"), shown("max"), shown("exp_bar/percent"), shown("exp_add_bar/slider")},
             "|"),
        expected);
  }
}

}  // namespace
}  // namespace dravik

/*
 * Checks the helpers that name pictures and sounds, roll numbers, animate stars and fill in bars,
 * level boxes and skill boxes. Tests on the fixture build by hand, under its canvas, the nodes
 * whose names a helper looks up, call the helper, and read back what the widgets show. Where a box
 * has several parts, a local `shown` folds them into one string, so that a table of cases can
 * compare them together. Animating helpers are started as tasks, and time is moved on by hand to
 * look at them part way and at the end. Many cases run in turn on the same widgets, so their order
 * matters.
 */
#include "core/module/plugin_mm.h"
#include "core/task/task.h"
#include "data/db/tables/heroes/hero.h"
#include "data/db/tables/heroes/skill.h"
#include "data/entity/hero.h"
#include "data/entity/skill.h"
#include "features/hero/roster/hero_control.h"
#include "features/hero/roster/hero_info.h"
#include "resource/loading/game_res_pool.h"
#include "resource/managers/effects/partical_instance.h"
#include "resource/managers/sound_def.h"
#include "tests/support/resources.h"
#include "tests/support/widget_stage.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/effect_utils.h"
#include "ui/common/prefab_utils.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/framework/ui_res_pack.h"
#include "ui/framework/ui_res_pool.h"
#include "ui/layout/grid_layout_group.h"
#include "ui/text/text.h"
#include "ui/widgets/effects/clip_slider.h"
#include "ui/widgets/image/raw_image.h"
#include "ui/widgets/light/light_list.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using widget_stage::AddNode;
using widget_stage::AddWidget;

TEST(PictureNames, FollowTheirRules) {
  using namespace AtlasNameUtils;
  // With frame 0 the first argument picks a stock picture: 2 the female one, 1 the man's, 3 a
  // plain one. An expiry of 0 counts as no expiry, so frame 5 is worn on the next line.
  EXPECT_EQ(GetRoleHeadFrame(2, 0, 0), "common2/bg_head_female");
  EXPECT_EQ(GetRoleHeadFrame(1, 5, 0), "common2/role_head5");
  // A frame or pin is worn until the server's clock reaches its expiry.
  TimeUtils::SetServerTime(TimeUtils::GetClientTimeMs(), 1'700'000'000'000, 0);
  TimeUtils::UpdateFrame();
  const int64_t now = TimeUtils::GetServerTimeSec();
  // The expiry second itself is already too late: at exactly `now` the stock picture is back,
  // while an expiry 60 seconds ahead keeps frame 5.
  EXPECT_EQ(GetRoleHeadFrame(1, 5, now), "common2/bg_head_man");
  EXPECT_EQ(GetRoleHeadFrame(3, 5, now + 60), "common2/role_head5");
  EXPECT_EQ(GetRoleHeadFrame(3, 0, 0), "common/bg_head");
  EXPECT_EQ(GetRoleHeadPin(3, 0), "common2/icon_pin3");
  // Unlike a frame, a pin has no stock picture to fall back on: one that has expired, or pin 0,
  // gives an empty name.
  EXPECT_EQ(GetRoleHeadPin(3, now), "");
  EXPECT_EQ(GetRoleHeadPin(0, 0), "");
  EXPECT_EQ(GetCardBackImg(1), "img_hero_card_back2");
  // Argument 1 gives back 2, but 9 does not give back 10: it still gets a picture, number 5.
  EXPECT_EQ(GetCardBackImg(9), "img_hero_card_back5");
  // The equipment backs run the other way: 3 gives card 2 and 4 gives card 1.
  EXPECT_EQ(GetCardBackImgEquip(3), "back_equip_card2");
  EXPECT_EQ(GetCardBackImgEquip(4), "back_equip_card1");
  const auto buffer = New<entity::BufferBase>();
  buffer->pic_id = 12;
  // The number is padded to three digits behind 24010, so 12 becomes 012. The longer 1234 below is
  // kept whole, which makes that name one digit longer.
  EXPECT_EQ(GetBufferIcon(buffer), "icon_buff_24010012");
  buffer->pic_id = 1234;
  EXPECT_EQ(GetBufferIcon(buffer), "icon_buff_240101234");
  EXPECT_EQ(GetRoleHeadPic(404), "head_11101");
  // In a five-digit id the second digit becomes 1: 12345 turns into 11345 and 10999 into 11999.
  // Ids of four or six digits come back unchanged.
  for (const auto& [id, changed] : {std::pair(12345, 11345), {10999, 11999}, {9999, 9999}, {100000, 100000}}) {
    EXPECT_EQ(ChangeResId(id), changed);
  }
  // High numbers are treated differently by the two: a combo of 40 still gets a sound, number 12,
  // while trimatch hit 6 gets an empty name.
  EXPECT_EQ(SoundDef::GetComboSound(40), "combo_12");
  EXPECT_EQ(SoundDef::GetTrimatchHitSound(6), "");
}

class CommonHelpers : public ResourceTest {
 protected:
  // The level box shows display levels, which the heroes' model looks up.
  void SetUp() override {
    ResourceTest::SetUp();
    // This pointer is shared by the whole program, so each test puts a fresh model there and does
    // not depend on what an earlier test left.
    PluginMM::hero = New<HeroControl>();
    UIResPool::Init(GameResPool::instance);
  }
  // A member initializer, so the canvas exists before SetUp runs. The weak handle does not keep it
  // alive.
  const Weak<SceneObject> root = widget_stage::AddCanvas();
};

TEST_F(CommonHelpers, NumbersRollAndEndOnTheirText) {
  const Weak<SceneObject> label = AddWidget<Text>(root, "label")->sceneObject();
  struct Case {
    // `halfway` is a regular expression that has to match the whole text, not a part of it.
    std::string from, to, halfway;
  };
  // Each roll lasts one second and is looked at after half of it. From 12.5 to 20.75 the middle is
  // 16.625, shown with the two decimals of the target; from 0 to 100 it is 50, with some room for
  // the frame steps. Two numbers cannot be paired with three, so there the new text stands at
  // once, as it does where there are no numbers.
  for (const auto& [from, to, halfway] :
       {Case{"Lv 3 crit 12.5%", "Lv 3 crit 20.75%", R"(Lv 3 crit 1[67]\.[0-9][0-9]%)"},
        {"0/200", "100/200", "(4[6-9]|5[0-4])/200"},
        {"1 2", "4 5 6", "4 5 6"},
        // Only the number that changes rolls, not its digits within another.
        {"1 of 10", "3 of 10", "2 of 10"},
        {"wait...", "go.", R"(go\.)"}}) {
    mygui_ext::SetText(label, from);
    const Ref<Task> task = Start(EffectUtils::ChangeTextNum(label, 1, to));
    RunFor(0.5);
    EXPECT_THAT(mygui_ext::GetText(label), testing::MatchesRegex(halfway));
    // Stopped with half of its time left, so the final text read next comes from the stopping and
    // not from the roll's last step.
    task->Stop();
    EXPECT_EQ(mygui_ext::GetText(label), to);
  }

  // The {0} in the format takes the rolling number. The start value shows as soon as the task is
  // started, before a frame has run.
  Start(EffectUtils::ChangeNum(label, 0.5F, 0, 100, "x{0}"));
  EXPECT_EQ(mygui_ext::GetText(label), "x0");
  RunFor(0.6);
  EXPECT_EQ(mygui_ext::GetText(label), "x100");
  // Stopped early, it shows where it was going.
  const Ref<Task> cut = Start(EffectUtils::ChangeNum(label, 1, 200, 0, "{0}"));
  RunFor(0.5);
  // Counting down works too: from 200 to 0 in one second, the middle is 100.
  EXPECT_THAT(mygui_ext::GetText(label), testing::MatchesRegex("(9[0-9]|10[0-9])"));
  cut->Stop();
  EXPECT_EQ(mygui_ext::GetText(label), "0");
}

TEST_F(CommonHelpers, AStarComesWithABurstAndGrowsAndABounceSettlesAtItsSize) {
  const Weak<SceneObject> box = AddNode(root, "box", {});
  const Weak<SceneObject> star = AddNode(box, "star", {});
  star->transform()->SetLocalPosition({30, 40, 0});
  star->SetActive(false);
  // One second from scale 0.5 to 1.5, so after 0.1 + 0.4 seconds the star stands near 1. The
  // hidden star is switched on by the start itself.
  const Ref<Task> grows = Start(EffectUtils::AddStar(star, 1, 0.5F, 1.5F));
  EXPECT_TRUE(star->IsActiveSelf());
  RunFor(0.1);
  // The burst plays beside the star, under its parent, for a second.
  const Weak<ParticalInstance> burst = box->transform()->GetComponentInChildren<ParticalInstance>();
  ASSERT_TRUE(burst);
  EXPECT_EQ(burst->res_id, 404025);
  EXPECT_EQ(burst->transform()->LocalPosition(), Vector3(30, 40, 0));
  RunFor(0.4);
  EXPECT_NEAR(star->transform()->LocalScale().x, 1, 0.1);
  RunFor(0.6);
  EXPECT_FALSE(grows->IsRunning());
  EXPECT_EQ(star->transform()->LocalScale(), Vector3(1.5F));
  EXPECT_FALSE(burst);

  // The bounce begins at 2 and falls to 1 in half a second, passing 1.5 midway. The 1.5 that the
  // star had before is not kept.
  Start(EffectUtils::TiaoDong(star, 0.5F));
  EXPECT_EQ(star->transform()->LocalScale(), Vector3(2));
  RunFor(0.25);
  EXPECT_NEAR(star->transform()->LocalScale().y, 1.5, 0.1);
  RunFor(0.3);
  EXPECT_EQ(star->transform()->LocalScale(), Vector3(1));

  // A star whose window closed before its burst is left alone.
  const Weak<SceneObject> gone = AddNode(box, "gone", {});
  const Ref<Task> late = Start(EffectUtils::AddStar(gone, 1, 0, 1));
  // Destroyed between the start and the next frame: the task has to notice that its star is gone
  // and end by itself.
  gone->DestroyNow();
  RunFor(0.1);
  EXPECT_FALSE(late->IsRunning());
}

TEST_F(CommonHelpers, ABarShowsItsCountAndFillAndASpriteOfItsOwnWhenFull) {
  AddAtlas("common", {"img_progress_green_2", "img_progress_blue_2"});
  AddAtlas("hero_card", {"progress_bar_gs2", "progress_bar_gs2max"});
  // Both atlases are loaded before the first update and held for the whole test, so a sprite's
  // name can be read right after the call that sets it. The pack takes file names: atlas "common"
  // is "sa_common.ab".
  const auto atlases = New<UIResPack>("test", LoadingSpeed::UI);
  for (const char* atlas : {"sa_common.ab", "sa_hero_card.ab"}) atlases->AddItem(atlas);
  ASSERT_TRUE(RunUntil([&] { return atlases->IsDone(); }));
  const Weak<SceneObject> bar = AddNode(root, "bar", {});
  AddWidget<Text>(bar, "percent");
  AddWidget<Text>(bar, "value");
  const Weak<ClipSlider> slider = AddWidget<ClipSlider>(bar, "slider");
  // Reads the bar as percent text, value text, fill and sprite name, in that order.
  const auto shown = [&] {
    return Format("{0}|{1}|{2}|{3}", mygui_ext::GetText(bar->Find("percent")), mygui_ext::GetText(bar->Find("value")),
                  slider->GetValue(), mygui_ext::GetSpriteName(slider->GetComponent<Image>()));
  };

  // In turn: each keeps the sprite that the one before it left, unless it sets its own (named here without its atlas).
  const std::pair<std::function<void()>, std::string_view> cases[] = {
      {[&] { PrefabUtils::UpdateExp(bar, 30, 120, false); }, "30/120||0.25|img_progress_green_2"},
      {[&] { PrefabUtils::UpdateExp(bar, 150, 100, false); }, "150/100||1|img_progress_blue_2"},
      {[&] { PrefabUtils::UpdateExp(bar, 30, 120); }, "30/120||0.25|img_progress_blue_2"},
      {[&] { PrefabUtils::UpdateExp(bar, 0, 0, false); }, "0||1|img_progress_blue_2"},
      {[&] { PrefabUtils::UpdateExp(bar, 3, -2, false); }, "3/-2||1|img_progress_blue_2"},
      {[&] { PrefabUtils::UpdateGuoshiExp(bar, 60, 120); }, "60/120||0.5|progress_bar_gs2"},
      {[&] { PrefabUtils::UpdateGuoshiExp(bar, 120, 120); }, "120/120||1|progress_bar_gs2max"},
      {[&] { PrefabUtils::UpdateExp2(bar, 0.456F); }, "46%||0.456|img_progress_green_2"},
      {[&] { PrefabUtils::UpdateExp2(bar, 1.3F); }, "100%||1|img_progress_blue_2"},
      {[&] { PrefabUtils::UpdateExp3(bar, 0.2F); }, "20%||0.2|img_progress_blue_2"},
      {[&] { PrefabUtils::UpdateExp4(bar, 30, 40); }, "20%|30|0.75|img_progress_blue_2"},
  };
  // UpdateExp holds the fill to 1, as for 150 of 100, and a maximum of 0 or less gives a full bar
  // instead of a division. UpdateExp2 rounds its text, 0.456 to 46%, but not its fill. UpdateExp4
  // writes the value and the fill only, so the 20% in the last case is what UpdateExp3 left.
  for (const auto& [update, expected] : cases) {
    update();
    EXPECT_EQ(shown(), expected);
  }

  // An item of a light list always takes the sprite.
  const Weak<SceneObject> cell = AddNode(nullptr, "cell", {0, 0, 100, 100});
  // The bar moves with its widgets into a hidden cell that serves as the list's pattern, which is
  // why the paths below begin with "bar".
  bar->SetParent(cell, Keep::kLocal);
  cell->SetActive(false);
  const Weak<LightList> list = AddWidget<LightList>(root, "list", {0, 0, 200, 200});
  list->AddComponent<GridLayoutGroup>();
  list->item_prefab = cell;
  for (const auto& [need, expected] :
       {std::pair(120, "30/120|0.25|img_progress_green_2"), {30, "30/30|1|img_progress_blue_2"}}) {
    Weak<SceneObject> percent, fill;
    // The list hands the callback an item's root and its entry of the array. The nodes are noted
    // there, because the item is reached through that root.
    list->UpdateItems(Array<int>{need}, Unowned([&](IUIRoot& ui, int shown_need) {
      PrefabUtils::UpdateExp(ui.Find("bar"), 30, shown_need);
      percent = ui.Find("bar/percent")->node();
      fill = ui.Find("bar/slider")->node();
    }));
    Step();
    ASSERT_TRUE(percent && fill);
    EXPECT_EQ(Format("{0}|{1}|{2}", mygui_ext::GetText(percent), fill->GetComponent<ClipSlider>()->GetValue(),
                     mygui_ext::GetSpriteName(fill->GetComponent<Image>())),
              expected);
  }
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
  // Gives "-" for a node hidden by itself or through a parent, the fill for one with a slider, and
  // the text for the rest.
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
  // A preview holds level and fill before, level and fill after, the top level and the amount
  // added. From level 10 to 12 the added bar is full, although the new fill is 0.25. With
  // something added, 0.999 is cut to 99% and not rounded up; with nothing added, 0.456 is rounded
  // to 46% on the plain bar. At level 60 of 60 the text is MAX either way.
  for (const auto& [preview, expected] : cases) {
    PrefabUtils::updateLevelupExp(root, 3, preview);
    EXPECT_EQ(
        Join(Array{shown("lv_info/value_up"), shown("max"), shown("exp_bar/percent"), shown("exp_add_bar/slider")},
             "|"),
        expected);
  }
}

TEST_F(CommonHelpers, ASkillBoxShowsTheMainSkillASubSkillWithItsNumeralOrACampSkillByItsIconAlone) {
  for (const char* box : {"skill_box", "skill_box2", "leader_skill"}) {
    const Weak<SceneObject> node = AddNode(root, box, {});
    AddWidget<RawImage>(node, "icon");
    AddWidget<Text>(AddNode(node, "level", {}), "Text");
    AddWidget<Text>(node, "sublevel");
  }
  // Skill 2001 gets two rows at level 4: index 2 is an ordinary sub-skill, index 3 a camp skill.
  for (const int index : {2, 3}) {
    DB::SkillUpgradeList.push_back(Make<entity::SkillUpgrade>([&](auto& row) {
      row.skill_id = 2001;
      row.index = index;
      row.level = 4;
      row.is_zhenying_skill = index == 3;
    }));
  }
  const auto skill = Make<entity::SkillDetail>([](auto& row) {
    row.id = 2001;
    row.pic_id = "17";
  });
  // One part for each box, as numeral, blank and level, or "-" if it is switched off. So " 4|-|-"
  // is the main box at level 4 without a numeral.
  const auto shown = [&] {
    Array<std::string> parts;
    for (const char* box : {"skill_box", "skill_box2", "leader_skill"}) {
      const Weak<SceneObject> node = root->Find(box);
      parts.push_back(node->IsActiveSelf() ? Format("{0} {1}", mygui_ext::GetText(node->Find("sublevel")),
                                                    mygui_ext::GetText(node->Find("level/Text")))
                                           : "-");
    }
    return Join(parts, "|");
  };
  // The pictures are looked for in the background, and there are none here.
  const ExpectedErrors no_pictures;
  PrefabUtils::UpdateMainSkillbox(root, skill, 4);
  EXPECT_EQ(shown(), " 4|-|-");
  // Each update shows its own box and switches the other two off. The numeral is one less than the
  // index: 2 gives i, and 5 further down gives iV.
  PrefabUtils::UpdateNewSkillbox(root, skill, 2, 4);
  EXPECT_EQ(shown(), "-|i 4|-");
  // A camp skill shows its icon and nothing more.
  PrefabUtils::UpdateNewSkillbox(root, skill, 3, 4);
  EXPECT_EQ(shown(), "-|-| ");
  // With no row for its level, it counts as a sub-skill like any other.
  mygui_ext::SetText(root->Find("skill_box2/sublevel"), "");
  PrefabUtils::UpdateNewSkillbox(root, skill, 5, 4);
  EXPECT_EQ(shown(), "-|iV 4|-");
  EXPECT_TRUE(no_pictures.Has("SkillUpgrade"));

  // A hero's main skill at its first level; one sent without its levels shows level 0.
  DB::SkillDetailMap.Set(2001, skill);
  DB::HeroBaseMap.Set(11001, Make<entity::HeroBase>([](auto& row) { row.high_skill_id = 2001; }));
  const auto hero = New<HeroInfo>();
  hero->ch_info = New<ChHerodata>();
  hero->ch_info->hero_id = 11001;
  // This overload goes from hero_id 11001 to its HeroBase row, from high_skill_id there to skill
  // 2001, and takes the first of the hero's skill_levels: 6 below, not 2.
  PrefabUtils::UpdateMainSkillbox(root, hero);
  EXPECT_EQ(shown(), " 0|-|-");
  hero->ch_info->skill_levels = Array<int32_t>{6, 2};
  PrefabUtils::UpdateMainSkillbox(root, hero);
  EXPECT_EQ(shown(), " 6|-|-");
}

}  // namespace
}  // namespace dravik

// What each guide points at is in its window's tree as the layouts build it, and the windows that the guides'
// control watches by name are trees of the content.

#include "core/module/plugin_mm.h"
#include "data/db/tables/campaign/tollgate.h"
#include "data/entity/tollgate.h"
#include "features/guide/guide_base.h"
#include "features/guide/guide_conditions.h"
#include "features/guide/guide_group.h"
#include "features/guide/guide_steps.h"
#include "features/guide/register_click_info.h"
#include "features/task/task_guide_control.h"
#include "sandbox/packer/content_tree.h"
#include "tests/play/play.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/framework/tree/ui_helper.h"
#include "ui/framework/ui_bundle.h"
#include "ui/framework/ui_res_loader.h"
#include "ui/framework/ui_res_pool.h"
#include "ui/widgets/compound/view_stack.h"
#include "ui/widgets/core/ui_state.h"
#include "ui/widgets/list/list.h"
#include "util/scene/objcleaner.h"

namespace dravik {
namespace {

using namespace task_guide;
using namespace task_guide::GuideManager;

/// The tree of each window that a guide points into, by the class that the guide names.
const std::map<std::string, std::string, std::less<>> kTreeOf = {
    {"AlchemyMainPanel", "alchemy_main_panel"},
    {"ArenaMainPanel", "arena_enter_panel"},
    {"ArenaVsPanel", "arena_vs_panel"},
    {"BabelPanel", "douman_panel"},
    {"CityBuildingHeadPanel", "building_head_panel"},
    {"CityBuildingListPanel", "building_list_panel"},
    {"CityBuildingUpgradePanel", "building_upgrade_panel"},
    {"CityEmptyHeadPanel", "unopen_headinfo_panel"},
    {"CommonRewardPanel", "common_reward_panel"},
    {"DaxueMainPanel", "daxue_panel"},
    {"EventEnterPanel", "event_enter"},
    {"EventPanel", "lottery_panel"},
    {"FailTipsPanel", "fight_fail2_panel"},
    {"GangListPanel", "gang_select_panel"},
    {"GangMainPanel", "gang_info_panel"},
    {"HeroInfoPanel", "hero_card_info"},
    {"HeroPanel", "hero_panel"},
    {"HeroSelectPanel", "hero_select_panel"},
    {"HeroSkillUpPanel", "hero_skill_up"},
    {"HeroSummonListPanel", "hero_summon_list_panel"},
    {"HeroSummonPanel", "hero_summon_panel"},
    {"HeroTupoResPanel", "hero_card_tupo_effect"},
    {"IslandExporeHelpPanel", "gang_expedition_zhuzhan_panel"},
    {"IslandExporeTaskPanel", "gang_expedition_panel"},
    {"LantuMainPanel", "lantu_panel"},
    {"MainUIPanel", "mainui_panel"},
    {"RiskwayPanel", "adventure_panel"},
    {"TaskTipPanel", "tollgate_stage_info_tips"},
    {"TollgateEnterPanel", "tollgate_enter_panel"},
    {"TollgateMapPanel", "tollgate_map_panel_v1"},
    {"WorldBossMainPanel", "boss_panel"},
    {"ZhenrongPanel", "zhenrong"},
    {"ZhenrongSelectEquipPanel", "zhenrong_equip_select"},
    {"ZhenrongSelectJuanzhouPanel", "zhenrong_juanzhou_select"},
};

/// Where each target method's path leads in its window, "#" being an item that the window builds at run time: a
/// list's row, a building's overlay, a hero's card.
const std::pair<DataFunc, std::string_view> kTargetShapes[] = {
    {&GetSummonItem, "activity_scroll/activity_list/#"},
    {&GetXueYuanJuanzhouNode, "content/building_list/#"},
    {&GetDaxueJuanzhouNode, "content/building_list/#"},
    {&GetXueYuanNodeFree, "#/head/node/btn_free"},
    {&GetXueYuanNodeEnter, "#/attrib/buttons/btn_func"},
    {&GetCollegeNode, "#/attrib/buttons/btn_func"},
    {&GetDaxueNodeEnter, "#/attrib/buttons/btn_func"},
    {&GetAlchemyNode, "#/attrib/buttons/btn_func"},
    {&GetPortNode, "#/head/lock"},
    {&GetHarborNode, "#/head/lock"},
    {&GetHeroTupoItem, "content/herobox/herocontent/herolist/#"},
    {&GetHeroSkillItem, "content/herobox/herocontent/herolist/#"},
    {&GetCollegeHeroItem, "content/herobox/herocontent/herolist/#"},
    {&GetFailTipHeroItem, "content/herobox/herocontent/herolist/#"},
    {&GetTupoBtnItem, "herocontent/herolist/#/attribox/btn_group/btn_switch_tupo"},
    {&GetTupoSecondBtnItem, "herocontent/herolist/#/attri_up/tupo_info/btn_box/btn_tupo"},
    {&GetHeroUpItem, "herocontent/herolist/#/attri_up/up_info/btn_up"},
    // The current card by its name, which lies in the card list.
    {&GetCollegeHeroExit, "herocontent/herolist/#/kuang/btn_exit"},
    {&GetScrollNode, "scroll/list/#"},
    {&GetEquipNode, "content/bg_team_info/equiplist/equipment1"},
    // The line-up's row in the list that the step's own path names.
    {&GetZhenrongHeroPath, "#"},
    {&GetChangeHeroItem, "content/select_heros/herobox/herocontent/herolist/#"},
};

/// The pointers that cannot find their control as declared, and why.
const std::map<int32_t, std::string_view> kUnreachable = {};

/// The nodes that the conditions read besides the targets.
const std::pair<std::string_view, std::string_view> kConditionNodes[] = {
    {"ZhenrongPanel", "content/bg_team_info/equiplist/equipment5/flag"},
    {"GangMainPanel", "tags"},
    {"CityBuildingHeadPanel", "#"},
};

/// A segment that names what the window builds at run time by an id: an island slot by its chapter, a stage's icon,
/// an alchemy product's row, a building's overlay by its position and kind.
bool AllDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}
bool IsRunTimeName(std::string_view segment) {
  for (const std::string_view prefix : {"chapter", "pass", "item_"}) {
    if (segment.starts_with(prefix) && AllDigits(segment.substr(prefix.size()))) return true;
  }
  constexpr std::string_view kOverlay = "node_pos";
  const size_t kind = segment.find("_base");
  return segment.starts_with(kOverlay) && kind != std::string_view::npos &&
         AllDigits(segment.substr(kOverlay.size(), kind - kOverlay.size())) && AllDigits(segment.substr(kind + 5));
}

/// A window's tree as its file builds it, with its views' sub-trees built into them and one row built into each of
/// its lists, since a path may lead through them.
class WindowTree {
 public:
  explicit WindowTree(std::string_view tree)
      : _bundle(
            UIResPool::instance->res_loader->GetUIBundle(UIHelper::GetUIFname(tree), _user.get(), LoadingSpeed::UI)) {
    sandbox::ClientDriver::WaitUntil(Format("the tree {0}", tree), [&] { return _bundle->IsDone(); });
    _root = _bundle->Build({}, nullptr);
    if (_root) Expand(_root);
  }
  ~WindowTree() {
    UIBundle3::Free(_root);
    objcleaner::Release(_bundle, _user.get());
  }
  WindowTree(const WindowTree&) = delete;
  WindowTree& operator=(const WindowTree&) = delete;

  /// Breadth-first at each "/" step, hidden nodes included, as the guides look; "#" is the node's first child.
  Weak<SceneObject> Find(std::string_view path) const {
    Weak<SceneObject> node = _root;
    for (const std::string_view segment : Split(path, '/')) {
      if (!node) return nullptr;
      if (segment == "#" || IsRunTimeName(segment)) {
        node = node->ChildCount() > 0 ? node->Child(0) : nullptr;
      } else {
        node = mygui_ext::FindChild(node, segment, false, false);
      }
    }
    return node;
  }
  explicit operator bool() const { return static_cast<bool>(_root); }

 private:
  void Expand(const Weak<SceneObject>& node) const {
    if (const Weak<ViewStack> stack = node->GetComponent<ViewStack>()) {
      for (int i = 0; i + 1 < stack->sub_name_arr.size(); i += 2) {
        const Weak<SceneObject> view = node->Find(stack->sub_name_arr[i]);
        if (view && view->ChildCount() == 0) _bundle->Build(stack->sub_name_arr[i + 1], view->GetComponent<UIState>());
      }
    }
    if (const Weak<List> list = node->GetComponent<List>(); list && !list->item_proto_id.empty()) {
      if (node->ChildCount() == 0) _bundle->Build(list->item_proto_id, node->GetComponent<UIState>());
    }
    for (int i = 0; i < node->ChildCount(); ++i) Expand(node->Child(i));
  }

  const Ref<Object> _user = New<Object>();
  Ref<UIBundle3> _bundle;
  Weak<SceneObject> _root;
};

class GuideTargets : public PlayTest {
 public:
  void SetUp() override { EnterGame(); }

  /// The window's tree, built once for all its guides.
  const WindowTree& TreeOf(std::string_view panel_class) {
    const auto tree = kTreeOf.find(panel_class);
    if (tree == kTreeOf.end()) throw UsageError(Format("{0}: name its tree in kTreeOf", panel_class));
    auto& built = _trees[tree->second];
    if (!built) built = std::make_unique<WindowTree>(tree->second);
    return *built;
  }

  /// The path that a step's registration leads to, with its target method's part.
  static std::string PathOf(const RegisterClickInfo& info) {
    if (info.showtype == GuideShowType::SHOWTYPE_F) return info.comp_id + "/#";
    if (!info.getdatafunc) return info.comp_id;
    for (const auto& [method, shape] : kTargetShapes) {
      if (info.getdatafunc == Callback<Value()>(method)) {
        return info.comp_id.empty() ? std::string(shape) : info.comp_id + "/" + std::string(shape);
      }
    }
    ADD_FAILURE() << info.comp_id << ": its target method has no row in kTargetShapes";
    return info.comp_id;
  }

 private:
  std::map<std::string, std::unique_ptr<WindowTree>, std::less<>> _trees;
};

TEST_F(GuideTargets, EveryDeclaredControlIsInItsWindowsTree) {
  int checked = 0;
  for (const Ref<GuideBase>& guide : GuideBase::all_list()) {
    for (const Ref<GuideBase>& step : static_cast<GuideGroup&>(*guide).GetSubGuideBases()) {
      const auto* arrow = dynamic_cast<ArrowClickGuide*>(step.object());
      if (!arrow) continue;
      const WindowTree& tree = TreeOf(arrow->panel_id);
      ASSERT_TRUE(tree) << arrow->panel_id;
      for (const Ref<RegisterClickInfo>& info : arrow->register_list()) {
        const std::string path = PathOf(*info);
        ++checked;
        if (kUnreachable.contains(ToInt(guide->id))) continue;
        EXPECT_TRUE(tree.Find(path)) << "guide " << ToInt(guide->id) << ": " << arrow->panel_id << " has no " << path;
      }
    }
  }
  EXPECT_EQ(checked, 95) << "every pointer step of the ninety guides";
  for (const auto& [panel, path] : kConditionNodes) EXPECT_TRUE(TreeOf(panel).Find(path)) << panel << ": " << path;
}

// The islands named alone, 10102 and 10103 of guides 141 and 143, which never hold, are not in the sample content.
TEST_F(GuideTargets, TheMapsPathsNameAStageOfTheirOwnIsland) {
  int stages = 0;
  for (const Ref<GuideBase>& guide : GuideBase::all_list()) {
    for (const Ref<GuideBase>& step : static_cast<GuideGroup&>(*guide).GetSubGuideBases()) {
      const auto* arrow = dynamic_cast<ArrowClickGuide*>(step.object());
      if (!arrow || arrow->panel_id != "TollgateMapPanel") continue;
      for (const Ref<RegisterClickInfo>& info : arrow->register_list()) {
        int32_t chapter = 0;
        for (const std::string& segment : Split(info->comp_id, '/')) {
          if (segment.starts_with("chapter") && AllDigits(segment.substr(7))) {
            chapter = std::stoi(segment.substr(7));
          } else if (segment.starts_with("pass") && AllDigits(segment.substr(4))) {
            const Ref<entity::TollgateBase> stage = DB::TollgateBaseMap.Find(std::stoi(segment.substr(4)));
            ASSERT_TRUE(stage) << "guide " << ToInt(guide->id) << ": " << segment;
            EXPECT_EQ(stage->chapter_id, chapter) << "guide " << ToInt(guide->id) << ": " << segment;
            ++stages;
          }
        }
      }
    }
  }
  EXPECT_EQ(stages, 6) << "guides 12 to 16 and 30";
}

TEST_F(GuideTargets, TheWindowsThatTheGuidesWatchAreTreesOfTheContent) {
  const Files::Path trees = sandbox::PackedContent::ServerFolder() / "share_assetbundles/android/ui";
  // Names that no window of the game takes: a guide that waits for them waits for nothing.
  const std::set<std::string, std::less<>> inert = {"college_train", "college_panel"};
  const TaskGuideControl& control = *PluginMM::task_guide;
  const ArrowClickGuide step;
  for (const Array<std::string>* names : {&control.relatedPanels, &control.hidePanels, &step.ignorelist}) {
    for (const std::string& name : *names) {
      EXPECT_EQ(std::filesystem::exists(trees / UIHelper::GetUIFname(name)), !inert.contains(name)) << name;
    }
  }
  for (const auto& [panel, tree] : kTreeOf) {
    EXPECT_TRUE(std::filesystem::exists(trees / UIHelper::GetUIFname(tree))) << panel << ": " << tree;
  }
}

}  // namespace
}  // namespace dravik

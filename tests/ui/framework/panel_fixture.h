/*
 * Sets up the UI manager over tree files written for the test, and records which hooks the probe
 * panels and views are called with. A probe's hook goes through Note, which logs it and then runs
 * the action that a test has set under the same name. Open shows a panel, waits until it is
 * visible and throws away the hooks of the opening, so that a test starts with an empty log. The
 * tap helpers turn a node into a point on the screen and go through the input like a real click.
 */
#pragma once

#include "platform/bundle/bundle_writer.h"
#include "resource/loading/game_res_pool.h"
#include "tests/support/resources.h"
#include "tests/support/widget_stage.h"
#include "ui/framework/panel/my_panel2.h"
#include "ui/framework/tree/ui_tree_writer.h"
#include "ui/widgets/controls/button.h"
#include "util/gui/gui_scale.h"

namespace dravik {

/// What the probes' hooks have been called with.
inline Array<std::string> g_hooks;

/// Notes its hooks as "Name.hook", and can be told to do something inside them.
template <class Base>
class Probe : public Base {
 public:
  using Base::Base;

  // The prefix in the log; a test with several probes gives them different ones to tell them
  // apart.
  std::string label = "p";
  OrderedMap<std::string, Action<>> on;

 protected:
  // Logs first and acts second, so hooks set off by the action come later in the log than the one
  // that caused them. A hook with no action set gets an empty one, whose call does nothing.
  void Note(const std::string& hook) {
    g_hooks.push_back(label + "." + hook);
    on.Get(hook)();
  }
  void OnInit() override { Note("init"); }
  void OnShow() override { Note("show"); }
  void OnHide() override { Note("hide"); }
  void OnTerm() override { Note("term"); }
  void OnClick(const std::string& id) override { Note(id); }
};

class ProbeView : public Probe<UILogic> {
 public:
  explicit ProbeView(std::string name) { label = std::move(name); }
  using UILogic::_destroy_when_hide;
};

class ProbePanel : public Probe<MyPanel2> {
 public:
  explicit ProbePanel(PanelSettings settings) : Probe(std::move(settings)) {}
  /// The settings that the tests vary most.
  explicit ProbePanel(std::string tree, int depth = PanelDepth::Normal, ShowMode mode = ShowMode::Normal,
                      BackgroundMode background = BackgroundMode::None, ShowEffect effect = ShowEffect::None)
      : ProbePanel(
            {.tree = std::move(tree), .depth = depth, .mode = mode, .background = background, .effect = effect}) {}

 private:
  void OnDrop(const Weak<SceneObject>& from, const Weak<SceneObject>& to) override {
    // The note also serves as a key, so an action can be set for one certain drop, such as
    // "btn_ok>btn_close".
    Note(from->name + ">" + to->name);
  }
};

/// The panel system over real files, with one canvas unit a pixel. The tree "dialog" is 400 x 600 in the middle of
/// the screen; it has buttons, a filled "bar" and an empty, inactive "page" with a sub-tree.
class PanelFixture : public ResourceTest {
 public:
  using Node = Weak<SceneObject>;

  explicit PanelFixture(HostOptions::Display display = HostOptions::Display::kNone) : ResourceTest(display) {
    // The log is a global and outlives a test, so the leftovers of the one before are dropped.
    g_hooks.clear();
    GUIScale::SetOriSize(540, 960);
    UIManager::Init(GameResPool::instance);
    AddAtlas("common2", {});
    AddAtlas("common", {"flag_red_dot", "flag_red_dot2", "flag_full"});
    AddDialog("dialog");
  }
  // Closes what a test left open, except panels told not to hide when the scene is left; a test
  // has to hide those itself.
  ~PanelFixture() override { MyPanel2::HideByLeaveScene(); }

  static Bytes DialogBytes(const std::function<void(const Node& root)>& extend = nullptr) {
    using namespace widget_stage;
    const Node root = AddNode(nullptr, "dialog", {});
    mygui_ext::AlignCenter(root);
    root->rectTransform()->SetSize({400, 600});
    const Weak<Button> ok = AddWidget<Button>(root, "btn_ok", {0, 0, 100, 100});
    ok->image()->set_sprite(Named(New<Sprite>(ImageTexture::White()), "common/flag_full"));
    AddWidget<Button>(root, "btn_close", {300, 500, 100, 100});
    AddWidget<Button>(AddNode(root, "bar", {0, 500, 200, 100}), "btn_gold");
    // This inactive node is only the holder inside the dialog. The "page" made next is a tree of
    // its own in the same file.
    AddNode(root, "page", {100, 100, 100, 100})->SetActive(false);
    const Node page = AddNode(nullptr, "page", {0, 0, 100, 100});
    AddWidget<Button>(page, "btn_page");
    if (extend) extend(root);
    Bytes file = WriteUITree({{"dialog", root}, {"page", page}});
    // The nodes were needed only for writing, and must not stay in the scene beside the ones built
    // from the file.
    root->DestroyNow();
    page->DestroyNow();
    return file;
  }
  static void AddDialog(const std::string& name, const std::function<void(const Node& root)>& extend = nullptr) {
    AddFile("ui/ui_" + name + ".da0", DialogBytes(extend));
  }

  static Ref<ProbePanel> Open(Ref<ProbePanel> panel) {
    panel->Show();
    // Shown is not yet visible: the tree is built in a later frame, so up to two seconds are
    // allowed for it.
    EXPECT_TRUE(RunUntil([&] { return panel->Visible(); }, 2));
    Step();
    TakeHooks();
    return panel;
  }
  template <class... Args>
  static Ref<ProbePanel> Open(const char* tree, Args... args) {
    return Open(New<ProbePanel>(tree, args...));
  }

  static Vector2 CenterOf(const Node& node) { return UIManager::GetPosInScreen(node->rectTransform()).center(); }
  /// Waits out the buttons' cool-down too.
  static void TapAt(Vector2 point) {
    Click(point);
    RunFor(Selectable::default_click_cd + kStep);
  }
  static void Tap(const Node& node) { TapAt(CenterOf(node)); }
  // Reads and empties the log in one go.
  static std::string TakeHooks() { return Join(std::exchange(g_hooks, {}), " "); }
};

}  // namespace dravik

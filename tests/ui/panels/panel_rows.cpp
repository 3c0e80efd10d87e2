#include "tests/ui/panels/panel_rows.h"

#include <algorithm>
#include <optional>

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/unlock/open_func_messages.h"
#include "data/defs/open_func_defs.h"
#include "data/entity/character.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "features/role/recovery_messages.h"
#include "net/dispatch/opcode_map.h"
#include "net/opcodes/character.h"
#include "net/opcodes/social/chat.h"
#include "platform/animation/clip_player.h"
#include "platform/canvas/canvas.h"
#include "platform/host/screen.h"
#include "platform/render/camera.h"
#include "platform/scene/rect_transform.h"
#include "resource/files/cache_manager.h"
#include "resource/screens/loading_screen_control.h"
#include "resource/update/version_loader_control.h"
#include "tests/support/pixels.h"
#include "tests/support/screen_rects.h"
#include "ui/framework/anim/ui_anim.h"
#include "ui/framework/panel/ui_manager.h"
#include "ui/text/text.h"
#include "ui/text/text_wrapper.h"
#include "ui/widgets/graphic/graphic.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

constexpr double kSettlingSeconds = 0.6;

void ExpectNoRawKeys(const SceneObject& root) {
  for (const Weak<Text> label : root.GetComponentsInChildren<Text>()) {
    EXPECT_THAT(label->text(), testing::Not(testing::ContainsRegex(R"(^\$[a-z_]|\{[A-Za-z_][A-Za-z_0-9]*\})")))
        << label->OwningObject().Path();
  }
}

void ExpectBound(UILogic& logic) {
  const Weak<UILogic> parent = logic.GetParentLogic();
  EXPECT_TRUE(logic.IsBound() || !parent || !parent->sceneObject()) << logic.TypeName() << " has no node";
}

/// A window that shades the whole screen takes every press on it: one that went through the shade would reach the
/// windows under it, which the player sees only dimly, as a tap on the festival's list opened the role window of the
/// home beneath. A shade is a picture as large as the screen and at least half opaque, its own or its background's; a
/// window that takes no input at all, such as a fade, has none.
void ExpectItsShadeTakesPresses(const IPanel& panel) {
  if (!panel.mouseEnabled()) return;
  const Weak<SceneObject> canvas = panel.info()->go;
  const auto shades = [](const Graphic& graphic) {
    return graphic.IsActiveAndEnabled() && !dynamic_cast<const Text*>(&graphic) && graphic.color().a >= 0.5F &&
           LiesWithin(WholeScreen(), ScreenRect(graphic.OwningObject()));
  };
  const auto graphics = canvas->GetComponentsInChildren<Graphic>();
  const auto shade = std::ranges::find_if(graphics, [&](const Weak<Graphic>& each) { return shades(*each); });
  if (shade == graphics.end()) return;
  const Rect screen = WholeScreen();
  for (const Vector2& share : {Vector2(0.02F, 0.98F), Vector2(0.98F, 0.98F), Vector2(0.02F, 0.02F),
                               Vector2(0.98F, 0.02F), Vector2(0.5F, 0.5F)}) {
    const Vector2 point = screen.min() + screen.size() * share;
    const Weak<SceneObject> hit = UIManager::HitTest(point);
    EXPECT_TRUE(hit && hit->IsChildOf(canvas))
        << "a press at " << point.x << ", " << point.y << " goes through the shade " << (*shade)->OwningObject().Path()
        << " to " << (hit ? hit->Path() : std::string("nothing"));
  }
}

void Close(const Ref<IPanel>& panel) {
  if (const Ref<MyPanel2> full = As<MyPanel2>(panel)) full->Hide();
  else Cast<SimplePanel>(panel)->Hide();
  FrameTest::Step(2);
  EXPECT_FALSE(panel->info()) << "it is still on the stack";
}

}  // namespace

Panels::Panels() : Panels(DisplayForPictures()) {}
Panels::Panels(HostOptions::Display display) : PlayTest(display) {}

void Panels::SetUp() {
  if (const char* size = std::getenv("DRAVIK_PICTURE_SIZE")) {
    const auto sides = Split(size, 'x');
    Screen::SetResolution(Parse<int>(sides[0]), Parse<int>(sides[1]));
  }
  // A login that gets no answer leaves the modules and tables ready, and the screen to the panel alone.
  sandbox.game.On(C2S::C2B_CHARACTER_GET_CHARACTER_LIST_BY_PLAYER_ID, [](auto&...) {});
  // Nor the voice server's address, which the chat asks for at each opening: answers that come before the login ends
  // are dropped, and the ring of recent packets that keeps them would grow with each opening.
  sandbox.game.On(C2S::C2B_GET_VOICE_CHAT_SERVER_INFO, [](auto&...) {});
  WaitForPhase("get_chlist");
  BaseMM::loading_screen->Hide();
}

void Panels::WaitUntilShown(const Ref<IPanel>& panel) {
  WaitUntil(panel.object()->TypeName(), [&] { return Cast<UIEventHandler>(panel)->Visible(); }, 5);
  RunFor(kSettlingSeconds);
}

void Panels::WaitForTheEntrance(const Ref<IPanel>& panel) {
  WaitUntilShown(panel);
  const Weak<SceneObject> root = panel->info()->go;
  WaitUntil("the entrance's end", [&] {
    for (const Weak<UIAnim> anim : root->GetComponentsInChildren<UIAnim>()) {
      if (anim->timing != UIAnimTiming::Show) continue;
      if (anim->IsUnderWay()) return false;
      const Weak<ClipPlayer> clips = anim->GetComponent<ClipPlayer>();
      if (anim->play_clip && clips && clips->IsPlaying(anim->play_clip->name)) return false;
    }
    return true;
  }, 5);
}

Rect Panels::ScreenRectOf(const Weak<SceneObject>& node) {
  const std::array<Vector3, 4> corners = node->rectTransform()->WorldCorners();
  const Weak<Camera> camera = node->GetComponentInParent<Canvas>()->EventCamera();
  const Vector2 a = WorldToScreenPoint(camera, corners[0]);
  const Vector2 b = WorldToScreenPoint(camera, corners[2]);
  return Rect::FromMinMax(glm::min(a, b), glm::max(a, b));
}

float Panels::GapBelowOnATallScreen(Opener open, std::string_view list) {
  Screen::SetResolution(540, 1170);
  const Ref<IPanel> panel = open();
  WaitUntilShown(panel);
  return ScreenRectOf(FindNode(list)).yMin() / static_cast<float>(Screen::Height());
}

void Panels::ExpectItFillsTheScreenToItsFoot(Opener open, std::string_view list, std::string_view foot) {
  std::optional<std::pair<float, float>> on_the_first;
  for (const auto& [width, height] : kScreenShapes) {
    SCOPED_TRACE(Format("{0}x{1}", width, height));
    Screen::SetResolution(width, height);
    const Ref<MyPanel2> panel = Cast<MyPanel2>(open());
    WaitUntilShown(panel);
    const Rect buttons = ScreenRectOf(panel->FindChild(foot));
    const float above_foot = buttons.yMin();
    const float under_list = ScreenRectOf(panel->FindChild(list)).yMin() - buttons.yMax();
    if (!on_the_first) on_the_first = {above_foot, under_list};
    EXPECT_NEAR(above_foot, on_the_first->first, 2) << "the buttons above the screen's foot";
    EXPECT_NEAR(under_list, on_the_first->second, 2) << "the room between the list and the buttons";
    EXPECT_LT(above_foot, 0.05F * static_cast<float>(height));
    panel->Hide();
    RunFor(0.5);
  }
}

void Panels::Check(Opener open, std::string_view name) {
  LiveObjects::StartCounting();
  // The first showing fills pools and caches; a leak grows with each of the others.
  std::array<std::map<std::string, int>, 3> alive;
  for (auto& counts : alive) {
    {
      const Ref<IPanel> panel = open();
      WaitUntilShown(panel);
      if (panel->info()) ExpectNoRawKeys(*panel->info()->go);
      if (panel->info() && &counts == &alive.front()) ExpectItsShadeTakesPresses(*panel);
      if (const Ref<UILogic> logic = As<UILogic>(panel)) logic->ForeachLogic(ExpectBound);
      if (WantsPictures() && &counts == &alive.front()) Screenshot(name);
      Close(panel);
    }
    if (HasFailure()) return;
    Step();
    counts = LiveObjects::CountByClass();
  }
  for (const auto& [type, count] : alive[2]) {
    // The network keeps the last packets that came, up to a few: a window that asks the server grows that ring.
    if (type == "dravik::Net::NetPack") continue;
    EXPECT_FALSE(alive[0][type] < alive[1][type] && alive[1][type] < count) << type << " piles up";
  }
}

void Panels::ExpectTheEnergysCountdownReads(Opener open, std::string_view name,
                                            std::initializer_list<std::string_view> clear_of) {
  const auto next_point = New<PackRecovery::Recovery>();
  next_point->sort_id = 1;
  CharacterModel& role = *PluginMM::character->model;
  role.Recoverylist = Array<Ref<PackRecovery::Recovery>>{next_point};
  for (const auto& [width, height] : kScreenShapes) {
    const std::string shape = Format("{0}x{1}", width, height);
    SCOPED_TRACE(shape);
    Screen::SetResolution(width, height);
    next_point->tm = TimeUtils::GetGameTimeSec() + 59 * 60 + 59;
    const Ref<MyPanel2> panel = Cast<MyPanel2>(open());
    if (!role.Character) role.Character = New<entity::Character>();
    role.Character->vit = 51;
    role.Character->max_vit = 60;
    role.EventCharacterUpdate.Invoke();
    WaitUntilShown(panel);
    if (WantsPictures()) Screenshot(Format("{0}_Energy_{1}", name, shape));
    const Weak<SceneObject> entry = panel->FindChild("money_bar/energy_item");
    Text& times = *mygui_ext::FindChild<Text>(entry, "times/Text");
    ASSERT_THAT(times.text(), testing::StartsWith("59 minutes 5"));
    EXPECT_EQ(times.LineLayout().AlignedLines().size(), 1);
    // A font as large as the value's in the same entry, drawn at its size: the value's slash stands taller than any
    // letter of the line.
    Text& value = *mygui_ext::FindChild<Text>(entry, "Text");
    EXPECT_GE(times.fontSize(), value.fontSize());
    EXPECT_GE(DrawnRect(times).height, 0.75F * DrawnRect(value).height);
    // Its plate holds the line, and keeps clear of the rest.
    const Rect drawn = ScreenRect(*mygui_ext::FindChild(entry, "times"));
    EXPECT_TRUE(LiesWithin(DrawnRect(times), drawn));
    EXPECT_TRUE(LiesWithin(drawn, WholeScreen()));
    for (const Ref<SceneObject>& other : entry->Parent()->Children()) {
      if (other != entry && other->IsActiveSelf()) EXPECT_FALSE(drawn.Overlaps(ScreenRect(*other))) << other->name;
    }
    for (const std::string_view node : clear_of)
      EXPECT_FALSE(drawn.Overlaps(ScreenRect(*panel->FindChild(node)))) << node;
    panel->Hide();
    Step(2);
  }
}

void Panels::WaitForModels(std::initializer_list<int32_t> res_ids) {
  const auto all_there = [&] {
    return std::ranges::all_of(res_ids, [](int32_t id) { return CacheManager::IsCached(Format("role/{0}.ab", id)); });
  };
  if (all_there()) return;
  BaseMM::versionloader->CheckLostResourceOnBG();
  WaitUntil("the background download", all_there, 60);
}

void OpenEveryFeature() {
  const auto push = New<PackOpenFunc::M2C_OPENFUNC_BASE_INFO>();
  for (int32_t id = 1; id <= OpenFuncDefs::ID_HEADDRAWINGPIN; ++id) {
    push->arr_open_func.Ensure().push_back(Make<PackOpenFunc::OpenFuncInfo>([&](auto& feature) {
      feature.open_func_id = id;
      feature.condition = 0;
    }));
  }
  OpcodeMap::DispatchProbuf(ToInt(PackOpenFunc::M2C_OPENFUNC_BASE_INFO::kOpcode), push);
}

}  // namespace dravik

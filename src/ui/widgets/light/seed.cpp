/*
 * Keeps hidden copies of templates and lends them to builds, which fill them and read their
 * geometry. GetSeed reuses a free copy or clones the template, and Init then wraps each node in an
 * element that remembers its id, its components and whether it was active. For a build,
 * SetInitStatus_before has to run ahead of the filler and SetInitStatus_after behind it;
 * ReleaseSeed frees the copy for the next one. As copies are reused, what a filler sets beyond the
 * shown flags can carry over to the next build.
 */
#include "ui/widgets/light/seed.h"

#include "platform/font/font.h"
#include "ui/framework/helpers/font_utils.h"
#include "ui/layout/layout_group.h"
#include "ui/widgets/controls/button.h"
#include "ui/widgets/controls/toggle.h"
#include "ui/widgets/light/light_builder.h"
#include "ui/widgets/light/light_graphic.h"
#include "util/scene/scene_object_root.h"

namespace dravik {

void SeedElement::Init(SeedElement* parent, Array<Weak<SeedElement>>& all) {
  all.push_back(this);
  SceneObject& object = OwningObject();
  _id = object.name;
  _parent = parent;
  _init_active = object.IsActiveSelf();
  _state = object.GetOrAddComponent<UIState>();
  _state->CheckInit();
  _graphic = _state->graphic;
  _text = As<Text>(_graphic);
  _button = object.GetComponent<Button>();
  // Reads the parent's state, which is set because a parent binds itself before it reaches its
  // children. The answer is fixed here: enabling or disabling the group later doesn't change it.
  _is_layout_root = !parent || !parent->_state->group || !parent->_state->group->enabled();
  if (_graphic) _graphic->CollectVertexModifies(_vms);

  for (const Ref<SceneObject> child : object.Children()) {
    _children.push_back(child->AddComponent<SeedElement>());
    _children.back()->Init(this, all);
  }
  ReloadResources();
}

void SeedElement::ReloadResources() {
  if (const Weak<Image> image = As<Image>(_graphic); image && !image->sprite_id.empty()) {
    const Weak<ISpriteLoader>& sprites = LightGraphic::LoadSpritehandler;
    // Without a sprite loader the sprite becomes null, whereas a text without a font loader keeps
    // its font. The handlers should thus be set before the first seed is made.
    image->set_sprite(sprites ? sprites->LoadSprite(image->sprite_id) : nullptr);
  }
  if (!_text) return;
  _text->keep_render = true;
  const Weak<IFontLoader>& fonts = LightGraphic::LoadFontHandler;
  if (fonts) _text->set_font(fonts->LoadFont(_text->font() ? _text->font()->name : ""));
}

bool SeedElement::IsShown() const { return _state->IsEnabled(); }
void SeedElement::SetShown(bool shown) { _state->SetEnabledFlag(shown); }

void SeedElement::SetEnableAndUps(bool shown) {
  SetShown(shown);
  // Hiding stops at this element, since its parents may have other content to show.
  if (shown && _parent) _parent->SetEnableAndUps(true);
}

SeedElement* SeedElement::FindElement(std::string_view id) {
  if (id.empty()) return this;
  const size_t slash = id.find('/');
  // "bag/slot/icon" finds "bag" first and then looks for "slot/icon" from there. An id that begins
  // with a slash is not split but searched for as a whole.
  if (slash == 0 || slash == std::string_view::npos) return FindInChildren(id);
  SeedElement* first = FindInChildren(id.substr(0, slash));
  return first ? first->FindElement(id.substr(slash + 1)) : nullptr;
}

SeedElement* SeedElement::FindInChildren(std::string_view id) {
  SeedElement* found = nullptr;
  ForeachElement([&](SeedElement& element) {
    // Elements already queued are still visited after a match, so the test of found keeps the
    // first one. The walk begins at this element, whose own id can match too.
    if (!found && element._id == id) found = &element;
    return !found;
  });
  return found;
}

void SeedElement::ForeachElement(const std::function<bool(SeedElement&)>& visit) {
  Array<Weak<SeedElement>> queue{this};
  for (const Weak<SeedElement> element : queue) {
    // Children go to the end of the queue, so a level is finished before the next begins: with
    // children a and b, and c below a, the order is a, b, c.
    if (visit(*element)) queue.Append(element->_children);
  }
}

void SeedElement::RebuildLayout() {
  // An element in an enabled group is left to that group.
  if (_is_layout_root) _state->RebuildSelfLayout(true);
}

void SeedElement::FillVBO(VertexHelper& vh) const {
  vh.BeginGraphic();
  vh.SetOffset(builder_offset);
  _graphic->FillVBO(vh);
  // Modifiers work on vertices that are already there, so they follow the graphic. The list is
  // from Init, but whether each is enabled is asked at every fill.
  for (const Ref<IVertexModifier>& modifier : _vms.span()) {
    if (modifier->IsModifierEnabled()) modifier->ModifyVertices(vh);
  }
}

Weak<SceneObject> SeedElement::sceneObject() const { return LightBuilder::CurrentObject(); }

Weak<IUIRoot> SeedElement::Find(std::string_view id) {
  SeedElement* element = FindElement(id);
  if (element) element->SetEnableAndUps(true);
  return element;
}

void SeedElement::SetActives(std::string_view id, int count, bool active) {
  // FindElement and not Find, which would show the element and its parents even when they are to
  // be hidden.
  SeedElement* first = FindElement(id);
  if (!first) return;
  if (count < 2 || !first->_parent) return first->SetEnableAndUps(active);
  const Array<Weak<SeedElement>>& siblings = first->_parent->_children;
  const int start = siblings.IndexOf(first);
  // The run is cut off at the last sibling: from index 3 of 5, a count of 4 changes indices 3 and
  // 4.
  for (int i = start; i < siblings.size() && i - start < count; ++i) siblings[i]->SetEnableAndUps(active);
}

void SeedElement::HideChildren() {
  // Deeper elements keep their own flags, so a child shown again needs no setup below it.
  for (const Weak<SeedElement> child : _children) child->SetShown(false);
}

void SeedElement::ForeachGraphic(const std::function<void(Graphic&)>& visit) {
  ForeachElement([&](SeedElement& element) {
    if (element._graphic) visit(*element._graphic);
    return true;
  });
}

void SeedRoot::Init() {
  // The elements must all exist before the loop, which looks up the element of each toggle's mark.
  SeedElement::Init(nullptr, _ele_list);
  for (const Weak<SeedElement> element : _ele_list) {
    const Weak<Toggle> toggle = element->GetComponent<Toggle>();
    if (!toggle) continue;
    for (const Weak<Graphic>& mark : {toggle->graphic, toggle->graphic2, toggle->graphic3}) {
      if (mark) _toggle_targets.push_back(mark->GetComponent<SeedElement>());
    }
  }
}

void SeedRoot::SetInitStatus_before() {
  for (const Weak<SeedElement>& element : _ele_list.span()) element->RestoreInitialState();
}

void SeedRoot::SetInitStatus_after(bool selected, std::string_view press_id) {
  // Running after the filler, this overrides what it did to the marks. Hidden parents of a mark
  // stay hidden.
  for (const Weak<SeedElement>& mark : _toggle_targets.span()) mark->SetShown(selected);
  for (const Weak<SeedElement>& element : _ele_list.span()) {
    // Each button is set, not just the pressed one, to undo the look left by the previous build.
    if (element->button()) element->button()->SetState(element->id() == press_id);
  }
}

void SeedRoot::InvalidateTexts() {
  for (const Weak<SeedElement>& element : _ele_list.span()) {
    if (element->text()) element->text()->InvalidateTextGenerator();
  }
}

namespace SeedCache {
namespace {

Weak<SceneObject> g_holder;
Array<Weak<SeedRoot>> g_seeds;
bool g_watches_fonts = false;

void OnFontChange() {
  for (const Weak<SeedRoot> seed : g_seeds) {
    if (seed) seed->InvalidateTexts();
  }
}

Weak<SeedRoot> MakeSeed(const SceneObject& original) {
  // Registered once for the whole run; the handler goes through whatever seeds exist at the time.
  if (!std::exchange(g_watches_fonts, true)) FontUtils::FontChangeEvent().Add(&OnFontChange);
  // The holder goes with its scene and takes the seeds along, so the list of them starts afresh.
  if (!g_holder) {
    g_holder = SceneObjectRoot::FindRoot(ROOT_NAME, true, true, false);
    g_seeds.clear();
  }
  const Weak<SceneObject> copy = original.Clone(g_holder);
  // Must precede Init, which takes the name as the id that GetSeed compares.
  copy->name = original.name;
  Weak<SeedRoot> seed = copy->AddComponent<SeedRoot>();
  seed->Init();
  g_seeds.push_back(seed);
  return seed;
}

}  // namespace

Weak<SeedRoot> GetSeed(const Weak<SceneObject>& original) {
  if (!original) return nullptr;
  Weak<SeedRoot> seed = g_seeds.Find(
      [&](const Weak<SeedRoot>& known) { return known && !known->is_used && known->id() == original->name; });
  if (!seed) seed = MakeSeed(*original);
  seed->is_used = true;
  return seed;
}

void ReleaseSeed(const Weak<SeedRoot>& seed) {
  if (seed) seed->is_used = false;
}

// Destroys lent seeds as well. The next GetSeed makes a new holder and clones the template as it
// then is.
void DiscardCache() {
  if (g_holder) g_holder->DestroyNow();
  g_seeds.clear();
}

}  // namespace SeedCache
}  // namespace dravik

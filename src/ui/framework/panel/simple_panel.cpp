/*
 * Shows a light panel in one go: the canvas joins the stack, the tree is built under it, and only
 * then is the tree switched on and connected to the events. Hiding gives up the canvas, while the
 * listener is kept so that the next showing can detach it first. The second class takes its tree
 * from a bundle that stays open across panels until it is unloaded.
 */
#include "ui/framework/panel/simple_panel.h"

#include "core/log/log.h"
#include "platform/bundle/bundle.h"
#include "platform/bundle/template.h"
#include "platform/font/font.h"
#include "platform/render/textures/texture.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/framework/panel/ui_chain.h"
#include "ui/framework/tree/ui_helper.h"
#include "ui/widgets/core/ui_state.h"
#include "ui/widgets/events/ui_event_listener.h"

namespace dravik {
namespace {

Ref<Bundle> g_loading_bundle;

}  // namespace

SimplePanel::SimplePanel(std::string res_id, int depth, ShowMode show_mode)
    : _res_id(std::move(res_id)), _depth(depth), _show_mode(show_mode) {}

void SimplePanel::Show() {
  // Hide drops the canvas record, which may hold the last reference to this panel.
  const Ref<SimplePanel> pin = this;
  Hide();
  // The old tree must take its leave now: at the end of the frame, its hooks would end the new showing.
  if (const Weak<UIEventListener> old = std::exchange(_listener, nullptr)) old->SetHandler(nullptr);

  _is_show = true;
  _info = UIChain::CreatePanelInfo(TypeName(), this);
  UIChain::ShowPanel(_info);
  _go = BuildRoot();
  if (!_go) return;

  _go->name = "ui_" + Files::Path(_res_id).stem().string();
  // The tree arrives inactive, so its states and fonts are set before it is switched on.
  UIHelper::InitState(_go, true);
  UIChain::SetFonts(_go, Font::Default());
  _go->SetActive(true);
  if (_mouse_enabled) UIChain::InitMouseEnabled(_go, _show_mode);
  _listener = _go->AddComponent<UIEventListener>();
  _listener->SetHandler(this);
}

Weak<SceneObject> SimplePanel::BuildRoot() { return UIHelper::BuildLocal(_res_id, _info->state); }

void SimplePanel::Hide() {
  if (!std::exchange(_is_show, false)) return;
  _go = nullptr;
  UIChain::HidePanel(std::exchange(_info, nullptr));
}

void SimplePanel::SetText(std::string_view path, std::string_view text, bool change_active, int parent_level) {
  Weak<SceneObject> node = FindChild(path);
  // With `change_active`, an empty text leaves the old one on the label, since the object is about
  // to be hidden. For "box/title" with `parent_level` 1, it hides "box".
  if (!change_active || !text.empty()) mygui_ext::SetText(node, text);
  if (!change_active || !node) return;
  for (int level = 0; level < parent_level; ++level) node = node->Parent();
  node->SetActive(!text.empty());
}

void SimplePanel::OnHandleEvent(UIBehaviour& sender, std::string_view type, const Ref<UIEventData>& data) {
  // Recorded before the handlers run, so that they can look up the sender and data of the current
  // event.
  _cur_sender = &sender;
  _cur_event_data = data;
  if (!Visible()) return;
  if (type == UIEvent::Click) OnClick(std::string(sender.name()));
  else if (type == UIEvent::Change) OnChange(std::string(sender.name()));
}

Weak<SceneObject> SimplePanel2::BuildRoot() {
  if (!g_loading_bundle) g_loading_bundle = Bundle::OpenInPackage("loadingasset");
  if (!g_loading_bundle) {
    Log::LogError("Failed to load AssetBundle!");
    return nullptr;
  }
  // Without a slash, rfind gives npos and adding 1 wraps to 0, so nothing is erased;
  // "ui/login/main" becomes "main".
  _res_id.erase(0, _res_id.rfind('/') + 1);
  const Ref<Template> original = g_loading_bundle->Load<Template>(_res_id);
  if (!original) throw KeyError(Format("{0}.Show, cant find res_id:{1}", TypeName(), _res_id));
  // Switching off the template itself makes the copy start inactive.
  original->root()->SetActive(false);
  return original->Instantiate(_info->go);
}

Ref<Texture> SimplePanel2::LoadTexture(std::string_view name) {
  return g_loading_bundle ? g_loading_bundle->Load<Texture>(name) : nullptr;
}

void SimplePanel2::UnloadAssetBundle() {
  if (const Ref<Bundle> bundle = std::exchange(g_loading_bundle, nullptr)) bundle->Unload(false);
}

}  // namespace dravik

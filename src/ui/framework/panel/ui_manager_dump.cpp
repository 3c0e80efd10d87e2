/*
 * Writes the panel stack as text, in two depths. `Dump` gives the hide state of each panel, while
 * `DumpTree` also walks the nodes of the drawn ones through the recursive `DumpNode`. Both go
 * through the list from the bottom panel to the top and leave it unchanged.
 */
#include "platform/canvas/canvas_group.h"
#include "platform/host/screen.h"
#include "ui/framework/panel/ui_manager.h"
#include "ui/text/text.h"

namespace dravik::UIManager {
namespace {

// The four numbers are x, y, width and height, not two corners.
std::string RectText(const Rect& rect) { return ToText(Vector4(rect.x, rect.y, rect.width, rect.height)); }

// A node's line comes before those of its children, which are indented by two more spaces. The
// in-screen rectangle is measured from the lower left corner of the panel's own canvas, so the
// canvas itself shows 0, 0 and its size.
void DumpNode(std::string& text, const Weak<RectTransform>& rect, const PanelInfo& info, const std::string& prefix) {
  text += Format("{0}{1}, pos:{2}", prefix, rect->name(), rect->AnchoredPosition3D());
  text += Format(", anchor:{0} {1}", rect->AnchorMin(), rect->AnchorMax());
  text += Format(", offset:{0} {1}", rect->OffsetMin(), rect->OffsetMax());
  text += Format(", pivot:{0}, rect:{1}, size:{2}", rect->Pivot(), RectText(rect->LocalRect()), rect->SizeDelta());
  text += Format(", in-screen:{0}", RectText(GetPosInScreen(rect, info.rt)));
  if (const Weak<Text> label = rect->GetComponent<Text>()) text += Format(", text:{0}", label->text());
  if (const Weak<Canvas> canvas = rect->GetComponent<Canvas>())
    text += Format(", canvas(enabled:{0})", canvas->enabled());
  if (const Weak<CanvasGroup> group = rect->GetComponent<CanvasGroup>())
    text += Format(", cg(alpha:{0})", group->alpha);
  text += "\n";
  for (const Ref<SceneObject> child : rect->OwningObject().Children()) {
    // Skipping a child skips all that is below it. The walk never goes beneath an inactive child,
    // so the child's own flag is enough here.
    if (child->IsActiveSelf() && child->rectTransform()) DumpNode(text, child->rectTransform(), info, prefix + "  ");
  }
}

}  // namespace

std::string Dump() {
  std::string text = Format("UIManager.Dump, hide_scene:{0}, hide_ui:{1}\n", HideScene(), HideUI());
  text += Format("  panel_list, count:{0}\n", PanelList().size());
  for (const Ref<PanelInfo> info : PanelList()) {
    const Ref<IPanel>& panel = info->panel;
    // This is the name that `FindPanel` and `HidePanel` compare, so it can be passed to them as
    // printed.
    text += Format("      name:{0}, hide_flag:{1}, hide_alpha:{2}\n", panel.object()->TypeName(), panel->hideFlag(),
                   panel->hideAlpha());
  }
  return text;
}

std::string DumpTree() {
  std::string text = Format("UIManager.Dump, count:{0}, screen-size:{1}x{2}, hide_scene:{3}\n", PanelList().size(),
                            Screen::Width(), Screen::Height(), HideScene());
  for (const Ref<PanelInfo> info : PanelList()) {
    const Ref<IPanel>& panel = info->panel;
    text += Format("  go:{0}, panel:{1}, hideFlags:{2}, hideAlpha:{3}, selfAlpha:{4}", info->go, panel,
                   panel->hideFlag(), panel->hideAlpha(), panel->selfAlpha());
    // A panel that is not drawn still gets its line, with a mark, but its nodes are left out.
    text += info->IsDrawn() ? "\n" : ", disabled!\n";
    if (info->IsDrawn()) DumpNode(text, info->rt, *info, "    ");
  }
  return text;
}

}  // namespace dravik::UIManager

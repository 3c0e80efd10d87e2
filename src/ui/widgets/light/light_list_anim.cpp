/*
 * Animates the items of a list from their initial alpha, scale and position to the final ones.
 * PlayAnim hides or shrinks the items as configured and records a flight for each; Step then runs
 * once at once and again at every late update. Advance starts a flight when the stagger says its
 * index is due, and a finished flight is dropped.
 */
#include "ui/widgets/light/light_list_anim.h"

#include "platform/canvas/canvas_renderer.h"
#include "ui/framework/tree/ui_registry.h"
#include "ui/layout/linear_layout_group.h"
#include "ui/widgets/core/record_io.h"
#include "ui/widgets/light/light_list.h"

namespace dravik {
namespace {

/// An alpha or a scale that starts this near to 1 is left alone.
constexpr float kNearlyOne = 0.99F;

}  // namespace

REGISTER_UI_COMPONENT(63, LightListAnim);

bool LightListAnim::Fades() const { return InitAlpha < kNearlyOne; }
bool LightListAnim::Grows() const { return InitScale < kNearlyOne; }

void LightListAnim::PlayAnim() {
  StopAinm();
  for (const Weak<LightItem> item : GetComponent<LightList>()->ItemList()) {
    if (Fades()) item->canvasRenderer().set_alpha(0);
    // Scale zero keeps a waiting item out of sight. It jumps to InitScale when its flight starts.
    if (Grows()) item->transform()->SetLocalScale({});
    if (InitPos != EndPos) item->state()->set_keepSide(KeepSide::FreePos);
    _flights.push_back({item, _flights.size()});
  }
  // Axis 0 is x, for a vertical layout; otherwise the slide runs along y.
  _slide_axis = GetComponent<VerticalLayoutGroup>() ? 0 : 1;
  _stagger.Begin(GetComponent<GridLayoutGroup>(), DelayTime);
  Step();
}

void LightListAnim::Step() {
  // Backwards, so that removing a flight doesn't shift those still to be visited.
  for (int i = _flights.size() - 1; i >= 0; --i) {
    if (Advance(_flights[i])) _flights.RemoveAt(i);
  }
}

bool LightListAnim::Advance(Flight& flight) const {
  // The item may have gone back to the pool meanwhile.
  if (!flight.item || flight.item->OwningObject().ParentObject() != &OwningObject()) return true;
  if (!flight.start && _stagger.IsDue(flight.index)) flight.start = HostClock::Time();
  if (!flight.start) return false;

  const float elapsed = HostClock::Time() - *flight.start;
  // The test for elapsed time avoids 0 / 0 when Duration is 0; such a flight ends at the first
  // later time. With Duration 0.2 and InitScale 0.8, 0.1 seconds give a rate of 0.5 and a scale of
  // 0.9.
  const float rate = elapsed > 0 ? Clamp01(elapsed / std::max(Duration, 0.0F)) : 0;
  RectTransform& rect = *flight.item->rectTransform();
  if (Grows()) rect.SetLocalScale({Vector2(Lerp(InitScale, 1, rate)), 1});
  if (Fades()) flight.item->canvasRenderer().set_alpha(Lerp(InitAlpha, 1, rate));
  if (InitPos != EndPos) {
    // Only the slide axis is overwritten; the other coordinate stays as it was.
    Vector2 position = rect.AnchoredPosition();
    position[_slide_axis] = Lerp(static_cast<float>(InitPos), static_cast<float>(EndPos), rate);
    rect.SetAnchoredPosition(position);
  }
  return rate >= 1;
}

void LightListAnim::Save(IResourceSaverEx& saver, BinaryWriter& writer) const {
  UIBehaviour::Save(saver, writer);
  WriteFields(writer, DelayTime, Duration, InitAlpha, InitScale, InitPos, EndPos);
}

// Reads the six values in the order in which Save writes them.
void LightListAnim::Load(IResourceLoaderEx& loader, BinaryReader& reader) {
  UIBehaviour::Load(loader, reader);
  ReadFields(reader, DelayTime, Duration, InitAlpha, InitScale, InitPos, EndPos);
}

}  // namespace dravik

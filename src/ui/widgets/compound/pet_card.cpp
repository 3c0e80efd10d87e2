#include "ui/widgets/compound/pet_card.h"

#include "core/log/log.h"
#include "platform/canvas/canvas_renderer.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/widgets/core/ui_state.h"
#include "ui/widgets/scroll/scroll_rect.h"
#include "util/convert/convert_utils.h"

namespace dravik {
namespace {

constexpr int kConfigNumbers = 6;

template <class T>
Weak<T> FindOrAddChild(const Weak<SceneObject>& parent, std::string_view name) {
  Weak<SceneObject> child = parent->Find(name);
  if (!child) child = SceneObject::CreateRect(name, parent);
  child->GetOrAddComponent<UIState>();
  return child->GetOrAddComponent<T>();
}

}  // namespace

REGISTER_COMPONENT(PetCardContent);
REGISTER_COMPONENT(PetCardRender);
REGISTER_COMPONENT(PetCardSwitcher);

void PetCardRender::OnCreate() {
  FadeRawImage::OnCreate();
  _content = FindOrAddChild<PetCardContent>(sceneObject(), "content")->rectTransform();
  _scroll = GetOrAddComponent<ScrollRect>();
  _scroll->content = _content;
}

void PetCardRender::OnEnable() {
  FadeRawImage::OnEnable();
  _scroll->onValueChanged.Add(this, &PetCardRender::OnScrolled);
  _cur_alpha = canvasRenderer().alpha();
  set_raycastType(playAnim ? RaycastType::Default : RaycastType::Never);
  UpdateUI(false);
}

void PetCardRender::OnDisable() {
  if (_scroll) _scroll->onValueChanged.Remove(this, &PetCardRender::OnScrolled);
  FadeRawImage::OnDisable();
}

void PetCardRender::set_texture(Ref<Texture> texture) {
  FadeRawImage::set_texture(std::move(texture));
  if (IsActive()) UpdateUI(false);
}

void PetCardRender::UpdateUI(bool is_scroll) {
  if (!is_scroll) {
    LoadConfig(*this, playAnim);
    _scroll->SetContentDirty();
  }
  Bounds view;
  Bounds picture;
  _scroll->GetBounds(view, picture, true);
  if (picture.size.x <= 0 || picture.size.y <= 0) return;
  const Vector2 size = picture.size;
  set_uvRect(Rect::FromMinMax(Vector2(view.min() - picture.min()) / size, Vector2(view.max() - picture.min()) / size));
}

void PetCardRender::LoadConfig(PetCardRender& card, bool set_start_pos) {
  if (!As<ImageTexture>(card.texture())) return;
  const std::string* entry =
      config ? config->Find(Format("{0}.{1}", GetPetId(card.texture()), ToInt(card.type))) : nullptr;
  if (!entry) return SetDefault(card);
  Array<std::string> numbers = Split(*entry, ',');
  numbers.resize(kConfigNumbers);
  const auto pair_at = [&](int i) {
    return Vector2(ConvertUtils::ToFloat(numbers[i]), ConvertUtils::ToFloat(numbers[i + 1]));
  };
  SetCardInfo(card, pair_at(0), pair_at(2), set_start_pos ? pair_at(4) : Vector2(0));
}

void PetCardRender::SetDefault(PetCardRender& card) {
  if (As<ImageTexture>(card.texture())) SetCardInfo(card, card.texture()->size(), Vector2(0.5F), {});
}

void PetCardRender::SetCardInfo(PetCardRender& card, Vector2 size, Vector2 pivot, Vector2 start) {
  RectTransform& content = *card._content;
  content.SetAnchorMin(Vector2(0.5F));
  content.SetAnchorMax(Vector2(0.5F));
  content.SetPivot(pivot);
  content.SetSizeDelta(size);
  content.SetAnchoredPosition(start);
}

int PetCardRender::GetPetId(const Ref<Texture>& texture) {
  if (!texture) return 0;
  const std::string lower = ToLower(texture->name);
  const size_t digit = lower.find_first_of("0123456789");
  const int id = digit == std::string::npos ? 0 : TryParse<int32_t>(lower.substr(digit)).value_or(0);
  if (id == 0) Log::LogError("GetPetId, error name:{0}", lower);
  return id;
}

void PetCardRender::SetTargetAlpha(float alpha, float speed) {
  _target_alpha = alpha;
  _speed = speed;
}

void PetCardRender::OnLateUpdate() {
  if (_cur_alpha == _target_alpha) return;
  const float step = HostClock::DeltaTime() * _speed;
  _cur_alpha = Clamp(_target_alpha, _cur_alpha - step, _cur_alpha + step);
  canvasRenderer().set_alpha(_cur_alpha);
  if (_cur_alpha != 0 || _target_alpha != 0) return;
  SetDynTexture(nullptr);
  set_texture(nullptr);
}

void PetCardSwitcher::OnCreate() {
  UIBehaviour::OnCreate();
  _back = MakeCard("card 0");
  _front = MakeCard("card 1");
  if (_front->transform()->SiblingIndex() < _back->transform()->SiblingIndex()) std::swap(_front, _back);
}

Weak<PetCardRender> PetCardSwitcher::MakeCard(std::string_view card_name) {
  Weak<PetCardRender> card = FindOrAddChild<PetCardRender>(sceneObject(), card_name);
  mygui_ext::AlignFullSize(card);
  card->sceneObject()->SetActive(true);
  return card;
}

void PetCardSwitcher::OnEnable() {
  UIBehaviour::OnEnable();
  UpdateAlphas();
}

void PetCardSwitcher::SetTexture(Ref<Texture> texture) {
  SwapCards();
  _front->set_texture(std::move(texture));
}

void PetCardSwitcher::SetDynTexture(Ref<IDynTexture> texture) {
  if (!_front) return;
  if (texture && _front->DynTexture() && texture->res_id() == _front->DynTexture()->res_id()) return;
  SwapCards();
  _front->SetDynTexture(std::move(texture));
}

void PetCardSwitcher::SwapCards() {
  std::swap(_front, _back);
  _back->transform()->SetAsFirstSibling();
  UpdateAlphas();
}

void PetCardSwitcher::UpdateAlphas() {
  _front->SetTargetAlpha(1, speed);
  _back->SetTargetAlpha(0, speed);
}

}  // namespace dravik

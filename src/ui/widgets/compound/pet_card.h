#pragma once

#include "ui/widgets/image/raw_image.h"

namespace dravik {

class ScrollRect;

NAMED_ENUM(PetCardType, Type1 = 1, Type2, Type3, Type4, Type5);

/// Marks the child of a pet card that its scroll view moves.
class PetCardContent : public UIBehaviour {};

/// A large picture that can be panned with the scroll view on the same object. The picture spans that view's
/// content, and the card draws the part behind the viewport.
class PetCardRender : public FadeRawImage {
 public:
  RECORD(PetCardRender, FadeRawImage);
  MEMBER(PetCardType, type, PetCardType::Type1);
  /// The card takes input, and begins at its configured start.
  MEMBER(bool, playAnim, true);

  /// By "picture id.card type": width, height, pivot and start position, as six numbers with commas between.
  static inline SharedMap<std::string, std::string> config;

  void set_texture(Ref<Texture> texture) override;
  /// `speed` is alpha a second. A card that has faded out drops its texture.
  void SetTargetAlpha(float alpha, float speed);
  void UpdateUI(bool is_scroll);

  /// The number that the texture's name ends in, or 0.
  static int GetPetId(const Ref<Texture>& texture);
  static void LoadConfig(PetCardRender& card, bool set_start_pos);
  static void SetDefault(PetCardRender& card);
  static void SetCardInfo(PetCardRender& card, Vector2 size, Vector2 pivot, Vector2 start);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnLateUpdate() override;
  void OnScrolled() { UpdateUI(true); }

  Weak<RectTransform> _content;
  Weak<ScrollRect> _scroll;
  float _cur_alpha = 0;
  float _target_alpha = 0;
  float _speed = 0;
};

/// Cross-fades between two pet cards when the picture changes.
class PetCardSwitcher : public UIBehaviour {
 public:
  RECORD(PetCardSwitcher, UIBehaviour);
  /// Alpha a second.
  MEMBER(float, speed, 1);

  Ref<Texture> texutre() const { return _front ? _front->texture() : nullptr; }
  void SetTexture(Ref<Texture> texture);
  /// Nothing changes for the resource that the front card has already.
  void SetDynTexture(Ref<IDynTexture> texture);

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  Weak<PetCardRender> MakeCard(std::string_view card_name);
  void SwapCards();
  void UpdateAlphas();

  Weak<PetCardRender> _front;
  Weak<PetCardRender> _back;
};

}  // namespace dravik

#pragma once

#include "ui/text/input/input_rules.h"
#include "ui/text/text.h"
#include "ui/widgets/controls/selectable.h"

namespace dravik {

struct KeyEvent;

/// Edits one string in place and shows it through a `Text`. Every change raises `onValueChange` and "Change".
/// Positions and the limit count UTF-16 units, and never fall within a pair.
class InputField : public Selectable,
                   public ITextOwner,
                   public IPointerClickHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public ISubmitHandler,
                   public IUpdateSelectedHandler {
 public:
  /// Gets the text, the position and the typed character, and returns the one to insert, or 0 for none.
  using OnValidateInput = Callback<char16_t(const std::string&, int, char16_t)>;

  RECORD(InputField, Selectable);
  MEMBER(Weak<Text>, textComponent);
  /// Enabled while the string is empty.
  MEMBER(Weak<Graphic>, placeholder);
  MEMBER(ContentType, contentType_);
  MEMBER(TextInputType, inputType_);
  MEMBER(KeyboardType, keyboardType_);
  MEMBER(LineType, lineType_);
  /// 0 for none.
  MEMBER(int32_t, characterLimit);
  // These are in templates, but not in UI-tree files.
  MEMBER(CharacterValidation, characterValidation_);
  MEMBER(Color, selectionColor, Color32(168, 206, 255, 192).ToColor());
  /// Changes a second; with 0 the caret stays.
  MEMBER(float, caretBlinkRate, 1.7F);

  const std::string& text() const override { return _text; }
  void set_text(std::string_view text) override;

  ContentType contentType() const { return contentType_; }
  void set_contentType(ContentType type);
  // Changing one of these against the content type's rules makes that `Custom`.
  LineType lineType() const { return lineType_; }
  void set_lineType(LineType type);
  TextInputType inputType() const { return inputType_; }
  void set_inputType(TextInputType type);
  KeyboardType keyboardType() const { return keyboardType_; }
  void set_keyboardType(KeyboardType type);
  CharacterValidation characterValidation() const { return characterValidation_; }
  void set_characterValidation(CharacterValidation validation);
  bool multiLine() const { return lineType_ != LineType::SingleLine; }

  /// Takes the focus and selects the whole string.
  void ActivateInputField();
  /// Raises `onEndEdit`; a cancelled edit gets its first string back before that.
  void DeactivateInputField();
  bool isFocused() const { return _is_focused; }
  bool wasCanceled() const { return _was_canceled; }

  // The two ends of the selection. They read as if the input method's pending text were in the string.
  int caretPosition() const { return _caret + CompositionLength(); }
  void set_caretPosition(int position) { _caret = ValidPosition(position); }
  int caretSelectPos() const { return _selection_end + CompositionLength(); }
  void set_caretSelectPos(int position) { _selection_end = ValidPosition(position); }
  bool hasSelection() const { return _caret != _selection_end; }
  void SelectAll();
  void MoveTextStart(bool shift) { MoveTo(0, shift); }
  void MoveTextEnd(bool shift) { MoveTo(Length(), shift); }
  /// Types it in place of the selection, without its control characters.
  void Append(std::string_view text);
  /// The two halves of a pair come one after the other.
  void Append(char16_t unit);

  void OnPointerDown(PointerEventData& event) override;
  void OnPointerClick(PointerEventData& event) override;
  void OnBeginDrag(PointerEventData& event) override;
  void OnDrag(PointerEventData& event) override;
  void OnEndDrag(PointerEventData& event) override;
  void OnSelect(BaseEventData& event) override;
  void OnDeselect(BaseEventData& event) override;
  void OnSubmit(BaseEventData& event) override;
  void OnUpdateSelected(BaseEventData& event) override;

  void Save(IResourceSaverEx& saver, BinaryWriter& writer) const override;
  void Load(IResourceLoaderEx& loader, BinaryReader& reader) override;
  void Clear() override;
  void SaveProperties(const ValueTable& table) const;
  void LoadProperties(const ValueTable& table);

  Multicast<const std::string&> onEndEdit;
  Multicast<const std::string&> onValueChange;
  /// Takes the place of the validation.
  OnValidateInput onValidateInput;
  char16_t asteriskChar = u'*';

 protected:
  void DoStateTransition(SelectionState state, bool instant) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { DestroyCaret(); }

 private:
  enum class EditState { Continue, Finish };

  void OnLateUpdate() override;
  void EnforceContentType();
  bool CanShowText() const { return textComponent && textComponent->font(); }
  void UpdateLabel();
  void SendOnValueChanged();

  // Editing.
  int Length() const { return static_cast<int>(_units.size()); }
  int CompositionLength() const;
  int ValidPosition(int position) const;
  int Neighbour(int position, int direction) const;
  int WordStart(int position, int direction) const;
  void MoveTo(int position, bool shift);
  void MoveSideways(int direction, bool shift, bool by_word);
  void Replace(int from, int to, std::u16string_view units);
  void DeleteSelection();
  void DeleteTowards(int direction);
  void CopySelection() const;
  EditState KeyPressed(const KeyEvent& event);
  void ControlKeyPressed(char letter);
  void TypeKey(char16_t unit);

  // The pointer and the caret.
  bool MayDrag(const PointerEventData& event) const { return TakesInput(event) && textComponent; }
  Optional<Vector2> PointInText(const PointerEventData& event) const;
  int GetCharacterIndexFromPosition(Vector2 point) const;
  void MouseDragOutsideRect();
  void SetCaretVisible();
  bool IsCaretVisible() const;
  void UpdateGeometry();
  CanvasRenderer& CaretRenderer();
  void DestroyCaret();
  Rect CaretRect() const;
  void AddSelection(VertexHelper& vh) const;

  std::string _text;
  /// The same string.
  std::u16string _units;
  std::string _original_text;
  int _caret = 0;
  int _selection_end = 0;
  char16_t _first_half = 0;
  bool _is_focused = false;
  bool _should_activate_next_update = false;
  bool _was_canceled = false;
  bool _has_done_focus_transition = false;

  /// The pointer, while it drags.
  Ref<PointerEventData> _drag;
  float _time_next_drag_step = 0;
  float _blink_start_time = 0;
  Weak<CanvasRenderer> _caret_renderer;
};

}  // namespace dravik

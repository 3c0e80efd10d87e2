/*
 * Writes texts and their colours to the labels of nodes. `WithText` turns a value into a string
 * view, and `Write` finds the owner of the text and returns it, so that callers change a node's
 * visibility only after a text was taken. Texts that change with time are left to a component on
 * the label, which asks its handler again at an interval.
 */
#include "core/time/app_time.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/framework/ui_res_pool.h"
#include "ui/text/text.h"
#include "ui/widgets/core/ui_state.h"

namespace dravik::mygui_ext {
namespace {

/// Keeps the label of its object up to date.
class DynTextBehaviour final : public Component {
 public:
  void Start(GetDynTextHandler handler, Value data, float time_wait) {
    _text = GetComponent<Text>();
    _handler = std::move(handler);
    _writer = nullptr;
    _data = std::move(data);
    _time_wait = time_wait;
    // A label that already had a handler starts anew: with 0 the next update writes at once,
    // whatever was left of the old interval.
    _time_next = 0;
  }
  void Start(WriteDynTextHandler writer, Value data, float time_wait) {
    // The other overload clears `_writer`, so it has to run before the writer is stored. The empty
    // handler that it gets is not called, because `OnUpdate` looks at `_writer` first.
    Start(GetDynTextHandler(), std::move(data), time_wait);
    _writer = std::move(writer);
  }

 private:
  void OnUpdate() override {
    // A hidden label is not asked and its due time stays as it was. If that time passes meanwhile,
    // the label is written in the first update after it is shown again.
    if (!_text || !_text->IsActiveAndEnabled() || AppTime::time < _time_next) return;
    // Counted from this update, not from the time that was due: with a wait of 1, a text due at
    // 6.0 but written at 6.02 is next due at 7.02.
    _time_next = AppTime::time + _time_wait;
    if (_writer) {
      // `_written` still holds the previous text here, so a writer has to replace it, not append
      // to it.
      _writer(_written, _text, _data);
      // The handler may have closed the panel.
      if (_text) _text->set_text(_written);
      return;
    }
    const std::string text = _handler(_text, _data);
    if (_text) _text->set_text(text);
  }

  Weak<Text> _text;
  GetDynTextHandler _handler;
  WriteDynTextHandler _writer;
  std::string _written;
  Value _data;
  float _time_wait = 0;
  float _time_next = 0;
};

bool Exists(const AnyNode& node) {
  if (!node) Log::LogError(node.IsWidget() ? "SetText, bhv is null!" : "SetText, go is null!");
  return static_cast<bool>(node);
}

Weak<ITextOwner> FindTextOwner(const AnyNode& node) {
  Weak<ITextOwner> owner = node.Get<ITextOwner>();
  // The owner on the node itself wins; the child "Text" is asked only when there is none.
  if (!owner && node) owner = AnyNode(node->Find("Text")).Get<ITextOwner>();
  if (!owner) Log::LogError("FindTextOwner, cant fint ITextOwner at go:{0}", node.go());
  return owner;
}

/// The owner that has taken the text, if there is one.
Weak<ITextOwner> Write(const AnyNode& node, std::string_view text) {
  // A null node is logged by `Exists` alone; `FindTextOwner` would log it a second time, so it is
  // not called then.
  Weak<ITextOwner> owner = Exists(node) ? FindTextOwner(node) : nullptr;
  if (owner) owner->set_text(text);
  return owner;
}

/// Hands `use` the value's text: a text given goes as it is, without a copy, so that a countdown rewritten with a
/// text of its own allocates nothing.
template <class Use>
void WithText(const FormatArg& value, Use&& use) {
  // In the other branch the string made by `ToText` lives only until `use` returns, so `use` must
  // not keep the view.
  if (const std::string_view* text = value.GivenText()) use(*text);
  else use(std::string_view(ToText(value)));
}

}  // namespace

std::string GetText(const AnyNode& node) {
  const Weak<ITextOwner> owner = FindTextOwner(node);
  return owner ? owner->text() : "";
}

void SetText(const AnyNode& node, const FormatArg& value) {
  WithText(value, [&](std::string_view text) { Write(node, text); });
}

void SetText(const AnyNode& node, std::string_view id, const FormatArg& value) {
  if (Exists(node)) SetText(FindChild(node, id), value);
}

void SetTextByArgList(const AnyNode& node, std::span<const FormatArg> args) {
  // Placeholders are filled by `Text` only. An owner of another class is left as it was, without a
  // log.
  if (const Weak<Text> label = As<Text>(FindTextOwner(node))) label->SetTextByArgList(args);
}

void SetTextAndActive(const AnyNode& node, const FormatArg& value) {
  WithText(value, [&](std::string_view text) {
    // The node passed in is switched, even if the text went to its child "Text". The test is on
    // the text, so "0" shows the node and only "" hides it.
    if (Write(node, text)) node->SetActive(!text.empty());
  });
}

void SetTextAndActive(const AnyNode& node, std::string_view id, const FormatArg& value) {
  if (Exists(node)) SetTextAndActive(FindChild(node, id), value);
}

void SetTextAndActiveParent(const AnyNode& node, const FormatArg& value) {
  WithText(value, [&](std::string_view text) {
    // The node must have a parent. Its own active flag is not touched, so a label that was hidden
    // itself stays hidden under a shown parent.
    if (Write(node, text)) node->Parent()->SetActive(!text.empty());
  });
}

void SetTextAndStyle(const AnyNode& node, const FormatArg& value, int color_id) {
  WithText(value, [&](std::string_view text) {
    const Weak<ITextOwner> owner = Write(node, text);
    // Colour needs a `Text`; an owner of another class keeps its colour but is still shown or
    // hidden below.
    if (const Weak<Text> label = As<Text>(owner); label && color_id != 0)
      label->set_color(TextStyleUtils::GetColor(color_id));
    if (owner) node->SetActive(!text.empty());
  });
}

void SetTextAndStyle(const AnyNode& node, std::string_view id, const FormatArg& value, int color_id) {
  const Weak<Text> label = FindChild<Text>(node, id);
  if (!label) return;
  WithText(value, [&](std::string_view text) { label->set_text(text); });
  label->set_color(TextStyleUtils::GetColor(color_id));
}

Weak<Text> AddText(const AnyNode& node, std::string_view text, int font_size, int color_id, TextAnchor alignment) {
  node->GetOrAddComponent<UIState>();
  Weak<Text> label = node->AddComponent<Text>();
  label->set_font(UIResPool::instance->GetFont({}));
  label->set_fontSize(font_size);
  label->set_color(TextStyleUtils::GetColor(color_id));
  label->set_alignment(alignment);
  label->set_text(text);
  return label;
}

void SetDynText(const AnyNode& text, GetDynTextHandler handler, Value data, float time_wait) {
  // A label keeps one such component, so a later call, also one through `WriteDynText`, replaces
  // the handler instead of adding a second that writes over the first.
  text->GetOrAddComponent<DynTextBehaviour>()->Start(std::move(handler), std::move(data), time_wait);
}

void WriteDynText(const AnyNode& text, WriteDynTextHandler handler, Value data, float time_wait) {
  text->GetOrAddComponent<DynTextBehaviour>()->Start(std::move(handler), std::move(data), time_wait);
}

void SetChildsTextColor(const AnyNode& node, const Color& color) {
  for (const Ref<SceneObject> child : node->Children()) {
    // The `Text` has to be on the child itself; a label further down keeps its colour.
    if (const Weak<Text> label = child->GetComponent<Text>()) label->set_color(color);
  }
}

void SetChildsStyle(const AnyNode& node, int color_id) { SetChildsTextColor(node, TextStyleUtils::GetColor(color_id)); }

}  // namespace dravik::mygui_ext

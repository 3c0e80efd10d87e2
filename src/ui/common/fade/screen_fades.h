#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class Graphic;

/// A flat colour over the whole screen, which fades between two opacities in scaled seconds. A fade to 0 takes the
/// cover away; any other leaves it. A new fade or a hide ends a running one without its callback.
class ScreenCoverPanel : public MyPanel2 {
 public:
  /// Starts the fade again.
  void UpdateUI();

 protected:
  ScreenCoverPanel(Color color, int depth);

  template <class Panel>
  static Ref<Panel> Fade(Ref<Panel>& panel, int depth, float begin, float end, float duration, Action<> call_back) {
    if (!panel) {
      panel = New<Panel>(depth);
      KeepInSlot(panel);
    }
    panel->Start(begin, end, duration, std::move(call_back));
    return panel;
  }

 private:
  /// Starts the fade, the cover's one drawing: it shows nothing from a model.
  void OnShow() override;
  void Start(float begin, float end, float duration, Action<> call_back);
  Routine _FadeIn();
  void Finish();

  Color _color;
  Node<Graphic> _img{this, "img"};
  float _begin = 0;
  float _end = 0;
  float _duration = 0;
  Action<> _call_back;
};

/// There are two of them: the top one also covers the story and the notices. Being two of a class, at two depths,
/// they are kept here rather than by `ShowOne`.
class BlackScreenPanel : public ScreenCoverPanel {
 public:
  explicit BlackScreenPanel(int depth) : ScreenCoverPanel(Color::Black(), depth) {}

  static Ref<BlackScreenPanel> ShowPanel(float begin, float end, float duration, Action<> call_back = {}) {
    return Fade(_panel, PanelDepth::BlackScreen, begin, end, duration, std::move(call_back));
  }
  static Ref<BlackScreenPanel> ShowTopPanel(float begin, float end, float duration, Action<> call_back = {}) {
    return Fade(_top_panel, PanelDepth::BlackScreen_TOP, begin, end, duration, std::move(call_back));
  }
  static void HidePanel(bool is_top);

 private:
  static inline Ref<BlackScreenPanel> _panel;
  static inline Ref<BlackScreenPanel> _top_panel;
};

/// Two, as the black ones.
class WhiteScreenPanel : public ScreenCoverPanel {
 public:
  explicit WhiteScreenPanel(int depth) : ScreenCoverPanel(Color::White(), depth) {}

  static Ref<WhiteScreenPanel> ShowPanel(float begin, float end, float duration, Action<> call_back = {}) {
    return Fade(_panel, PanelDepth::WhiteScreen, begin, end, duration, std::move(call_back));
  }
  static Ref<WhiteScreenPanel> ShowTopPanel(float begin, float end, float duration, Action<> call_back = {}) {
    return Fade(_top_panel, PanelDepth::WhiteScreen_TOP, begin, end, duration, std::move(call_back));
  }
  static void HideAllPanel();

 private:
  static inline Ref<WhiteScreenPanel> _panel;
  static inline Ref<WhiteScreenPanel> _top_panel;
};

/// A dim flash: from `hidealpha` to `showalpha`, a hold, and back. Times are scaled seconds. One is kept (`ShowOne`).
class FileScenePanel : public MyPanel2 {
 public:
  FileScenePanel();

  /// The callback runs after `callback_waittime`; for 0 when the flash ends or is cut off; for less never.
  static Ref<FileScenePanel> ShowPanel(float showtime, float hidetime, float waittime, float hidealpha, float showalpha,
                                       Action<> call_back, float callback_waittime);
  /// The arguments of `ShowPanel`, for `ShowOne`.
  void OpenWith(float showtime, float hidetime, float waittime, float hidealpha, float showalpha, Action<> call_back,
                float callback_waittime);

 private:
  /// Starts the flash, which shows nothing from a model.
  void OnShow() override;
  Routine _showAndHide();

  float _showtime = 1;
  float _hidetime = 1;
  float _waittime = 1;
  float _hideAlpha = 0.5F;
  float _showAlpha = 1;
  float _callback_waittime = 1;
  Action<> _callback;
  Node<Graphic> _img{this, "img"};
};

}  // namespace dravik

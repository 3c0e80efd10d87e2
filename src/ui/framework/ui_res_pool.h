#pragma once

#include "platform/scene/component.h"

namespace dravik {

class DownloadItem2;
class Font;

// TODO(ui/framework): keep the UI's sprites, fonts, texts and templates by name.
class UIResPool : public Component {
 public:
  static inline Weak<UIResPool> instance;

  void ParseLang(const Ref<DownloadItem2>& item) {}
  void SetDefaultFont(const Ref<Font>& font) {}
};

}  // namespace dravik

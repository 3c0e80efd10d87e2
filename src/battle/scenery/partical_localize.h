#pragma once

#include "platform/scene/component.h"

namespace dravik {

/// On an effect whose children are named after languages: shows the one of the game's language, else the English one.
class ParticalLocalize : public Component {
 public:
  RECORD(ParticalLocalize, Component);
  MEMBER(std::string, lang, "en");

  static inline std::string Lang = "en";

 private:
  void OnEnable() override;
};

}  // namespace dravik

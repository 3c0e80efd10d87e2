#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class Text;

/// Prints the frame rate, the heap and the fight engine's memory while the console's statistics switch is on.
class StatPanel : public MyPanel2 {
 public:
  StatPanel();

  /// The line for these figures.
  static std::string StatText(int fps, int64_t heap_bytes, int64_t allocated_bytes, int64_t reserved_bytes,
                              std::string_view lua_part);

 private:
  void OnUpdate() override;

  Node<Text> _text{this, "stat"};
  /// The fight engine's figure, refreshed every thirtieth frame.
  std::string _lua_memory;
};

}  // namespace dravik

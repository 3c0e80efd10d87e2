#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class AnyNode;
class List;
class ToggleGroup;
namespace entity {
struct HeadDrawingPin;
}

/// The owned heads, by their order; choosing one asks the server for it.
class RoleChangeHeadLogic : public UILogic {
 public:
  RoleChangeHeadLogic();

 private:
  void OnShow() override;
  void OnRefresh() override;
  void OnPreChange(const std::string& id) override;
  void OnClick(const std::string& id) override;
};

/// No frame, the owned frames, then every other frame of the table, grey. Only an owned one is asked for.
class RoleChangeHeadFrameLogic : public UILogic {
 public:
  RoleChangeHeadFrameLogic();

 private:
  void OnInit() override;
  void OnRefresh() override { updateview(); }
  void OnPreChange(const std::string& id) override;
  void OnClick(const std::string& id) override;
  /// Asks for a frame the player owns, or shows how another is won.
  void Choose(const AnyNode& item);
  void updateview();

  Weak<List> _itemlist;
};

/// The owned pins, then every other pin of the table, grey. There is no item without a pin.
class RoleChangeHeadPinLogic : public UILogic {
 public:
  RoleChangeHeadPinLogic();

 private:
  void OnInit() override;
  void OnRefresh() override { updateview(); }
  void OnPreChange(const std::string& id) override;
  void OnClick(const std::string& id) override;
  void Choose(const Ref<entity::HeadDrawingPin>& row);
  void updateview();

  Weak<List> _itemlist;
};

/// Changes the head, the frame and the pin. A tap only asks the server; the marks follow its answers.
class RoleChangeHeadPanel : public MyPanel2 {
 public:
  static constexpr std::string_view HEAD = "menu_head";
  static constexpr std::string_view HEADFRAME = "menu_headframe";
  static constexpr std::string_view HEADPIN = "menu_pin";
  static inline std::string selectID{HEAD};

  RoleChangeHeadPanel();

  /// The frame and the pin that the role wears now, or 0.
  static int32_t CurrentFrame();
  static int32_t CurrentPin();

 private:
  void OnInitComp(const std::string& id) override;

  Ref<RoleChangeHeadLogic> m_head;
  Ref<RoleChangeHeadFrameLogic> m_headframe;
  Ref<RoleChangeHeadPinLogic> m_headpin;
  Node<ToggleGroup> _tabs{this, "menulist"};
};

}  // namespace dravik

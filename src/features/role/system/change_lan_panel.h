#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class List;
struct LangInfo;
namespace WorldConfig {
struct AreaInfo;
}

/// Chooses the language that the next start shows; the running client keeps its texts.
class ChangeLanPanel : public MyPanel2 {
 public:
  ChangeLanPanel();

  /// The highlighted language; null when the client's own is not in the table.
  Ref<LangInfo> m_curlang;

 private:
  void OnInit() override;
  void OnRefresh() override;
  void OnPreChange(const std::string& id) override;
  void Confirm();
  void UpdateItem(Weak<SceneObject> go, Ref<LangInfo> info);

  Node<List> m_langlist{this, "content/list"};
};

/// Chooses the area that the next start uses. Nothing is sent to the server.
class RoleChangeAreaPanel : public MyPanel2 {
 public:
  RoleChangeAreaPanel();

  /// The areas of the configuration that the platform offers, in the configuration's order.
  Array<Ref<WorldConfig::AreaInfo>> GetShowAreaList() const;

  Ref<WorldConfig::AreaInfo> m_curarea;

 private:
  void OnInit() override;
  void OnRefresh() override { updateview(); }
  void updateview();
  void UpdateItem(Weak<SceneObject> go, Ref<WorldConfig::AreaInfo> info);
  void SetArea(const Ref<WorldConfig::AreaInfo>& info);
  void OnPreChange(const std::string& id) override;
  void Confirm();

  Node<List> m_arealistgo{this, "content/list"};
};

/// Turns each kind of push notification on or off; a change sends the whole list.
class PushSettingPanel : public MyPanel2 {
 public:
  PushSettingPanel();

 private:
  void OnShow() override;
  void OnRefresh() override { updateview(); }
  void OnChange(const std::string& id) override;
  void updateview();

  Node<SceneObject> _setup{this, "display_setup"};
};

}  // namespace dravik

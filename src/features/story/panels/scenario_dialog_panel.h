#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class ClipSlider;
class Image;
class ParticalInstance;
class RawImage;
class Text;
namespace scenario {
class TriggerRunner;
}

/// One line said in a story: by a speaker, or narration without a `nick`.
struct ScenarioDialogLog : Object {
  ScenarioDialogLog(std::string nick, std::string text) : nick(std::move(nick)), text(std::move(text)) {}
  std::string nick;
  std::string text;
  int32_t sound_id = 0;
};
using ScenarioDialogLogs = SharedArray<Ref<ScenarioDialogLog>>;

/// The panel that stories are told on: up to three characters on marked slots, the speaker lit and the others greyed,
/// lines typed into a box under the speaker's name, a progress bar, and a picture, effects, a blackout and an old-film
/// overlay laid over the scene. It is built once, kept loaded, and opened and closed by its root's activation.
class ScenarioDialogPanel : public MyPanel2 {
 public:
  ScenarioDialogPanel();

  /// One character of the current set.
  class TalkingNpc : public Object {
   public:
    static constexpr Color GreyColor{180 / 255.0F, 180 / 255.0F, 180 / 255.0F, 1};
    static constexpr float SmallScale = 0.96F;

    void SetTalkNow(bool b);
    Routine ShowNpc(bool b);
    Routine ShowNpcByAlpha();

    Weak<SceneObject> go;
    Weak<RawImage> image;
    int32_t npc_id = 0;  ///< 0 or below: the player.
    int32_t pic_id = 1;  ///< 1 the row's `res_id`, another its `res_id2`.
    bool reverse = false;
    bool is_talking = false;
    bool is_ok = false;
    bool is_focus = false;

   private:
    Vector3 Scale(float size) const;
  };

  void ShowDialogPanel(bool b);
  bool IsPanelActive() const;
  /// Each slot is a character id, with "|r" for a mirrored one; absent for none.
  void InitNpc(Optional<std::string> npc_1, Optional<std::string> npc_2, Optional<std::string> npc_3);
  /// Hides the log and skip buttons.
  void SetHide(bool hide);
  void SetCanSkip(bool can_skip);
  bool IsNpcOK() const;

  Routine ShowText(std::string text, float duration, Ref<scenario::TriggerRunner> runner);
  Routine NpcTalk(int npc_id, std::string text, float duration, int pic_id, Ref<scenario::TriggerRunner> runner);
  Routine FocusNpc(int npc_id);
  Routine ShockNpc(int npc_id);
  Routine ShowImage(std::string img_id, float duration, float alpha_time);
  void PlayUIEffect(int res_id, Vector2 pos);
  void StopUIEffect(int res_id);
  void ShowBlackOut(bool show, float duration);
  Routine OldFilm(float start_alpha, float stop_alpha, float duration, bool show);
  /// Around the player's choice of gender: the dialog steps aside.
  void ShowChangeSexMode(bool b);
  void Skip();
  bool OnPressBack() override { return true; }

  const ScenarioDialogLogs& DialogLogs() const { return _dialog_logs; }
  const Array<Ref<TalkingNpc>>& TalkingNpcs() const { return _talking_npc_list; }
  bool WaitingClick() const { return _waiting_click; }
  bool ShowingDialog() const { return _showing_dialog; }
  /// The wait after each typed character, in milliseconds.
  static int CharacterWait();

 private:
  void OnInit() override;
  void OnClick(const std::string& id) override;
  void ShowLog();

  /// The dialog box with the speaker's plate, the picture layer without its image, the characters; no slot markers.
  void ShowLayers();
  void UpdateNpc();
  void UpdateHide();
  void UpdateCanSkip();
  void AddNpcToList(const Optional<std::string>& npc_str, Array<Ref<TalkingNpc>>& list,
                    Array<Ref<TalkingNpc>>& old_list);
  void RemoveNpc(const Ref<TalkingNpc>& npc);
  Weak<SceneObject> GetPosGo(int index, int total, bool r) const;
  void SetTalkNow(const Ref<TalkingNpc>& npc, bool b);
  Routine ShowNpc(Ref<TalkingNpc> npc, bool b);
  Routine ShowNpcByAlpha(Ref<TalkingNpc> npc);
  void MoveToLayer(const Ref<TalkingNpc>& npc, bool talk) const;
  std::string PictureOf(const TalkingNpc& npc) const;
  void ClearEffect();
  void ShowNameBox(bool speaker);
  Routine _NpcAppear();
  Routine _MoveNpc(Ref<TalkingNpc> npc, int index, int total);
  Routine _NewNpc(Ref<TalkingNpc> npc, int index, int total);
  Routine _ShowBlackOut(bool show, float duration);
  Routine _UpdateProgressBar(float val);
  Routine ShowDialog(std::string text, float duration, std::string nick, Ref<scenario::TriggerRunner> runner);

  Optional<std::string> _npc_1, _npc_2, _npc_3;
  bool _hide_all = false;
  bool _can_skip = true;
  Node<SceneObject> _dialog_node{this, "bg_dilaog"};
  Node<SceneObject> _bg1{this, "bg_dilaog/bg_1"};
  Node<SceneObject> _bg2{this, "bg_dilaog/bg_2"};
  Node<SceneObject> _nick_node{this, "bg_dilaog/role_name_info"};
  Node<Text> _nick{this, "bg_dilaog/role_name_info/Text"};
  Node<Text> _content{this, "bg_dilaog/desc"};
  Node<SceneObject> _click_next{this, "bg_dilaog/pic"};
  Node<ClipSlider> _progress{this, "dialog_progress/mask/bar"};
  Node<SceneObject> _pos_node{this, "postion"};
  Node<SceneObject> _focus_node{this, "postion/role_focus"};
  Node<SceneObject> _pic_node{this, "picture"};
  Node<RawImage> _image_node{this, "picture/img"};
  Node<SceneObject> _effect_node{this, "picture/effect"};
  Node<SceneObject> _npc{this, "npc"};
  Node<SceneObject> _wait_node{this, "npc/wait"};
  Node<SceneObject> _talk_node{this, "npc/talk"};
  Node<SceneObject> _old_film{this, "old_film"};
  Weak<Image> _blackout_bg;
  Array<Weak<SceneObject>> _npc_obj_cache;
  Array<Ref<TalkingNpc>> _talking_npc_list;
  bool _waiting_click = false;
  bool _showing_dialog = false;
  Shared<OrderedMap<int, Weak<ParticalInstance>>> _effect_dict;
  ScenarioDialogLogs _dialog_logs;
};

}  // namespace dravik

#include "battle/dialogs/fight_guide_panel.h"

#include "platform/animation/clip_player.h"

namespace dravik {
namespace {

constexpr int kHideDelay = 500;

Routine ClosePage(Weak<SceneObject> page) {
  co_yield Task::Call(PlayClipToEnd(mygui_ext::FindChild<ClipPlayer>(page, "item"), "guide_dialog_hide"));
  page->SetActive(false);
}

}  // namespace

void FightGuidePanel::OnShow() {
  for (int number = 1; number <= sceneObject()->ChildCount(); ++number) {
    _guides.push_back(FindChild(Format("guide{0}", number)));
    _guides.back()->SetActive(false);
  }
}

void FightGuidePanel::ShowGuide(int index, bool need_anim) {
  for (int number = 1; number <= _guides.size(); ++number) {
    const Weak<SceneObject> page = _guides[number - 1];
    const std::string closing = Format("hide_{0}", number);
    // A page asked for while its closing clip plays opens again: left to the clip it would go while it is wanted.
    if (number == index && (!page->IsActiveSelf() || IsTaskRuning(closing))) {
      StopTask(closing);
      page->SetActive(true);
      const Weak<ClipPlayer> anim = mygui_ext::FindChild<ClipPlayer>(page, "item");
      anim->Play("guide_dialog_show");
      // Its end undoes what the closing clip has left.
      if (!need_anim) anim->State("guide_dialog_show")->SetNormalizedTime(1);
    } else if (number != index && page->IsActiveSelf()) {
      if (need_anim) {
        StartTask(closing, ClosePage(page));
      } else {
        page->SetActive(false);
      }
    }
  }
}

void FightGuidePanel::PlayHideEffect() {
  ShowGuide(0, true);
  DelayCall(kHideDelay, "hide_late", Action<>(this, &MyPanel2::Hide));
}

}  // namespace dravik

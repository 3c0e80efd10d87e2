#include "battle/skill/shade.h"

#include "core/task/task.h"
#include "tests/support/frames.h"
#include "tests/support/widget_stage.h"

namespace dravik::fight {
namespace {

class Shades : public FrameTest {
 protected:
  /// Steps the task as the frame hub would.
  void Play(double seconds) {
    for (int i = 0; i < RoundToInt(seconds / kStep); ++i) {
      Step();
      _task->Update();
    }
  }
  float Alpha() const { return _shade->GetComponent<Image>()->color().a; }

  const Ref<Task> _task = New<Task>(false);
  const Weak<SceneObject> _shade = widget_stage::AddWidget(widget_stage::AddCanvas(), "shade")->sceneObject();
};

// A fade too short to be seen takes its end at once; a longer one passes between its ends, and one that ends clear
// counts as clear.
TEST_F(Shades, AShortFadeTakesItsEndAtOnceAndALongOnePassesBetween) {
  _shade->SetActive(false);
  _task->Start(Shade::Fade(_shade, 0.2F, 0.7F, 0.05F));
  EXPECT_TRUE(_shade->IsActiveSelf());
  EXPECT_FLOAT_EQ(Alpha(), 0.7F);
  EXPECT_TRUE(_task->IsDone());

  _task->Start(Shade::Fade(_shade, 0.6F, 0, 0.4F));
  Play(0.2);
  EXPECT_GT(Alpha(), 0.1F);
  EXPECT_LT(Alpha(), 0.5F);
  EXPECT_FALSE(Shade::IsClear(_shade));
  Play(0.3);
  EXPECT_FLOAT_EQ(Alpha(), 0);
  EXPECT_TRUE(Shade::IsClear(_shade));
}

}  // namespace
}  // namespace dravik::fight

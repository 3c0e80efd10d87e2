#pragma once

#include "base/base.h"

/// Scenes and the characters of their stories.
namespace dravik::entity {

/// A scene: the main city, a stage's battlefield and so on.
struct SceneBase : Record {
  RECORD(SceneBase);
  MEMBER(int32_t, id);
  MEMBER(int32_t, parent_id);
  MEMBER(int32_t, scene_sort_id);  ///< Selects the mode that runs it: `SceneDefs::SCENE_SORT_ID_*`
  MEMBER(std::string, title);
  MEMBER(int32_t, res_id);
  MEMBER(std::string, res_name);
  MEMBER(std::string, loading_image_ids);
  MEMBER(std::string, music);
  MEMBER(int32_t, difficulty);  ///< `SceneDefs::SCENE_DIFFICUITY_*`
  MEMBER(int32_t, tj_fight_capacity);
  MEMBER(int32_t, tj_level);
  MEMBER(int32_t, is_boss_tollgate);
  MEMBER(int32_t, ignore_start_anim);
  MEMBER(std::string, intro);
  MEMBER(int32_t, start_spot);
  MEMBER(int32_t, render_rt);
  MEMBER(int32_t, scene_env_id);
};

/// An environment that applies buffers to a whole battle.
struct SceneEnvBase : Record {
  RECORD(SceneEnvBase);
  MEMBER(int32_t, id);
  MEMBER(std::string, title);
  MEMBER(int32_t, pic_id);
  MEMBER(ValueList, global_buffers);
  MEMBER(std::string, desc);
};

/// A non-player character of the story dialogs.
struct NpcBase : Record {
  RECORD(NpcBase);
  MEMBER(int32_t, id);
  MEMBER(int32_t, res_id);
  MEMBER(int32_t, res_id2);
  MEMBER(std::string, nick);
};

}  // namespace dravik::entity

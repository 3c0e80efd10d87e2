/*
 * Sets the sample battle scene up for tests and puts enemies into it. The constructor loads packed
 * files, tables, shaders, effects, cameras and then the scene, in that order. AddEnemy makes a
 * fighter and its view and returns while the model may still load; ShowEnemy runs frames until it
 * is there and shows it at once. The fighters collect in one list, which the destructor goes
 * through to destroy them.
 */
#pragma once

#include <functional>

#include "battle/director/ground_info.h"
#include "battle/fighter/fight_utils.h"
#include "battle/view/enemy_fighter_appear.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "data/db/db.h"
#include "platform/render/graphics.h"
#include "platform/scene/scene.h"
#include "resource/loading/game_res_pool.h"
#include "resource/managers/bundle_manager.h"
#include "resource/managers/effects/partical_manager.h"
#include "resource/managers/sdr_manager.h"
#include "sandbox/packer/content_tree.h"
#include "tests/battle/sample_engine.h"
#include "tests/support/resources.h"
#include "ui/common/camera/camera_control.h"
#include "ui/framework/panel/ui_manager.h"
#include "util/gui/gui_scale.h"

namespace dravik::fight {

/// The sample battle scene with its cameras, tables, models and effects, but without a battle.
class BattlefieldTest : public ResourceTest {
 protected:
  explicit BattlefieldTest(HostOptions::Display display = HostOptions::Display::kNone) : ResourceTest(display) {
    Graphics::SetRasterising(false);
    for (const auto& file : std::filesystem::recursive_directory_iterator(sandbox::PackedContent::ServerFolder())) {
      // Files are registered under their last folder and name, so a/b/c.ab becomes b/c.ab.
      const std::string path = (file.path().parent_path().filename() / file.path().filename()).string();
      if (path.ends_with(".ab") || path.ends_with(".da0") || path.ends_with(".ani"))
        AddFile(path, Files::ReadBytes(file));
    }
    for (const char* table : {"ArtConfig", "BufferBase", "HeroBase", "MonsterBase", "SceneBase"}) {
      DB::ParseAndInitCsvData(table, Files::ReadText(sandbox::ContentFolder() / "tables" / Format("{0}.csv", table)));
    }
    Finish(BaseMM::shader->InitShader());
    Finish(BaseMM::partical->InitPartical());
    GUIScale::SetOriSize(1080, 1920);
    UIManager::Init(GameResPool::instance);
    PluginMM::scene = New<SceneControl>();
    // The scene row must be set before the bundle is asked for below, since its res_id names the
    // bundle.
    PluginMM::scene->model->SceneBase = DB::SceneBaseMap[21002];
    PluginMM::camera = New<CameraControl>();
    PluginMM::camera->InitUICamera();

    const auto bundle = BaseMM::bundle->GetSceneBundle(PluginMM::scene->model->SceneBase->res_id, "test");
    EXPECT_TRUE(RunUntil([&] { return bundle->IsDone(); }));
    Scene::Load(ToText(bundle->ResID()));
    PluginMM::camera->InitCamera();
  }

  ~BattlefieldTest() override {
    // Destroying the fighters is what ends their views, so a test need not destroy what it added.
    for (const Ref<Fighter>& fighter : fighters) fighter->Destroy();
    Graphics::SetRasterising(true);
  }

  /// Its model may still be loading. `adjust` changes the enemy before its view is made.
  Ref<EnemyFighterAppear> AddEnemy(int32_t monster_id, FieldPosition pos, int spot = 1,
                                   const std::function<void(Fighter&)>& adjust = nullptr) {
    // The spot must exist in the loaded scene, as the ground is used without a check.
    const Optional<GroundInfo> ground = GroundInfo::AtSpot(spot);
    const auto enemy = fighters.emplace_back(FightUtils::FighterFormat(DB::MonsterBaseMap[monster_id]));
    enemy->pos = pos;
    // The place is worked out before adjust runs, so an adjust that changes column_offset or
    // body_size leaves postion as it was.
    enemy->postion = ground->CellPosition(pos, enemy->body_size);
    if (adjust) adjust(*enemy);
    const auto view = New<EnemyFighterAppear>(enemy);
    enemy->appear = view;
    view->InitEnemyAppear(nullptr, ground->grid_center_obj);
    return view;
  }

  Ref<EnemyFighterAppear> ShowEnemy(int32_t monster_id, FieldPosition pos, int spot = 1,
                                    const std::function<void(Fighter&)>& adjust = nullptr) {
    const Ref<EnemyFighterAppear> view = AddEnemy(monster_id, pos, spot, adjust);
    EXPECT_TRUE(RunUntil([&] { return view->IsDone; }));
    // A freshly loaded model has alpha 0; a duration of 0 skips the fade.
    view->PlayAppearEffect(0, true);
    return view;
  }

  /// The ids of the effects that play.
  static Array<int32_t> Effects() {
    Array<int32_t> ids;
    for (const auto& effect : Scene::FindComponents<ParticalInstance>()) {
      // Ids repeat when an effect plays twice, which lets tests count them.
      if (!effect->IsExpire()) ids.push_back(effect->res_id);
    }
    return ids;
  }

  /// Their views are destroyed with the fixture.
  Array<Ref<Fighter>> fighters;
};

}  // namespace dravik::fight

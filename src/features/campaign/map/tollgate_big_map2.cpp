#include "features/campaign/map/tollgate_big_map2.h"

#include "features/campaign/map/map_motion.h"

namespace dravik {

TollgateBigMap2::TollgateBigMap2() : _bgtrans(New<BgTrans>(0, 0, 0.75F)) {}

// TODO(campaign): the map's view, motion, taps, animations and stage path.
void TollgateBigMap2::UpdateUI() {}
void TollgateBigMap2::initMap() {}
void TollgateBigMap2::ClickTollgate(int32_t tollgate_id) {}
void TollgateBigMap2::OutClick(const std::string& id) {}
void TollgateBigMap2::UpdateTollgateList(int32_t chapter_id, int32_t difficulty) {}
void TollgateBigMap2::UpdateChapterList(const Weak<SceneObject>& slot,
                                        const Ref<entity::TollgateChapterBase>& chapter) {}
void TollgateBigMap2::MoveToChapter(int32_t chapter_id) {}

}  // namespace dravik

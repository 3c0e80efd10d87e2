#pragma once

#include "base/base.h"

namespace dravik {

class SceneObject;
namespace entity {
struct HeroBase;
}

/// The heads of the heroes that a tip names.
namespace HeroesOf {

/// Fills the list with the head of every hero row that passes the test, the highest quality first, each grey where the
/// player owns no hero of that row.
void Draw(const Weak<SceneObject>& list, const std::function<bool(const entity::HeroBase&)>& test);

}  // namespace HeroesOf

}  // namespace dravik

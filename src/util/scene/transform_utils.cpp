#include "util/scene/transform_utils.h"

#include "platform/host/screen.h"
#include "platform/render/camera.h"
#include "util/math/vector_utils.h"
#include "util/scene/scene_object_utils.h"

namespace dravik::TransformUtils {
namespace {

using VectorUtils::WithAxis;

/// Whether there was a child to show.
bool ShowOnly(const Node& t, std::string_view prefix, std::string_view name) {
  bool found = false;
  for (const Node& child : CollectChildren(t, prefix)) {
    if (!child) continue;
    const bool is_meant = std::string_view(child->name()).substr(prefix.size()) == name;
    SetActive(child, is_meant);
    found |= is_meant;
  }
  return found;
}

void SetLayout(const RectNode& rt, float value) {
  rt->SetPivot(Vector2(value));
  rt->SetAnchorMin(Vector2(value));
  rt->SetAnchorMax(Vector2(value));
  rt->SetSizeDelta(Vector2(value));
  rt->SetAnchoredPosition3D(Vector3(value));
}

}  // namespace

Node GetOrCreateChild(const Node& t, std::string_view name) {
  const Node child = t->Find(name);
  return child ? child : SceneObject::Create(name, t->sceneObject())->transform();
}

Node FindChildStrict(const Node& t, std::string_view names) {
  Ref<SceneObject> object = t->sceneObject();
  for (const std::string& name : Split(names, '/')) {
    object = object->Children().Find([&](const Ref<SceneObject>& child) { return child->name == name; });
    if (!object) return nullptr;
  }
  return object->transform();
}

Node FindChildDeep(const Node& t, std::string_view name) {
  if (!t || name.empty()) return nullptr;
  Array<Ref<SceneObject>> queue{t->sceneObject()};
  for (const Ref<SceneObject>& object : queue) {
    if (object->name == name) return object->transform();
    queue.Append(object->Children());
  }
  return nullptr;
}

Array<Node> CollectChildren(const Node& t, std::string_view prefix) {
  Array<Node> children;
  for (const Ref<SceneObject>& child : t->OwningObject().Children()) {
    if (child->name.starts_with(prefix)) children.push_back(child->transform());
  }
  return children;
}

Array<Node> CollectChildrenRecursively(const Node& t, std::string_view prefix) {
  Array<Node> found;
  SceneObjectUtils::ForeachTransform(t, [&](const Node& node) {
    if (node->name().starts_with(prefix)) found.push_back(node);
    return false;
  });
  return found;
}

bool HasChildren(const Node& t, std::string_view prefix) { return !CollectChildren(t, prefix).empty(); }

void DisableChildren(const Node& t, const Node& except) {
  for (const Node& child : CollectChildren(t, "")) {
    if (child && child != except) SetActive(child, false);
  }
}

void SelectChild(const Node& t, std::string_view name) { ShowOnly(t, "child_", name); }

void SwitchChild(const Node& t, std::string_view prefix, std::string_view name) {
  if (ShowOnly(t, prefix, name)) return;
  HostLog::Error(Format("SwitchChild, 找不到子节点! t:{0}, sel_name:{1}", t, std::string(prefix).append(name)));
}

std::string GetPath(const Node& t) { return t ? t->OwningObject().Path() : ""; }

void SetParentAndAlign(const Node& child, const Node& parent, bool align_to_zero) {
  child->SetParent(parent, Keep::kWorld);
  if (align_to_zero) AlignToZero(child);
}

Vector3 CalcOffset(const Node& root, const Node& child) { return root->PointToLocal(child->Position()); }

Vector3 GetPosAtDir(const Node& t, float dir, float dist) {
  const float angle = (dir - 90) * kDegToRad;
  return t->PointToWorld({std::cos(angle) * dist, 0, -std::sin(angle) * dist});
}

void LookAt(const Node& t, Vector3 pos, bool is_world) {
  t->SetRotation(LookRotation((is_world ? pos : Local2World(t->Parent(), pos)) - t->Position()));
}

void LookAt_ForwardUp(const Node& t, Vector3 fwd, Vector3 up) {
  t->SetRotation(LookRotation(glm::cross(glm::cross(up, fwd), up), up));
}

float MoveForward(const Node& t, Vector3 p2, float move_dist) {
  const float distance = glm::distance(t->Position(), p2);
  const bool arrives = move_dist >= distance;
  t->SetPosition(arrives ? p2 : t->Position() + t->Forward() * move_dist);
  return arrives ? 0 : distance - move_dist;
}

float MoveTo(const Node& t, Vector3 p2, float move_dist) {
  t->LookAt(p2);
  return MoveForward(t, p2, move_dist);
}

Vector3 Local2World(const Node& t, Vector3 pos) { return t ? t->PointToWorld(pos) : pos; }
Vector3 World2Local(const Node& t, Vector3 pos) { return t ? t->PointToLocal(pos) : pos; }

// Worked out directly rather than by turning a pair of hidden objects: p turned about its own axes carries t along.
Quaternion CalcRotation(const Node& p, const Node& t, Vector3 euler_angles) {
  return p->Rotation() * RotationFromEuler(euler_angles) * glm::conjugate(p->Rotation()) * t->Rotation();
}

Rect CalcRect(Vector2 size, Vector2 pivot) { return {-size.x * pivot.x, -size.y * pivot.y, size.x, size.y}; }

void CopyFrom(const RectNode& rt1, const RectNode& rt2) {
  rt1->SetPivot(rt2->Pivot());
  rt1->SetAnchorMin(rt2->AnchorMin());
  rt1->SetAnchorMax(rt2->AnchorMax());
  rt1->SetSizeDelta(rt2->SizeDelta());
}

void SetAnchorMin(const RectNode& rt, int axis, float value) {
  rt->SetAnchorMin(WithAxis(rt->AnchorMin(), axis, value));
}
void SetAnchorMax(const RectNode& rt, int axis, float value) {
  rt->SetAnchorMax(WithAxis(rt->AnchorMax(), axis, value));
}
void SetOffsetMin(const RectNode& rt, int axis, float value) {
  rt->SetOffsetMin(WithAxis(rt->OffsetMin(), axis, value));
}
void SetOffsetMax(const RectNode& rt, int axis, float value) {
  rt->SetOffsetMax(WithAxis(rt->OffsetMax(), axis, value));
}

std::string ToStringEx(const RectNode& rt) {
  return Format("name:{0}, pos:{1}/{2}", rt->name(), rt->LocalPosition(), rt->Position());
}

bool CheckNan(const RectNode& rt) {
  const auto has_nan = [](const auto&... vectors) { return (glm::any(glm::isnan(vectors)) || ...); };
  return has_nan(rt->AnchoredPosition3D(), rt->AnchorMin(), rt->AnchorMax(), rt->OffsetMin(), rt->OffsetMax(),
                 rt->Pivot(), rt->SizeDelta(), rt->LocalScale());
}

void SetNan(const RectNode& rt) {
  constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
  SetLayout(rt, kNan);
  rt->SetLocalScale(Vector3(kNan));
}

void FixNan(const RectNode& rt) { SetLayout(rt, 0); }

Rect CalcLocalRect(const RectNode& rt, const Node& root) {
  const auto corners = rt->WorldCorners();
  return Rect::FromMinMax(root->PointToLocal(corners[0]), root->PointToLocal(corners[2]));
}

Rect CalcScreenPos(const RectNode& rt, const Weak<Camera>& camera) {
  const auto corners = rt->WorldCorners();
  Rect area = Rect::FromMinMax(WorldToScreenPoint(camera, corners[0]), WorldToScreenPoint(camera, corners[2]));
  area.y = Screen::Size().y - area.yMax();
  return area;
}

Bounds GetBounds(const Node& self, const RectNode& rt) {
  const Matrix4 to_self = self->WorldToLocal();
  Vector3 min(std::numeric_limits<float>::max());
  Vector3 max = -min;
  for (const Vector3& corner : rt->WorldCorners()) {
    min = glm::min(min, TransformPoint(to_self, corner));
    max = glm::max(max, TransformPoint(to_self, corner));
  }
  return Bounds::FromMinMax(min, max);
}

bool Contains(const RectNode& rt_self, const RectNode& rt_other, float error) {
  const Rect outer = rt_self->LocalRect();
  const Bounds inner = GetBounds(rt_self, rt_other);
  return inner.min().x >= outer.xMin() - error && inner.max().x <= outer.xMax() + error &&
         inner.min().y >= outer.yMin() - error && inner.max().y <= outer.yMax() + error;
}

}  // namespace dravik::TransformUtils

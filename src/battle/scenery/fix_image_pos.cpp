/*
 * Keeps one placement per texture name and applies it when the shown texture changes. OnUpdate
 * compares the current name with m_cur_resid and, on a change, looks the name up in m_config_list,
 * with m_default as the fallback. The saving methods go the other way and read the placement back
 * from the object. Save and Load carry the list and the default as one JSON string, followed by
 * the m_haveinit flag.
 */
#include "battle/scenery/fix_image_pos.h"

#include "core/log/log.h"
#include "platform/json/json.h"
#include "ui/framework/tree/ui_registry.h"
#include "ui/widgets/core/record_io.h"
#include "ui/widgets/image/image.h"
#include "ui/widgets/image/raw_image.h"

namespace dravik {
namespace {

Value ToJson(const Ref<ImageConfigParam>& stored) {
  // A null entry is written as a default-constructed one. FromJson always creates an object, so
  // after a load m_default is not null even if none was set, and m_haveinit has to tell the
  // difference.
  const ImageConfigParam config = stored ? *stored : ImageConfigParam();
  const Rect& uv = config.uv_rect;
  return Value::TableOf({
      {"res_id", config.res_id},
      {"pos", Value::TableOf({{"x", config.pos.x}, {"y", config.pos.y}})},
      {"size", Value::TableOf({{"x", config.size.x}, {"y", config.size.y}})},
      {"rotation", Value::TableOf({{"x", config.rotation.x}, {"y", config.rotation.y}, {"z", config.rotation.z}})},
      {"uv_rect", Value::TableOf({{"x", uv.x}, {"y", uv.y}, {"width", uv.width}, {"height", uv.height}})},
  });
}

Ref<ImageConfigParam> FromJson(const Value& json) {
  const auto number = [&](std::string_view field, std::string_view part) { return json[field][part].To<float>(); };
  const auto config = New<ImageConfigParam>();
  config->res_id = json["res_id"].ToString();
  config->pos = {number("pos", "x"), number("pos", "y")};
  config->size = {number("size", "x"), number("size", "y")};
  config->rotation = {number("rotation", "x"), number("rotation", "y"), number("rotation", "z")};
  config->uv_rect = {number("uv_rect", "x"), number("uv_rect", "y"), number("uv_rect", "width"),
                     number("uv_rect", "height")};
  return config;
}

}  // namespace

REGISTER_UI_COMPONENT(101, FixImagePos);

void FixImagePos::FixPos() {
  // Remembering the name first keeps the next OnUpdate from placing the same texture again. Unlike
  // OnUpdate, this does not wait for m_haveinit.
  m_cur_resid = GetGoResid();
  FixPosFromInfo(m_cur_resid);
}

bool FixImagePos::FixPosFromInfo(std::string_view resid) {
  const int index = IndexOf(resid);
  // m_default may still be null here. Apply then leaves the object as it stands, and the result is
  // false all the same.
  Apply(index < 0 ? m_default : m_config_list[index]);
  return index >= 0;
}

std::string FixImagePos::GetGoResid() const {
  // A RawImage counts only while it has a texture; otherwise the Image is asked. The name is that
  // of the sprite's texture, so sprites cut from one texture share one placement.
  if (const Weak<RawImage> raw = GetComponent<RawImage>(); raw && raw->texture()) return raw->texture()->name;
  const Weak<Image> image = GetComponent<Image>();
  return image && image->sprite() && image->sprite()->texture ? image->sprite()->texture->name : "";
}

Ref<ImageConfigParam> FixImagePos::GetConfByGo(std::string resid) const {
  const Weak<RectTransform> rect = rectTransform();
  const auto config = New<ImageConfigParam>();
  config->res_id = std::move(resid);
  config->pos = rect->AnchoredPosition();
  config->size = rect->SizeDelta();
  config->rotation = rect->LocalEulerAngles();
  // Without a RawImage there is no uv rectangle to read, and uv_rect keeps its initial value.
  if (const Weak<RawImage> raw = GetComponent<RawImage>()) config->uv_rect = raw->uvRect();
  return config;
}

void FixImagePos::SaveConfig() {
  const std::string resid = GetGoResid();
  if (resid.empty()) return Log::LogError("当前节点没有图片");
  // An entry of the same name is replaced, so saving twice does not add a duplicate that IndexOf
  // would never reach.
  const int index = IndexOf(resid);
  (index < 0 ? m_config_list.emplace_back() : m_config_list[index]) = GetConfByGo(resid);
  Log::LogInfo("保存成功");
}

void FixImagePos::SaveDefault() {
  // From here on OnUpdate places textures by itself, since there is now something to fall back on.
  m_haveinit = true;
  m_default = GetConfByGo("default");
}

void FixImagePos::DelCurConfig() {
  if (const int index = IndexOf(GetGoResid()); index >= 0) m_config_list.RemoveAt(index);
}

void FixImagePos::SortItem() {
  // Order serves only whoever reads the list; the lookup goes by name from the front.
  m_config_list.Sort([](const auto& a, const auto& b) { return a->res_id < b->res_id; });
}

void FixImagePos::Save(IResourceSaverEx& saver, BinaryWriter& writer) const {
  UIBehaviour::Save(saver, writer);
  const auto list = ValueList::Make();
  for (const Ref<ImageConfigParam>& config : m_config_list) list->push_back(ToJson(config));
  // The order is part of the stored format: base fields, JSON string, flag. Load must read them in
  // the same order.
  WriteFields(writer, Json::Write(Value::TableOf({{"default_value", ToJson(m_default)}, {"list", list}})), m_haveinit);
}

void FixImagePos::Load(IResourceLoaderEx& loader, BinaryReader& reader) {
  UIBehaviour::Load(loader, reader);
  const Value json = Json::Read(reader.ReadString());
  ReadFields(reader, m_haveinit);
  m_default = FromJson(json["default_value"]);
  // Emptied first, so that loading into a used object does not append to its old entries.
  m_config_list.clear();
  for (const Value& entry : json["list"].AsList()) m_config_list.push_back(FromJson(entry));
}

void FixImagePos::OnEnable() {
  UIBehaviour::OnEnable();
  // Forgetting the name makes the next OnUpdate see a change and place the image again, provided a
  // texture is shown.
  m_cur_resid.clear();
}

void FixImagePos::OnUpdate() {
  std::string resid = GetGoResid();
  if (resid == m_cur_resid) return;
  // Stored even without a default, so a default saved later takes effect by itself only at the
  // next change of texture.
  m_cur_resid = std::move(resid);
  if (m_haveinit) FixPosFromInfo(m_cur_resid);
}

int FixImagePos::IndexOf(std::string_view resid) const {
  return m_config_list.FindIndex([&](const auto& config) { return config->res_id == resid; });
}

void FixImagePos::Apply(const Ref<ImageConfigParam>& config) {
  if (!config) return;
  const Weak<RectTransform> rect = rectTransform();
  rect->SetLocalEulerAngles(config->rotation);
  rect->SetAnchoredPosition(config->pos);
  rect->SetSizeDelta(config->size);
  // The rectangle belongs to RawImage alone, and is set only while that has a texture. GetConfByGo
  // reads it without this condition.
  if (const Weak<RawImage> raw = GetComponent<RawImage>(); raw && raw->texture()) raw->set_uvRect(config->uv_rect);
}

}  // namespace dravik

/*
 * Decodes the references in component records into components, resources and texts for the tree
 * being built. Between `Begin` and `Clear` it borrows the build's node list and reader, and each
 * read moves that shared reader on. Resource names go to the subclass, and what it cannot supply
 * comes back as null.
 */
#include "ui/framework/tree/ui_loader.h"

#include "core/log/log.h"
#include "ui/framework/tree/proto_cache.h"
#include "util/bytes/binary_stream.h"

namespace dravik {

void UILoader::Begin(Ref<UITree> tree, const Array<Ref<SceneObject>>& nodes, BinaryReader& reader) {
  if (_tree) throw UsageError("A UI tree cannot be built while another one loads");
  _tree = std::move(tree);
  _nodes = &nodes;
  _reader = &reader;
  // Runs last here, as `OnClear` runs first in `Clear`, so both hooks see the tree bound.
  OnBegin();
}

void UILoader::Clear() {
  OnClear();
  _tree = nullptr;
  _nodes = nullptr;
  _reader = nullptr;
}

BinaryReader& UILoader::BaseReader() const {
  if (!_reader) ThrowNull(TypeNameOf<BinaryReader>());
  return *_reader;
}

const std::string* UILoader::ReadEntry(const Array<std::string>& table) {
  const int reference = BaseReader().ReadUInt16();
  return reference == 0 ? nullptr : &table[reference - 1];
}

Weak<Component> UILoader::ReadComponent() {
  const uint32_t reference = BaseReader().ReadUInt32();
  if (reference == 0) return nullptr;
  // A reference is node * 256 + component + 1: 515 becomes 514, which is component 2 of node 2.
  const int64_t node = (reference - 1) / ProtoCache::kMaxComponents;
  const int64_t index = (reference - 1) % ProtoCache::kMaxComponents;
  if (_nodes->HasIndex(node) && (*_nodes)[node]->Components().HasIndex(index))
    return (*_nodes)[node]->Components()[index];
  LastError = "ReadComponent, no comp!";
  return nullptr;
}

Ref<Sprite> UILoader::ReadSprite() {
  const uint32_t reference = BaseReader().ReadUInt32();
  if (reference == 0) return nullptr;
  // The atlas is in the upper 16 bits and the name in the lower: 65539 less 1 is 65538, so atlas 1
  // and name 2.
  const int atlas = static_cast<int>((reference - 1) >> 16);
  const int name = static_cast<uint16_t>(reference - 1);
  const Array<std::string>& atlases = _tree->atlas_names;
  try {
    Ref<Sprite> sprite = OnReadSprite(atlases[atlas], _tree->str_arr[name]);
    if (!sprite) LastError = Format("ReadSprite, {0}/{1}", atlases[atlas], _tree->str_arr[name]);
    return sprite;
  } catch (const std::exception&) {
    // The name is logged as a number, since looking it up may be what failed and would throw
    // again.
    Log::LogError("ReadSprite error : spite {0}, atlas {1}", name, atlases.HasIndex(atlas) ? atlases[atlas] : "");
    return nullptr;
  }
}

Ref<Texture> UILoader::ReadTexture() {
  const std::string* name = ReadEntry(_tree->tex_names);
  // A reference of 0 means that no texture is wanted, and leaves `LastError` alone.
  Ref<Texture> texture = name ? OnReadTexture(*name) : nullptr;
  if (name && !texture) LastError = "ReadTexture, " + *name;
  return texture;
}

Ref<AnimationClip> UILoader::ReadClip() {
  const std::string* name = ReadEntry(_tree->clip_names);
  Ref<AnimationClip> clip = name ? OnReadClip(*name) : nullptr;
  if (name && !clip) LastError = "ReadClip, " + *name;
  return clip;
}

Ref<Font> UILoader::ReadFont() {
  const std::string* name = ReadEntry(_tree->font_names);
  return name ? OnReadFont(*name) : nullptr;
}

std::string UILoader::ReadTemplate() {
  const std::string* name = ReadEntry(_tree->template_names);
  return name ? *name : "";
}

Optional<std::string> UILoader::ReadName() {
  const uint16_t index = BaseReader().ReadUInt16();
  // Counts from 0, unlike `ReadEntry`, so 0 is the first string and a value of its own stands for
  // none.
  if (index == UITreeTables::kNoName) return std::nullopt;
  return _tree->str_arr[index];
}

std::string UILoader::ReadLang() {
  const std::string* text = ReadEntry(_tree->str_arr);
  if (!text) return "";
  // "$title" is looked up as "title"; any other text is returned as it stands.
  return text->starts_with('$') ? OnTranslateLang(std::string_view(*text).substr(1)) : *text;
}

}  // namespace dravik

/*
 * Answers lookups by name from maps that loaders fill. An atlas or texture is parsed once, into
 * its download item's parsed_data, and lookups read it from there. The FromId methods log what is
 * missing, while the plain getters quietly return null or a fallback. For chat faces, a face id
 * and the time since its start become a frame, then a sprite id, then a sprite; frame counts, ids
 * and widths are worked out on first use and kept. Init must run before anything goes through the
 * shared instance.
 */
#include "ui/framework/ui_res_pool.h"

#include "data/text/text_parser.h"
#include "platform/bundle/template.h"
#include "platform/font/font.h"
#include "platform/host/clock.h"
#include "resource/loading/download_item.h"
#include "ui/framework/atlas_info_ex.h"
#include "ui/text/text_style_utils.h"
#include "ui/widgets/core/misc.h"
#include "util/scene/scene_object_utils.h"

namespace dravik {
namespace {

constexpr std::string_view kAtlasFilePrefix = "sa_";
constexpr int kLastAnimatedFace = 500;
constexpr float kFaceFramesPerSecond = 5;

void OnLoadFailed(std::string message, const Weak<Component>& asker, std::string_view id) {
  if (!id.empty()) message = Format("{0}, id:{1}", message, id);
  if (asker) message = Format("{0}, path:{1}", message, asker->OwningObject().Path());
  Log::LogError(message);
}

/// From the frames' names, which are like "chatface-012_07".
OrderedMap<int, int> CountFaceFrames(const Array<std::string>& names) {
  OrderedMap<int, int> counts;
  for (const std::string_view name : names) {
    // The fixed length and offsets fit "chatface-012_07": the face is at 9 to 11 and the frame at
    // 13 to 14. Names of another length are passed over.
    if (name.size() != 15) continue;
    const Optional<int32_t> face = TryParse<int32_t>(name.substr(9, 3));
    const Optional<int32_t> frame = TryParse<int32_t>(name.substr(13, 2));
    // Frames count from 0, so the highest one plus 1 is the count: frame 7 makes it 8. A gap in
    // the numbering does not lower it.
    if (face && frame) counts.Set(*face, std::max(counts.Get(*face), *frame + 1));
  }
  return counts;
}

}  // namespace

void UIResPool::Init(Weak<IUIResLoader> ui_loader) {
  instance = SceneObjectUtils::CreateManager<UIResPool>();
  instance->res_loader = std::move(ui_loader);
  instance->SetDefaultFont(Font::Default());
}

void UIResPool::AddAtlas(const Ref<DownloadItem2>& item) {
  // A lost item has no name. Its sprites are reported when they are asked for.
  if (item->IsLost()) return;
  const std::string& file = item->info()->basename;
  // "sa_common" is stored as "common". The first three characters are cut without being compared,
  // and the minimum keeps substr in range for a shorter name.
  _atlas.Set(file.substr(std::min(file.size(), kAtlasFilePrefix.size())), item);
  // The result stays with the item, so handing over the same item again does not parse it twice.
  if (!item->parsed_data) item->parsed_data = New<AtlasInfoEx2>(item->RelPathname(), item->all_objs(true));
}

void UIResPool::AddTexture(const Ref<DownloadItem2>& item) {
  // Without an entry, a failed texture is simply unknown to GetTexture, and TextureFromId reports
  // it.
  if (item->HasError() || item->IsLost()) return;
  _texs.Set(item->info()->basename, item);
  if (!item->parsed_data) item->parsed_data = item->FindObject<Texture>();
}

void UIResPool::AddSharePack(const Ref<DownloadItem2>& item) {
  // Adding comes first, so a pack that is refused as a duplicate takes no hold.
  _share_packs.Add(item->FileName(), item);
  item->AddRef(this);
}

void UIResPool::AddLang(const OrderedMap<std::string, std::string>& texts) {
  // A later text replaces an earlier one with the same key.
  for (const auto& [key, text] : texts) _langs.Set(key, text);
}

void UIResPool::ParseLang(const Ref<DownloadItem2>& item) { AddLang(TextParser::ParseIni(item->Text())); }

void UIResPool::ParseFont(const Ref<DownloadItem2>& item) {
  const Array<Ref<Font>> fonts = item->all_objs<Font>();
  // Only the first font of the file is used, and a file without fonts changes nothing.
  if (!fonts.empty()) AddFont(TextStyleUtils::GetFontName(fonts[0]->name), fonts[0]);
}

void UIResPool::ClearUnused() {
  for (Items* items : {&_atlas, &_texs}) {
    // Walks the keys rather than the map, because entries are removed on the way.
    for (const std::string& name : items->Keys()) {
      if ((*items)[name]->IsReleased()) items->Remove(name);
    }
  }
}

Ref<Sprite> UIResPool::SpriteFromId(const Weak<Component>& asker, std::string_view id) {
  if (id.empty()) return nullptr;
  // Stricter than LoadSprite, which puts up with further slashes. An empty id means no sprite and
  // is not an error.
  if (std::ranges::count(id, '/') != 1) {
    Log::LogError("SpriteFromId, 格式错误, id:{0}", id);
    return nullptr;
  }
  // Checked apart from the sprite, so that the log tells a missing atlas from a sprite missing in
  // it.
  if (!GetAtlasInfo(id.substr(0, id.find('/')))) {
    OnLoadFailed("SpriteFromId, 图集不存在!", asker, id);
    return nullptr;
  }
  Ref<Sprite> sprite = LoadSprite(id);
  if (!sprite) OnLoadFailed("SpriteFromId, 在图集中找不到 sprite", asker, id);
  return sprite;
}

Ref<Texture> UIResPool::TextureFromId(const Weak<Component>& asker, std::string_view id) const {
  if (id.empty()) return nullptr;
  Ref<Texture> texture = GetTexture(id);
  if (!texture) OnLoadFailed("TextureFromId, 贴图不存在", asker, id);
  return texture;
}

std::string UIResPool::LangFromId(const Weak<Component>& asker, std::string_view id) const {
  if (id == "__clear") return "";
  if (!_langs.Contains(id)) OnLoadFailed("LangFromId, 语言包不存在", asker, id);
  // An unknown key is logged and still gives visible text, the key in braces.
  return GetLang(id);
}

Ref<AtlasInfoEx2> UIResPool::GetAtlasInfo(std::string_view atlas_name) const {
  const Ref<DownloadItem2> item = _atlas.Get(atlas_name);
  return item ? As<AtlasInfoEx2>(item->parsed_data) : nullptr;
}

Ref<Sprite> UIResPool::GetSprite(std::string_view atlas_name, std::string_view sprite_name) {
  const Ref<AtlasInfoEx2> atlas = GetAtlasInfo(atlas_name);
  return atlas ? atlas->GetSprite(sprite_name) : nullptr;
}

bool UIResPool::HasSprite(std::string_view atlas_name, std::string_view sprite_name) const {
  const Ref<AtlasInfoEx2> atlas = GetAtlasInfo(atlas_name);
  return atlas && atlas->HasSprite(sprite_name);
}

Ref<Sprite> UIResPool::LoadSprite(std::string_view id) {
  const size_t slash = id.find('/');
  if (slash == std::string_view::npos) return nullptr;
  const std::string_view rest = id.substr(slash + 1);
  // Only the part between the first two slashes names the sprite: "common/btn/x" looks up "btn".
  // Without a second slash the rest is taken whole.
  return GetSprite(id.substr(0, slash), rest.substr(0, rest.find('/')));
}

Ref<Texture> UIResPool::GetTexture(std::string_view id) const {
  const Ref<DownloadItem2> item = _texs.Get(id);
  return item ? As<Texture>(item->parsed_data) : nullptr;
}

Ref<Font> UIResPool::GetFont(std::string_view id) const {
  const Ref<Font> font = _fonts.Get(id);
  return font ? font : _def_font;
}

std::string UIResPool::GetLang(std::string_view id) const {
  const std::string* text = _langs.Find(id);
  // Doubled braces are literal in the format, so the key "title" gives "{title}".
  return text ? *text : Format("{{{0}}}", id);
}

Weak<SceneObject> UIResPool::LoadTemplate(std::string_view name) {
  for (const auto& [file, pack] : _share_packs) {
    if (!pack->ContainsName(std::string(name))) continue;
    // A pack may hold the name without a template behind it, so the search then goes on to the
    // next pack.
    if (const Ref<Template> found = pack->dict_obj<Template>(name)) return found->root();
  }
  return nullptr;
}

SharedArray<Ref<Sprite>> UIResPool::GetSpriteList(std::string_view format, std::string_view text) {
  const Ref<AtlasInfoEx2> atlas = GetAtlasInfo("common");
  if (!atlas) return nullptr;
  Array<Ref<Sprite>> sprites;
  // Takes one sprite per UTF-16 unit. A missing one is logged and skipped, so the list can be
  // shorter than the text; null comes back only when the atlas itself is missing.
  for (const char16_t character : ToUtf16(text)) {
    const std::string name = Format(format, Misc::EncodeUrl(character));
    if (Ref<Sprite> sprite = atlas->GetSprite(name)) sprites.push_back(std::move(sprite));
    else Log::LogError("GetSpriteList, sprite not found, id:{0}", name);
  }
  return sprites;
}

bool UIResPool::HasAnim(int face_id) const { return face_id <= kLastAnimatedFace; }

std::string UIResPool::GetSpriteId(int face_id, int frame) const {
  // Face 12 at frame 7 is "chatface/chatface-012_07". Face 501 is past the animated range and
  // gives "common/icon-501", whatever the frame.
  return Format(HasAnim(face_id) ? "chatface/chatface-{0:d3}_{1:d2}" : "common/icon-{0:d3}", face_id, frame);
}

int UIResPool::GetAnimLen(int face_id) {
  // Counted once, when the atlas is first found. While it is missing nothing is stored, so a later
  // call tries again.
  if (!_frame_counts) {
    const Ref<AtlasInfoEx2> atlas = GetAtlasInfo("chatface");
    if (!atlas) {
      Log::LogError("GetAnimLen cant find atlas: chatface!");
      return 0;
    }
    _frame_counts = CountFaceFrames(atlas->GetAllNames());
  }
  return _frame_counts->Get(face_id);
}

Ref<Sprite> UIResPool::GetSprite(int face_id, float time_start) {
  const int frames = HasAnim(face_id) ? GetAnimLen(face_id) : 1;
  // Also keeps the remainder below from dividing by zero when a face has no frames.
  if (frames == 0) return nullptr;
  // At 5 frames per second, 1.3 seconds give 6.5, cut to 6; with 4 frames that shows frame 2. A
  // still icon has one frame and stays at 0.
  return LoadSprite(
      FrameSpriteId(face_id, TruncToInt((HostClock::Time() - time_start) * kFaceFramesPerSecond) % frames));
}

const std::string& UIResPool::FrameSpriteId(int face_id, int frame) {
  // The face fills the high 32 bits and the frame the low ones: face 1, frame 2 is 4294967298. The
  // unsigned cast keeps a frame's sign from spilling into the face. An empty string marks a new
  // entry, as no sprite id is empty.
  std::string& id = _frame_sprite_ids.GetOrAdd((int64_t{face_id} << 32) | static_cast<uint32_t>(frame));
  if (id.empty()) id = GetSpriteId(face_id, frame);
  return id;
}

Ref<Sprite> UIResPool::GetUnderLineSprite(bool has_anim) {
  return GetSprite(has_anim ? "chatface" : "common", "white");
}

int UIResPool::GetCharNum(int face_id) {
  if (!_char_nums.Contains(face_id)) {
    // Not remembered without a sprite: its atlas may yet be loaded.
    const Ref<Sprite> first = LoadSprite(GetSpriteId(face_id, 0));
    if (!first) return 0;
    // The width in characters is the first frame's aspect ratio, rounded: 48 by 24 gives 2.
    _char_nums.Add(face_id, RoundToInt(first->rect.width / first->rect.height));
  }
  return _char_nums[face_id];
}

void UIResPool::DumpAtlas(std::string_view name) const {
  if (!_atlas.Contains(name)) Log::LogError("DumpAtlas, cant find:{0}", name);
}

void UIResPool::DebugInvalidateAllFonts() const {
  HostLog::Info("UIResPool.DebugInvalidateAllFonts =========================");
}

}  // namespace dravik

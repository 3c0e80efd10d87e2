/*
 * Indexes file records under several keys, so that a file can be found by full path, by path
 * without its format tag, by file name or by base name. The constructor builds the four maps from
 * one list, Merge lays another map over them, and GetFileInfo searches them in a fixed order. The
 * maps share the records themselves.
 */
#include "resource/files/file_map.h"

#include "core/log/log.h"
#include "util/assets/file_list_utils.h"

namespace dravik {

FileMap::FileMap(const FileList& list) {
  std::string clashes;
  for (const auto& [path, info] : list) {
    const auto add = [&](FileList& map, const std::string& key) {
      // The first file keeps a short key; later ones are gathered for a single log entry and stay
      // reachable by their full path.
      if (const Ref<FileInfo>* kept = map.Find(key)) {
        clashes += Format("  key:{0}, 位置1: {1}, 位置2: {2}\n", key, (*kept)->rel_pathname, path);
      } else {
        map.Add(key, info);
      }
    };
    _rel_pathname_map.Set(path, info);
    // "ui/login--len.ab.gz" is also entered as "ui/login.ab". Without a slash, `rfind` gives npos,
    // and adding 1 wraps to 0, an empty folder.
    if (!info->fmts.empty()) add(_uni_pathname_map, path.substr(0, path.rfind('/') + 1) + info->name_ext);
    add(_fname_map, info->name_ext);
    if (info->ext == ".ab" || info->ext == ".cs") add(_basename_map, info->basename);
  }
  if (!clashes.empty()) Log::LogError("检测到资源重复:\n{0}", clashes);
}

void FileMap::Merge(const FileMap& other) {
  for (const auto map :
       {&FileMap::_rel_pathname_map, &FileMap::_uni_pathname_map, &FileMap::_basename_map, &FileMap::_fname_map}) {
    // Unlike in the constructor, the newcomer wins, and without a log entry.
    for (const auto& [key, info] : other.*map) (this->*map).Set(key, info);
  }
}

Ref<FileInfo> FileMap::GetFileInfo(std::string_view name, bool raise_error) const {
  // The untagged paths come first, so a tagged file takes precedence over a plain one listed at
  // exactly "ui/login.ab".
  for (const FileList* map : {&_uni_pathname_map, &_rel_pathname_map, &_basename_map, &_fname_map}) {
    if (const Ref<FileInfo>* info = map->Find(name)) return *info;
  }
  if (raise_error) Log::LogError("GetFileInfo, cant find name:{0}", name);
  return nullptr;
}

FileInfos FileMap::FindFiles(std::string_view prefix) const {
  FileInfos found;
  for (const auto& [path, info] : _rel_pathname_map) {
    // A plain text comparison, not one by folder: "ui/log" also finds "ui/login.ab".
    if (path.starts_with(prefix)) found.push_back(info);
  }
  return found;
}

void FileMap::Dump() const {
  std::string text = "FileList.Dump\n";
  const auto add = [&](std::string_view title, const FileList& map) {
    text += title;
    for (const auto& [key, info] : map) text += Format("    {0} -> {1}\n", key, info->rel_pathname);
  };
  add("  rel_pathname_map\n", _rel_pathname_map);
  add("  fname_map\n", _fname_map);
  add("  basename_map\n", _basename_map);
  HostLog::Info(text);
}

void FileMap::Init(std::string lang_id, int tex_quality) {
  // Has to precede the move of `lang_id` below.
  Filename = FileListUtils::GetFilename(lang_id, tex_quality);
  LangId = std::move(lang_id);
  TexQuality = tex_quality;
}

}  // namespace dravik

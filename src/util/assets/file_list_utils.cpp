#include "util/assets/file_list_utils.h"

namespace dravik::FileListUtils {
namespace {

constexpr std::string_view kOpening = "--";
constexpr int kFullQuality = 1;

/// A view into `fmts`; empty when the prefix is not there.
std::string_view FindFormat(std::string_view fmts, std::string_view prefix) {
  const size_t opening = fmts.find(kOpening);
  const size_t start = opening == fmts.npos ? opening : fmts.find(prefix, opening + 1);
  if (start == fmts.npos) return {};
  return fmts.substr(0, fmts.find('-', start + 1)).substr(start);
}

}  // namespace

std::string GetFilename(std::string_view lang_id, int tex_quality) {
  return "filelist" + GetNameFormat(lang_id, tex_quality) + ".txt";
}

std::string GetNameFormat(std::string_view lang_id, int tex_quality) {
  std::string fmts;
  if (lang_id != "cn") fmts = AddFormat(fmts, Format("-l{0}", lang_id));
  if (tex_quality != kFullQuality) fmts = AddFormat(fmts, "-q2");
  return fmts;
}

void SplitBaseNameFormat(std::string_view fname, std::string& basename, std::string& fmts) {
  const std::string name = Files::Path(fname).stem();
  basename = name.substr(0, name.find(kOpening));
  fmts = name.substr(basename.size());
}

std::string GetFormat(std::string_view fmts, std::string_view prefix) { return std::string(FindFormat(fmts, prefix)); }

bool HasFormat(std::string_view fmts, std::string_view prefix) { return !FindFormat(fmts, prefix).empty(); }

std::string RemoveFormat(std::string_view fmts, std::string_view prefix) {
  const std::string_view format = FindFormat(fmts, prefix);
  std::string rest(fmts);
  if (format.empty()) return rest;
  rest.erase(format.data() - fmts.data(), format.size());
  const bool was_only_format = rest.size() == fmts.find(kOpening) + 1;
  if (was_only_format) rest.pop_back();
  return rest;
}

std::string AddFormat(std::string_view fmts, std::string_view format) {
  return Format("{0}{1}", fmts.empty() ? "-" : fmts, format);
}

}  // namespace dravik::FileListUtils

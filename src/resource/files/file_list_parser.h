#pragma once

#include "resource/files/file_info.h"

/// The text of a file list: one `rel_pathname,version,size[,res_ver]` a line.
namespace dravik::FileListParser {

/// Incomplete lines are skipped. A bad number or path throws, and so does a path that leaves the list's folder.
/// `line_count` receives the number of lines that are neither empty nor begin with `skip_prefix`.
FileList ParseFilelist(std::string_view basepath, ByteView buff, std::string_view skip_prefix = {},
                       int* line_count = nullptr);
/// The line's completed record without a base, or null for a line that is skipped.
Ref<FileInfo> ParseLine1(std::string_view line);

/// "a.b.c.d" as a << 24 | b << 16 | c << 8 | d; missing parts are 0. A part that is no number throws.
uint32_t ParseVer(std::string_view text);

std::string FormatLine(std::string_view pathname, std::string_view version, int32_t size);
std::string FormatLines(const FileList& list);

/// The two words of a version text, which ties itself to the size of its file.
struct VersionWords {
  uint32_t time = 0;
  uint32_t crc = 0;
};

/// Absent unless the text is 16 hexadecimal digits.
Optional<VersionWords> DecodeVersion(std::string_view version, int32_t size);
/// Whether the version text was made for a file of this size.
bool CheckVersion(std::string_view version, int32_t size);
std::string EncodeVersion(uint32_t time, int32_t size);
/// For tools that write lists: a version text that depends on the stored bytes alone.
std::string VersionOf(ByteView content);

}  // namespace dravik::FileListParser

#pragma once

#include "util/collections/string_dict_utils.h"

namespace dravik {

class LocalIniFile;
class RemoteIniFile;

/// One deployment of the game's back end. The platform list fills the fields by name.
struct PlatformInfo : Record {
  RECORD(PlatformInfo);
  MEMBER(std::string, name);
  /// The content servers, each ending with "/". All but the first may be empty.
  MEMBER(std::string, res_url);
  MEMBER(std::string, res_url2);
  MEMBER(std::string, res_url3);
  MEMBER(std::string, res_url4);
  MEMBER(std::string, servlist_url);
  MEMBER(std::string, report_url);
  MEMBER(std::string, report_crash_url);
  MEMBER(int32_t, is_test_platform);
  MEMBER(std::string, config_str);
  /// The app version that the configuration requires.
  MEMBER(std::string, remote_version);
  /// Seconds since the start at which `config` was loaded.
  MEMBER(float, config_time);

  /// Absent until it is loaded.
  Shared<StringDict> config;

  bool IsTest() const { return is_test_platform == 1; }
};

/// The platform's content servers, the fastest first.
class CdnInfo : public Object {
 public:
  /// An empty address is left out.
  void AddCdnUrl(std::string url);
  const std::string& FastestResUrl() const { return cdn_url_list->front(); }
  /// Every server that was ever added is reached over https or is on this machine.
  bool IsVerified() const { return _verified; }

  /// Download runs share the list while the server test reorders it.
  SharedArray<std::string> cdn_url_list = SharedArray<std::string>::Make();

 private:
  bool _verified = true;
};

/// "major.minor.build". A part that is missing or no number is 0.
struct VersionNum {
  explicit VersionNum(std::string_view text);

  bool IsMajorMinorEqual(const VersionNum& other) const { return major == other.major && minor == other.minor; }
  /// As numbers compare: the minors count only under equal majors, so 2.0 is not below 1.5.
  bool IsMajorMinorLess(const VersionNum& other) const {
    return std::tie(major, minor) < std::tie(other.major, other.minor);
  }
  std::string ToString() const { return Format("{0}.{1}.{2}", major, minor, build); }

  int32_t major = 0;
  int32_t minor = 0;
  int32_t build = 0;
};

/// What the game loader has found out about the platform.
class GameLoaderModel : public Object {
 public:
  static constexpr const char* kConfigError = "platform version config error!";

  /// That of `MM::game_loader`.
  static Ref<GameLoaderModel> Current();

  /// Takes the content servers afresh from the platform, or in the editor from "config.txt".
  void InitCdn();
  void Clear() { Platform = nullptr; }
  /// The system's name in requests: "editor" in an editor that does not pose as a device.
  static std::string OsName();
  /// The address of the platform list.
  static std::string FillUrlParams(std::string_view base_url);
  /// Leaves the platform's `config` absent when there is none to be had.
  Routine LoadPlatformConfig(Ref<PlatformInfo> platform);

  /// Null until one is chosen.
  Ref<PlatformInfo> Platform;
  Ref<PlatformInfo> LastPlatform;
  /// Absent unless the configuration names the area's languages.
  SharedArray<std::string> supported_langs;
  Ref<LocalIniFile> LocalVersionInfo;
  /// The announced versions of the shared files and of the private ones.
  Ref<RemoteIniFile> RemoteVersionInfo;
  Ref<RemoteIniFile> RemoteVersionInfo2;
  /// The editor's own content server, if it has one.
  std::string LocalResUrl;
  Ref<CdnInfo> cdn;
};

}  // namespace dravik

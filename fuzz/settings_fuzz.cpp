// A settings file holds any bytes after a crash or an edit by hand: every value reads as any kind without a fault,
// what is saved reads back the same, and the mailbox's read marks survive a save and a load.

#include <unistd.h>

#include <cstdlib>
#include <map>

#include "features/mail/mail_box_control.h"
#include "util/convert/convert_utils.h"
#include "util/settings/my_player_prefs.h"

namespace {

/// In the order of their keys: the file keeps its lines sorted.
std::map<std::string, std::string> Entries() {
  std::map<std::string, std::string> entries;
  for (const auto& [key, value] : dravik::MyPlayerPrefs::dicts()) entries.emplace(key, value);
  return entries;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace dravik;
  HostLog::SetConsoleLevel(LogLevel::kException);
  static const Files::Path folder = [] {
    const Files::Path path = std::filesystem::temp_directory_path() / Format("settings_fuzz.{0}", getpid());
    std::filesystem::create_directories(path);
    // A run ends by `exit`, and the program keeps no static destructors.
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(folder, ignored);
    });
    return path;
  }();
  Files::Write(folder / "prefs.ini", Bytes(data, data + size));
  MyPlayerPrefs::Load(folder.native());
  for (const auto& [key, value] : MyPlayerPrefs::dicts()) {
    MyPlayerPrefs::GetInt(key);
    MyPlayerPrefs::GetLong(key);
    MyPlayerPrefs::GetFloat(key);
    MyPlayerPrefs::GetBoolean(key);
  }

  // A control lives as long as the program, so one serves every input.
  static const Ref<MailBoxControl> mailbox = New<MailBoxControl>();
  mailbox->LoadReadFlag();
  mailbox->SaveReadFlag();
  // A change of one key makes the save write the file, whose other keys must read back as they were.
  constexpr std::string_view kChanged = "settings_fuzz";
  MyPlayerPrefs::SetString(kChanged, "1");
  const auto saved = Entries();
  MyPlayerPrefs::Save();
  MyPlayerPrefs::Load(folder.native());
  if (Entries() != saved) std::abort();
  mailbox->LoadReadFlag();
  for (const std::string& piece : Split(MyPlayerPrefs::GetString("ReadMailList"), ',')) {
    const int32_t id = ConvertUtils::ToInt(piece, 0);
    if (!mailbox->IsMailRead(id)) std::abort();
  }
  return 0;
}

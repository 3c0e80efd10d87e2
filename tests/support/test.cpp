#include "tests/support/test.h"

#include "base/text/hex.h"
#include "core/module/module.h"
#include "core/time/app_time.h"
#include "net/dispatch/opcode_map.h"
#include "platform/host/clock.h"
#include "platform/host/folders.h"
#include "platform/scene/scene.h"
#include "sandbox/temporary_folder.h"

namespace dravik {
namespace {

std::mutex g_mutex;
ExpectedErrors* g_expected = nullptr;

}  // namespace

ExpectedErrors::ExpectedErrors() {
  const std::lock_guard lock(g_mutex);
  _outer = std::exchange(g_expected, this);
}

ExpectedErrors::~ExpectedErrors() {
  const std::lock_guard lock(g_mutex);
  g_expected = _outer;
}

Array<std::string> ExpectedErrors::Lines() const {
  const std::lock_guard lock(g_mutex);
  return _lines;
}

bool ExpectedErrors::Has(std::string_view part) const {
  return Lines().Any([&](const std::string& line) { return Contains(line, part); });
}

void WatchLoggedErrors() {
  HostLog::AddHook([](LogLevel level, std::string_view text) {
    if (level < LogLevel::kError) return;
    const std::lock_guard lock(g_mutex);
    if (g_expected) {
      g_expected->_lines.emplace_back(text);
    } else {
      ADD_FAILURE() << "Logged an error: " << text.substr(0, text.find('\n'));
    }
  });
}

void StartEachTestAfresh() {
  struct Listener : testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo& /*test*/) override {
      ModuleBase::ForgetAll();
      OpcodeMap::ForgetAll();
      Scene::atmosphere() = {};
      Folders::SetPackage({});
      Folders::SetData({});
      AppTime::time = AppTime::deltaTime = AppTime::realtimeSinceStartup = 0;
      AppTime::unscaledTime = AppTime::unscaledDeltaTime = 0;
      AppTime::frameCount = 0;
      HostClock::SetTimeScale(1);
      HostClock::SetTargetFrameRate(0);
    }
  };
  testing::UnitTest::GetInstance()->listeners().Append(new Listener);
}

const Files::Path& TestFolder() {
  [[clang::always_destroy]] static const sandbox::TemporaryFolder folder;
  return folder.path;
}

Bytes Hex(std::string_view digits) { return *TryParseHex(Join(SplitAny(digits, kWhiteSpace), "")); }

void PrintTo(const Value& value, std::ostream* out) { *out << value.KindName() << ' ' << value.ToString(); }

}  // namespace dravik

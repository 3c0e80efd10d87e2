/*
 * Checks that the network settings are read from device.ini in the package and data folders, and
 * that missing or malformed entries leave the values as they were.
 */
#include "net/socket/net_settings.h"

#include "core/app/launch.h"
#include "platform/host/folders.h"
#include "tests/support/frames.h"

namespace dravik {
namespace {

using NetSettingsTest = FrameTest;

TEST_F(NetSettingsTest, ComeFromTheDevicesSettings) {
  Folders::SetPackage(TestFolder());
  Folders::SetData(TestFolder() / "data");
  // The two files add up: the keys come from the package, the packet size from the data folder.
  // Hex digits may be in either case.
  Files::Write(TestFolder() / "device.ini",
               "net.scramble_key=000102030405060708090a0b0c0d0eFF\nnet.proxy_scramble_keys=1011121314151617\n");
  Files::Write(TestFolder() / "data/device.ini", "net.max_packet_size=4096\n");
  Launch({});
  EXPECT_EQ(NetSettings::scramble_key, Hex("00 01 02 03 04 05 06 07 08 09 0a 0b 0c 0d 0e ff"));
  EXPECT_THAT(NetSettings::proxy_scramble_keys, testing::ElementsAre(16, 17, 18, 19, 20, 21, 22, 23));
  EXPECT_EQ(NetSettings::max_packet_size, 4096);
}

TEST(NetSettings, KeepTheirDefaultsWhenMissingOrMalformed) {
  const Bytes key = NetSettings::scramble_key;
  NetSettings::Load({});
  // Two key bytes are too few, zz is not hex, and a size may neither be negative nor carry a unit.
  const std::pair<std::string, std::string> malformed[] = {
      {"net.scramble_key", "0011"},
      {"net.proxy_scramble_keys", "10111213141516zz"},
      {"net.max_packet_size", "-1"},
      {"net.max_packet_size", "16M"},
  };
  for (const auto& [name, value] : malformed) EXPECT_THROW(NetSettings::Load({{name, value}}), FormatError) << value;
  EXPECT_EQ(NetSettings::scramble_key, key);
  EXPECT_EQ(NetSettings::max_packet_size, 16 << 20);
}

}  // namespace
}  // namespace dravik

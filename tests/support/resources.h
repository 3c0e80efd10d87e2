#pragma once

#include "tests/support/frames.h"

namespace dravik {

class Task;

/// A fixture with the resource layer and the base managers running, over data and package folders of its own. Every
/// frame steps the application's clock and the tasks.
class ResourceTest : public FrameTest {
 public:
  explicit ResourceTest(HostOptions::Display display = HostOptions::Display::kNone);
  ~ResourceTest() override;

  /// Stores the file as an update would have, so that the `GameResPool` finds it. A name that ends in ".gz" is packed.
  static void AddFile(const std::string& rel_pathname, ByteView content);
  static void AddFile(const std::string& rel_pathname, std::string_view text) { AddFile(rel_pathname, AsBytes(text)); }
  /// Stores an atlas in which every sprite is 5 x 2.
  static void AddAtlas(const std::string& name, const Array<std::string>& sprites);
  /// The bytes that a content server holds for the file.
  static Bytes Stored(std::string_view rel_pathname, ByteView content);

  static Ref<Task> Start(Routine routine);
  /// Steps until the routine has ended, and fails the test if it does not.
  static void Finish(Routine routine);
};

}  // namespace dravik

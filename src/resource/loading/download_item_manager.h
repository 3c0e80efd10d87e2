#pragma once

#include "platform/scene/component.h"

namespace dravik {

class DownloadItem2;

/// The queue of items that are loading. It steps the most urgent ones once a frame, and holds each until it is done.
class DownloadItemManager : public Component {
 public:
  static void Init();
  static void AddLoading(Ref<DownloadItem2> item);
  static void OnSpeedChanged();
  /// True for the first who asks in a frame: one bundle file is opened a frame.
  static bool CanLoadAsync();
  /// The items still loading.
  static int LoadingCount();
  /// Drops the items that an earlier start of the game in the same process left loading, with their manager.
  static void ForgetAll();

  static inline Weak<DownloadItemManager> instance;
  /// The most items that are stepped in a frame.
  int max_loading = 30;

 private:
  void OnUpdate() override;
};

}  // namespace dravik

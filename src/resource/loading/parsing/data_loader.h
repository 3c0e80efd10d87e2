#pragma once

#include "resource/loading/download_item.h"

namespace dravik {

class ParseDataThread;

/// Gives a file's item with one hold for the loader's user.
using GetItemHandler = Callback<Ref<DownloadItem2>(const std::string&)>;
/// Reads a loaded item's `Text` or `Bytes`. It rejects the file by throwing or with `SetItemError`. Off the main
/// thread it touches only that item, and what nothing else uses until `WaitAll` has ended.
using ParseDataHandler = Action<Ref<DownloadItem2>>;

/// Loads a batch of data files and parses each as soon as it has arrived. It is used once:
///
///     const Ref<DataLoader> loader = DataLoader::ForUser("DB");
///     Task::SetLeave([loader] { loader->ReleaseAllItems("DB"); });
///     loader->Add("hero.csv", &ParseTable, true);
///     co_yield Task::Call(loader->WaitAll());
class DataLoader : public Object, public ILoading, public ILoading2 {
 public:
  explicit DataLoader(GetItemHandler get_item);
  ~DataLoader() override;
  /// A loader whose items come from the `GameResPool`, at the lowest speed.
  static Ref<DataLoader> ForUser(std::string user);

  /// Parses on the loader's thread, one file at a time, or on the main thread.
  void Add(std::string name, ParseDataHandler parser, bool use_thread);
  /// Parses beside up to four other files.
  void AddToThreadPool(std::string name, ParseDataHandler parser);
  /// Ends when every file is loaded and parsed. Adding a file afterwards throws.
  Routine WaitAll();

  bool IsDone() override { return _is_done; }
  /// The error of the first file that failed to load, else of the first whose parser threw.
  std::string Error() const override { return _error; }
  void GetProgress(ProgressInfo& info) const override;
  /// The files that failed to load or were rejected.
  int GetErrorCount() const;
  /// Makes the next update fetch those files again.
  void ClearErrorItem();
  /// Gives up the files. Parses that have not begun are dropped.
  void ReleaseAllItems(ResUser user);

 private:
  enum class ParseOn { kMainThread, kOwnThread, kThreadPool };
  struct ItemInfo;

  void Add(std::string name, ParseDataHandler parser, ParseOn where);
  void OnLoaded(const Ref<ItemInfo>& file);
  std::string FirstError() const;

  GetItemHandler _get_item_func;
  Array<Ref<ItemInfo>> _item_list;
  bool _start_wait = false;
  bool _is_done = false;
  std::string _error;
  // Last, so that they have stopped before the files are dropped.
  std::unique_ptr<ParseDataThread> _thread;
  std::unique_ptr<ParseDataThread> _pool;
};

}  // namespace dravik

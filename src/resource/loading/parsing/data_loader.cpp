#include "resource/loading/parsing/data_loader.h"

#include "core/log/log.h"
#include "resource/loading/game_res_pool.h"
#include "resource/loading/parsing/parse_data_thread.h"

namespace dravik {
namespace {

constexpr int kPoolThreads = 5;

ParseDataThread& Started(std::unique_ptr<ParseDataThread>& workers, int thread_count) {
  if (!workers) workers = std::make_unique<ParseDataThread>(thread_count);
  return *workers;
}

}  // namespace

struct DataLoader::ItemInfo : Object {
  /// A parser that throws fails its file as one that rejects it does, wherever it ran: the callers count the failed
  /// files to decide whether what they built is whole and to fetch those files again, and a file that could not be
  /// parsed is as broken as one that could not be loaded.
  void Parse() {
    try {
      parser(item);
    } catch (const std::exception& error) {
      parse_error = Format("parse error! info:{0}, err:{1}", name, error);
      item->SetItemError(parse_error);
      Log::LogError(parse_error);
    }
  }

  std::string name;
  Ref<DownloadItem2> item;
  ParseDataHandler parser;
  ParseOn where = ParseOn::kMainThread;
  /// Kept apart from the item's error, which a parser may be writing.
  std::string load_error;
  std::string parse_error;
};

DataLoader::DataLoader(GetItemHandler get_item) : _get_item_func(std::move(get_item)) {}

DataLoader::~DataLoader() = default;

Ref<DataLoader> DataLoader::ForUser(std::string user) {
  return New<DataLoader>([user = std::move(user)](const std::string& name) {
    return GameResPool::GetItem(name, user, LoadingSpeed::Smooth);
  });
}

void DataLoader::Add(std::string name, ParseDataHandler parser, bool use_thread) {
  Add(std::move(name), std::move(parser), use_thread ? ParseOn::kOwnThread : ParseOn::kMainThread);
}

void DataLoader::AddToThreadPool(std::string name, ParseDataHandler parser) {
  Add(std::move(name), std::move(parser), ParseOn::kThreadPool);
}

void DataLoader::Add(std::string name, ParseDataHandler parser, ParseOn where) {
  if (_start_wait) throw UsageError("已经完成, 不可以再添加");
  const Ref<ItemInfo> file = New<ItemInfo>();
  file->item = _get_item_func(name);
  file->name = std::move(name);
  file->parser = std::move(parser);
  file->where = where;
  _item_list.push_back(file);
  file->item->SetCallback({this, [this, held = Weak(file)] {
    if (held) OnLoaded(held);
  }});
}

void DataLoader::OnLoaded(const Ref<ItemInfo>& file) {
  file->load_error = file->item->Error();
  if (!file->load_error.empty()) return;

  // A bare pointer, so that no worker drops a last reference. The workers stop before the list is dropped.
  const auto parse = [target = file.get()] { target->Parse(); };
  switch (file->where) {
    case ParseOn::kMainThread: return parse();
    case ParseOn::kOwnThread: return Started(_thread, 1).Add(parse);
    case ParseOn::kThreadPool: return Started(_pool, kPoolThreads).Add(parse);
  }
}

Routine DataLoader::WaitAll() {
  _start_wait = true;
  while (_item_list.Any([](const Ref<ItemInfo>& file) { return !file->item->IsDone(); })) co_yield 0;
  while ((_thread && !_thread->IsIdle()) || (_pool && !_pool->IsIdle())) co_yield 0;
  _thread = nullptr;
  _pool = nullptr;

  _is_done = true;
  _error = FirstError();
  if (HasError()) Log::LogError("error load csv");
}

std::string DataLoader::FirstError() const {
  for (const auto kind : {&ItemInfo::load_error, &ItemInfo::parse_error}) {
    for (const Ref<ItemInfo>& file : _item_list) {
      if (!((*file).*kind).empty()) return (*file).*kind;
    }
  }
  return {};
}

void DataLoader::GetProgress(ProgressInfo& info) const {
  for (const Ref<ItemInfo>& file : _item_list) file->item->GetProgress(info);
}

int DataLoader::GetErrorCount() const {
  return _item_list.Where([](const Ref<ItemInfo>& file) { return file->item->HasError(); }).size();
}

void DataLoader::ClearErrorItem() {
  for (const Ref<ItemInfo>& file : _item_list) {
    if (file->item->HasError()) file->item->SetInvalidCache();
  }
}

void DataLoader::ReleaseAllItems(ResUser user) {
  _thread = nullptr;
  _pool = nullptr;
  for (const Ref<ItemInfo>& file : std::exchange(_item_list, {})) {
    file->ExpireWeakRefs();
    file->item->Release(user);
  }
}

}  // namespace dravik

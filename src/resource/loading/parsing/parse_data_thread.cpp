/*
 * Runs queued jobs on a fixed set of threads that share one queue under one mutex; `_pending`
 * exists exactly while an added job has yet to finish.
 */
#include "resource/loading/parsing/parse_data_thread.h"

namespace dravik {

ParseDataThread::ParseDataThread(int thread_count) {
  for (int i = 0; i < thread_count; ++i) _threads.emplace_back([this](const std::stop_token& stop) { Work(stop); });
}

void ParseDataThread::Add(std::function<void()> job) {
  const std::scoped_lock lock(_mutex);
  _jobs.push_back(std::move(job));
  if (_unfinished++ == 0) _pending.emplace();
  _has_data_event.notify_one();
}

bool ParseDataThread::IsIdle() const {
  const std::scoped_lock lock(_mutex);
  return _unfinished == 0;
}

void ParseDataThread::Work(const std::stop_token& stop) {
  std::unique_lock lock(_mutex);
  // The wait also returns true when a stop is requested while jobs are queued, so the second test
  // drops them.
  while (_has_data_event.wait(lock, stop, [this] { return !_jobs.empty(); }) && !stop.stop_requested()) {
    const std::function<void()> job = std::move(_jobs.front());
    _jobs.pop_front();
    lock.unlock();
    job();
    lock.lock();
    if (--_unfinished == 0) _pending.reset();
  }
}

}  // namespace dravik

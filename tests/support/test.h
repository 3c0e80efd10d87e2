#pragma once

// What every test includes. Each test runs in a process of its own, and fails on any error that it logs
// outside an `ExpectedErrors`.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/base.h"

namespace dravik {

/// Collects the errors and exceptions logged while it lives, instead of failing the test.
class ExpectedErrors {
 public:
  ExpectedErrors();
  ExpectedErrors(const ExpectedErrors&) = delete;
  ExpectedErrors& operator=(const ExpectedErrors&) = delete;
  ~ExpectedErrors();

  Array<std::string> Lines() const;
  int Count() const { return Lines().size(); }
  bool Has(std::string_view part) const;

 private:
  friend void WatchLoggedErrors();

  ExpectedErrors* _outer;
  Array<std::string> _lines;
};

/// A hook on the log until `Remove`, or the end of the test that throws before it: left behind, it would write into the
/// finished test's variables.
class LogHook {
 public:
  explicit LogHook(HostLog::Hook hook) : _id(HostLog::AddHook(std::move(hook))) {}
  LogHook(const LogHook&) = delete;
  LogHook& operator=(const LogHook&) = delete;
  ~LogHook() { Remove(); }

  void Remove() {
    if (_id) HostLog::RemoveHook(*std::exchange(_id, std::nullopt));
  }

 private:
  Optional<int> _id;
};

/// Makes a logged error fail the running test. The test program calls it once.
void WatchLoggedErrors();
/// Starts each test without the modules, settings, folders, clocks, tasks, tables, pools, caches, input and event
/// handlers that the ones before it left, as if in a process of its own. The test program calls it once.
void StartEachTestAfresh();

/// An empty folder that is removed when the test's process ends. Every call gives the same one.
const Files::Path& TestFolder();

/// "01 ff 7A" as bytes.
Bytes Hex(std::string_view digits);

void PrintTo(const Value& value, std::ostream* out);

}  // namespace dravik

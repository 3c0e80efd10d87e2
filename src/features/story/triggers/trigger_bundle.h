#pragma once

#include "features/story/triggers/trigger_base.h"

namespace dravik::entity {
struct SceneBase;
}

namespace dravik::scenario {

class TriggerRunner;

/// Hands a routine's result back to its caller.
template <class T>
struct OutObj : Object {
  T obj{};
};

/// A scene's trigger file "trigger_{scene id}.csv", fetched, parsed and compiled into one runner per trigger. A scene
/// whose file the content does not list has no story, and no error.
class TriggerBundle : public Object {
 public:
  explicit TriggerBundle(const entity::SceneBase& sbase);
  /// Parsed and compiled at once, from the text of a file.
  explicit TriggerBundle(std::string_view text);

  static std::string FileName(int32_t scene_id);

  bool HasTigger() const { return _fname.has_value(); }
  Routine Load();
  std::string ToString() const override;

  /// Empty, or the first failure of loading.
  std::string Error;
  /// In file order; null until a trigger was compiled.
  SharedArray<Ref<TriggerRunner>> RunnerList;

  /// The rows of a file; absent when it could not be read.
  using Rows = OutObj<Optional<Array<Ref<TriggerBase>>>>;
  void ParseText(std::string_view text, Rows& ret);
  void ParseTiggerBlock(const Rows& ret);
  /// Drops the leading blanks of each row's `cmd_type`, so that "  //" marks a comment.
  static void TrimSpaces(Array<Ref<TriggerBase>>& list);

 private:
  Routine _LoadTriggerCSV(std::string name, Ref<Rows> ret);
  void Fail(std::string error);

  Optional<std::string> _fname;
};

}  // namespace dravik::scenario

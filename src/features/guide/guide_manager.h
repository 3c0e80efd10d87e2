#pragma once

#include "base/base.h"

namespace dravik::task_guide {

class GuideBase;
enum class GuideId : int32_t;

/// The engine of the tutorial guides: it declares them, loads which the server counts complete, chooses the one to
/// play and runs it, at most one at a time. A choice is asked for by events and made once after a short delay, never
/// every frame. The registry's conditions, targets and press actions are functions of this namespace too.
namespace GuideManager {

/// Declares every guide anew, none complete but those of `arr`.
void Init(const SharedArray<int32_t>& arr);
/// Stops the playing guide and forgets every guide.
void Clear();
/// After `Task::ForgetAll`, which dropped the playing guide's run without letting it leave: forgets every guide, the
/// one under way, the next one and the trace, as a new process has none.
void ForgetAll();
/// Every top-level guide counts complete exactly when the server's list holds its id; an absent list is empty.
void LoadStatus(const SharedArray<int32_t>& arr);
/// One choice `time_wait` ms after the last of a burst of requests; 0 is the next update of the tasks.
void DelayUpdateGuide(int32_t time_wait);
/// The choice: the playing guide goes on while it stays valid, else the highest valid guide starts.
void UpdateGuide();
/// Stops what played, checks `g` when asked, and starts it.
bool CheckAndPlay(GuideBase& g, bool check);
/// The first top-level guide of the id.
bool CheckAndPlay(GuideId id, bool check);
/// The guide of a title task; `has_task` tells whether there is one.
bool CheckAndPlay(int32_t task_id, bool& has_task);
/// A dynamic guide named by `prefix` and `idx`, played next within 3 s.
void CheckAndPlay(std::string_view prefix, int32_t idx, int32_t arg1, int32_t arg2);
void SetNextGuide(GuideId id);
void CancelGuide();
/// Plays the guide at once, unchecked, freed of its tasks until the guides are declared anew.
void DebugRun(int32_t id);
/// Declares every guide (the registry).
void RegisterAllGuides();

bool IsComplete(GuideId id);
GuideBase* FindGuide(int32_t id);
/// For a `NopGuide` only.
void SetComplete(GuideId id);
bool IsPlaying();
bool OpenIdIsGuide(int32_t open_id);
GuideBase* GetCurrectEffectGuide();
/// Completes by hand the guides of functions opened otherwise than by `new_open_id`.
void CheckComplete();

/// A line of the trace ring, kept only where the developer's setting is on.
void Trace(std::string_view text);
template <class... Args>
void Trace(std::string_view format, const Args&... args) {
  Trace(std::string_view(Format(format, args...)));
}
/// Oldest first.
Array<std::string> GetLogs();
void ClearLogs();
std::string DumpLogs();

/// A function opened anew, for `CheckComplete`.
inline int32_t new_open_id = 0;
/// At the end of every guide's run.
inline Multicast<> OnLeaveGuideEvent;
/// The trace ring's capacity.
inline constexpr size_t kLogCapacity = 200;
/// Of a next guide, in seconds.
inline constexpr float kNextGuideTimeout = 3;

}  // namespace GuideManager
}  // namespace dravik::task_guide

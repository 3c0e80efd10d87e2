#include "bench/support/allocations.h"
#include "bench/support/home_client.h"
#include "core/module/plugin_mm.h"
#include "data/db/db.h"
#include "data/db/tables/activity.h"
#include "features/activity/adventure/adventure_control.h"
#include "features/activity/adventure/adventure_messages.h"
#include "features/activity/adventure/adventure_panel.h"
#include "net/dispatch/opcode_map.h"
#include "sandbox/player/client_driver.h"
#include "util/time/time_utils.h"

namespace dravik {

using namespace PackAdventure;
using sandbox::ClientDriver;

/// The map window with as many points as a bench asks, each a copy of the layout's first point's node.
struct AdventureMapBench {
  static constexpr int kMap = 77;

  /// Points on a grid, each after the one before it, every other one after the one two before it too: 1.5 links a
  /// point. Every third is done, the next open, the next locked.
  static Ref<AdventurePanel> Open(int points) {
    HomeClient();
    const std::string header =
        "-\nid,parent_sort_id,point_id,tollgate_id,prev_ids,next_ids,point_type,point_effect_id,line_effect_id\n";
    DB::ParseAndInitCsvData("Adventure", header);
    std::string csv =
        "-\nid,parent_sort_id,point_id,tollgate_id,prev_ids,next_ids,point_type,point_effect_id,line_effect_id\n";
    const auto list = [](std::string items) { return "\"{" + items + "}\""; };
    for (int id = 1; id <= points; ++id) {
      const std::string prev = id == 1                 ? list("")
                               : id % 2 == 0 && id > 2 ? list(Format("{0},{1}", id - 1, id - 2))
                                                       : list(Format("{0}", id - 1));
      const int type = id % 4 == 0 ? 3 : 1;
      csv += Format("{0},{1},{2},701010,", 10'000 + id, kMap, id) + prev + "," + list(Format("{0}", id + 1)) +
             Format(",{0},404354,404355\n", type);
    }
    const Ref<AdventurePanel> panel = ShowNew<AdventurePanel>(AdventurePanel::Opening{
        .tree = "period_act_1_adventure", .parent_sort_id = kMap, .activity_id = 7, .in_full_mode = false});
    ClientDriver::WaitUntil("the map", [&] { return panel->Visible(); });
    // The map's own rows are none of this map's: its nodes are made before the rows come.
    DB::ParseAndInitCsvData("Adventure", csv);
    const Weak<SceneObject> first = panel->FindChild("point_1");
    for (int id = 1; id <= points; ++id) {
      const Weak<SceneObject> node = panel->FindChild(Format("point_{0}", id), false, false);
      const Weak<SceneObject> point = node ? node : first->Clone(first->Parent());
      point->name = Format("point_{0}", id);
      point->rectTransform()->SetAnchoredPosition({(id % 10) * 200 - 1000.0F, (id / 10) * 150 - 1500.0F});
    }
    panel->CollectPoints();
    return panel;
  }

  static Ref<B2C_GET_POINT_LIST> ListOf(int points) {
    return Make<B2C_GET_POINT_LIST>([&](auto& r) {
      r.parent_sort_id = kMap;
      r.point_list = Repeated<pointData>::Make();
      for (int id = 1; id <= points; ++id) {
        r.point_list->push_back(Make<pointData>([&](auto& p) {
          p.point_id = id;
          p.status = static_cast<uint8_t>(id % 3 == 0   ? POINT_STATUS_DONE
                                          : id % 3 == 1 ? POINT_STATUS_OPEN
                                                        : POINT_STATUS_CLOSED);
          p.open_time = TimeUtils::GetServerTimeSec() - 60;
        }));
      }
    });
  }

  /// A new list of the map's points, redrawn: 200 points and their 300 links should cost at most 2.2 times as much as
  /// 100 and 150.
  static void Redraw(benchmark::State& state) {
    const int points = static_cast<int>(state.range(0));
    const Ref<AdventurePanel> panel = Open(points);
    const Ref<B2C_GET_POINT_LIST> list = ListOf(points);
    Timings timings;
    for (auto _ : state) {
      const auto start = ThreadCpuTime();
      OpcodeMap::DispatchProbuf(ToInt(B2C_GET_POINT_LIST::kOpcode), list);
      timings.Add(ThreadCpuTime() - start);
    }
    timings.Report(state);
    int lines = 0;
    for (const auto& [id, entity] : panel->_ponit_dict) lines += entity.cu_line.size() + entity.xi_line.size();
    state.counters["lines"] = lines;
    panel->Hide();
    ClientDriver::Step(5);
  }

  /// One frame of the zoom: the lines' widths, the scale of the map and its clouds, and the map's place; no
  /// allocation.
  static void ZoomFrame(benchmark::State& state) {
    const Ref<AdventurePanel> panel = Open(200);
    OpcodeMap::DispatchProbuf(ToInt(B2C_GET_POINT_LIST::kOpcode), ListOf(200));
    const Weak<RectTransform> root = panel->_map_scale->rectTransform();
    float rate = 0;
    {
      // Only the zoom's frames: the window's hide and the frames after it are no part of them.
      const AllocationCounter allocations(state);
      for (auto _ : state) {
        rate = rate >= 1 ? 0 : rate + 0.01F;
        panel->SetLineWidths(0.025F + 0.025F * rate, 0.01F + 0.01F * rate);
        panel->SetScale(panel->_map_scale_from + (1 - panel->_map_scale_from) * rate, false);
        root->SetAnchoredPosition({100 * rate, -100 * rate});
      }
    }
    panel->Hide();
    ClientDriver::Step(5);
  }
};

BENCHMARK(AdventureMapBench::Redraw)
    ->Name("AdventureMapRedraw")
    ->Arg(100)
    ->Arg(200)
    ->Iterations(100)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(AdventureMapBench::ZoomFrame)->Name("AdventureMapZoomFrame");

}  // namespace dravik

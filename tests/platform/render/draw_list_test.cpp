#include "platform/render/device/draw_list.h"

#include <fstream>
#include <random>

#include "platform/host/device.h"
#include "platform/render/materials/material.h"
#include "platform/render/materials/shader.h"
#include "tests/support/allocations.h"
#include "tests/support/frames.h"

namespace dravik {
namespace {

using DrawListTest = FrameTest;

/// Of a size whose projection and back leaves whole pixels as they were, so that edges that meet stay apart.
constexpr Gpu::PixelBox kView{0, 0, 512, 1024};
constexpr int kMaxLookBack = 24;

/// Positions in pixels of the view.
Matrix4 PixelProjection() {
  Matrix4 projection(0);
  projection[0].x = 2.0F / kView.width;
  projection[1].y = 2.0F / kView.height;
  projection[3] = {-1, -1, -1, 1};
  return projection;
}

/// A quad of one of three materials, with the stamp of its geometry.
struct Quad {
  Quad(const Rect& area, int material) : area(area), material(material) { Reshape(area); }
  void Reshape(const Rect& to) {
    area = to;
    geometry.Clear();
    geometry.AddQuad(to, kUnitRect, Color::White());
    stamp = DrawList::NewStamp();
  }

  Rect area;
  int material;
  GeometryBuffer geometry;
  uint64_t stamp;
  Color tint = Color::White();
};

class Pieces {
 public:
  explicit Pieces(uint32_t seed) : _random(seed) {}

  Rect AnyArea() {
    // Mostly small, now and then the whole screen or off it; on whole pixels, so that edges meet.
    const int size = std::uniform_int_distribution(0, 19)(_random);
    const float width = size == 0 ? 600.0F : static_cast<float>(std::uniform_int_distribution(0, 120)(_random));
    const float height = size == 0 ? 1000.0F : static_cast<float>(std::uniform_int_distribution(0, 60)(_random));
    return {static_cast<float>(std::uniform_int_distribution(-60, 560)(_random)),
            static_cast<float>(std::uniform_int_distribution(-30, 980)(_random)), width, height};
  }
  int AnyMaterial() { return std::uniform_int_distribution(0, 2)(_random); }
  int Below(int count) { return std::uniform_int_distribution(0, count - 1)(_random); }

 private:
  std::mt19937 _random;
};

/// Draws the quads into the list, stamped, or, without `stamped`, as geometry that may have changed in place.
const std::array<Ref<Material>, 3>& Materials() {
  static const std::array<Ref<Material>, 3> materials{New<Material>(Shader::Find("UI/Default")),
                                                      New<Material>(Shader::Find("UI/Default")),
                                                      New<Material>(Shader::Find("UI/Default"))};
  return materials;
}

DrawList::Drawn Draw(DrawList& list, const std::vector<std::unique_ptr<Quad>>& quads, bool stamped = true) {
  std::vector<DrawList::Drawn> drawn;
  DrawList::Record(&drawn);
  list.Begin(PixelProjection(), kView);
  for (const auto& quad : quads) {
    list.Add({.geometry = quad->geometry.View(),
              .material = Materials()[quad->material].get(),
              .tint = quad->tint,
              .stamp = stamped ? quad->stamp : 0},
             Matrix4(1));
  }
  list.Flush();
  DrawList::Record(nullptr);
  return drawn.at(0);
}

/// The batches as the rule reads: a piece joins the earliest batch of its material after the last batch that holds
/// a piece that it overlaps, looking back over at most 24 batches. Each is its material and its count of pieces.
std::vector<std::pair<int, int>> ByTheRule(const std::vector<std::unique_ptr<Quad>>& quads) {
  struct Batch {
    int material;
    std::vector<Rect> areas;
  };
  std::vector<Batch> batches;
  const Rect view = kView.ToRect();
  for (const auto& quad : quads) {
    if (!quad->area.Overlaps(view)) continue;
    const int count = static_cast<int>(batches.size());
    const int earliest = std::max(count - kMaxLookBack, 0);
    int after = earliest;
    for (int i = count - 1; i > earliest; --i) {
      if (std::ranges::any_of(batches[i].areas, [&](const Rect& area) { return area.Overlaps(quad->area); })) {
        after = i;
        break;
      }
    }
    int joins = count;
    for (int i = after; i < count; ++i) {
      if (batches[i].material == quad->material) {
        joins = i;
        break;
      }
    }
    if (joins == count) batches.push_back({quad->material, {}});
    batches[joins].areas.push_back(quad->area);
  }
  std::vector<std::pair<int, int>> shape;
  for (const Batch& batch : batches) shape.emplace_back(batch.material, static_cast<int>(batch.areas.size()));
  return shape;
}

std::vector<std::pair<int, int>> ShapeOf(const DrawList::Drawn& drawn) {
  std::vector<std::pair<int, int>> shape;
  for (size_t i = 0; i < drawn.states.size(); ++i) {
    const auto material = std::ranges::find(Materials(), drawn.states[i].material, &Ref<Material>::get);
    shape.emplace_back(material - Materials().begin(), drawn.index_counts[i] / 6);
  }
  return shape;
}

TEST_F(DrawListTest, APieceJoinsTheEarliestBatchOfItsStateThatNothingItOverlapsLiesAfter) {
  // Sparse screens merge into few batches, dense ones into many, past the look-back's reach.
  for (const auto [seed, count] : std::vector<std::pair<uint32_t, int>>{{1, 40}, {2, 400}, {3, 400}, {4, 1500}}) {
    Pieces pieces(seed);
    std::vector<std::unique_ptr<Quad>> quads;
    for (int i = 0; i < count; ++i) quads.push_back(std::make_unique<Quad>(pieces.AnyArea(), pieces.AnyMaterial()));
    DrawList list;
    EXPECT_EQ(ShapeOf(Draw(list, quads)), ByTheRule(quads)) << "seed " << seed;
  }
  // Runs of one material crowded into a small part of the view, as an effect's particles are, each run often
  // joining the last batch or one a few batches back.
  for (const uint32_t seed : {5, 6, 7}) {
    Pieces pieces(seed);
    std::vector<std::unique_ptr<Quad>> quads;
    for (int run = 0; run < 60; ++run) {
      const int material = pieces.AnyMaterial();
      for (int quad = pieces.Below(6); quad >= 0; --quad) {
        const Rect area = pieces.AnyArea();
        quads.push_back(std::make_unique<Quad>(
            Rect{100 + area.x / 8, 200 + area.y / 8, area.width / 4, area.height / 2}, material));
      }
    }
    DrawList list;
    EXPECT_EQ(ShapeOf(Draw(list, quads)), ByTheRule(quads)) << "seed " << seed;
  }
}

TEST_F(DrawListTest, AStillViewPlacesNothingAndDrawsTheSameCalls) {
  Pieces pieces(7);
  std::vector<std::unique_ptr<Quad>> quads;
  for (int i = 0; i < 300; ++i) quads.push_back(std::make_unique<Quad>(pieces.AnyArea(), pieces.AnyMaterial()));
  DrawList list;
  const DrawList::Drawn first = Draw(list, quads);
  const int64_t placed = DrawList::PlacedCount();
  const int64_t calls = list.DrawCallCount();
  EXPECT_EQ(Draw(list, quads), first);
  EXPECT_EQ(DrawList::PlacedCount() - placed, 0);
  EXPECT_EQ(list.DrawCallCount() - calls, std::ssize(first.states));

  // Unstamped geometry may have changed in place, and is placed every time.
  Draw(list, quads, false);
  EXPECT_EQ(DrawList::PlacedCount() - placed, 300);
}

// What a frame keeps must be what placing it from nothing gives: a list that keeps what was not changed draws the
// same calls as one whose pieces carry no stamp, through moves, new meshes, new tints, pieces gone, come and swapped.
TEST_F(DrawListTest, AViewThatKeepsWhatDidNotChangeDrawsAsOnePlacedFromNothing) {
  Pieces pieces(11);
  std::vector<std::unique_ptr<Quad>> quads;
  for (int i = 0; i < 200; ++i) quads.push_back(std::make_unique<Quad>(pieces.AnyArea(), pieces.AnyMaterial()));
  DrawList kept, afresh;
  const int64_t placed = DrawList::PlacedCount();
  int64_t placed_afresh = 0;
  for (int frame = 0; frame < 400; ++frame) {
    for (int change = pieces.Below(4); change > 0; --change) {
      Quad& quad = *quads[pieces.Below(static_cast<int>(quads.size()))];
      switch (pieces.Below(6)) {
        case 0: quad.Reshape(pieces.AnyArea()); break;
        case 1: quad.tint = Color(1, 1, 1, 0.5F * static_cast<float>(pieces.Below(3))); break;
        case 2: quad.material = pieces.AnyMaterial(); break;
        case 3: quads.erase(quads.begin() + pieces.Below(static_cast<int>(quads.size()))); break;
        case 4:
          quads.insert(quads.begin() + pieces.Below(static_cast<int>(quads.size())),
                       std::make_unique<Quad>(pieces.AnyArea(), pieces.AnyMaterial()));
          break;
        default: std::swap(quads[pieces.Below(static_cast<int>(quads.size()))], quads.back()); break;
      }
    }
    const DrawList::Drawn drawn = Draw(kept, quads);
    placed_afresh += std::ssize(quads);
    ASSERT_EQ(drawn, Draw(afresh, quads, false)) << "frame " << frame;
  }
  const int64_t placed_kept = DrawList::PlacedCount() - placed - placed_afresh;
  EXPECT_LT(placed_kept, placed_afresh / 2) << "most frames kept most pieces";
}

// Pieces placed every frame, as particles are, leave their old room behind them each time. The list gives it back by
// moving what it keeps together, and goes on keeping every other piece, drawing what a list placed from nothing draws,
// as kept pieces change among them and leave their own room behind too.
TEST_F(DrawListTest, PiecesPlacedEveryFrameNeverMakeTheListPlaceTheKeptOnesAgain) {
  Pieces pieces(19);
  std::vector<std::unique_ptr<Quad>> quads;
  for (int i = 0; i < 120; ++i) quads.push_back(std::make_unique<Quad>(pieces.AnyArea(), pieces.AnyMaterial()));
  // The view's first piece stays: one placed again begins the list afresh.
  const auto moving = [](size_t i) { return i % 5 == 1; };
  DrawList kept, afresh;
  for (int frame = 0; frame < 300; ++frame) {
    for (size_t i = 1; i < quads.size(); i += 5) {
      quads[i]->Reshape(pieces.AnyArea());
      quads[i]->stamp = 0;
    }
    int changed = 0;
    if (frame % 3 == 0) {
      size_t i = 0;
      while (i == 0 || moving(i)) i = pieces.Below(static_cast<int>(quads.size()));
      quads[i]->Reshape(pieces.AnyArea());
      changed = 1;
    }
    const int64_t placed = DrawList::PlacedCount();
    const DrawList::Drawn drawn = Draw(kept, quads);
    if (frame > 0) ASSERT_EQ(DrawList::PlacedCount() - placed, 24 + changed) << "frame " << frame;
    ASSERT_EQ(drawn, Draw(afresh, quads, false)) << "frame " << frame;
  }
}

// Quads written into the list in place draw what the same quads given as geometry draw, among kept pieces and with
// the view's first piece among them, through runs off the view, clipped away, or drawn with the material's texture,
// and in a view with perspective, through a run that reaches behind the camera.
TEST_F(DrawListTest, QuadsWrittenInPlaceDrawAsTheSameQuadsGivenAsGeometry) {
  Pieces pieces(17);
  std::vector<std::unique_ptr<Quad>> kept;
  for (int i = 0; i < 60; ++i) kept.push_back(std::make_unique<Quad>(pieces.AnyArea(), pieces.AnyMaterial()));
  struct Run {
    int material;
    Optional<Rect> clip;
    std::vector<Rect> areas;
  };
  const auto draw = [&](DrawList& list, const std::vector<Run>& runs, bool in_place, const Matrix4& projection) {
    std::vector<DrawList::Drawn> drawn;
    DrawList::Record(&drawn);
    list.Begin(projection, kView);
    for (size_t i = 0; i <= kept.size(); ++i) {
      if (i % 20 == 0) {
        for (const Run& run : runs) {
          const DrawList::Piece piece{.material = Materials()[run.material].get(), .clip = run.clip};
          GeometryBuffer quads;
          for (const Rect& area : run.areas)
            quads.AddQuad({Vector3(area.min(), 0), Vector3(area.xMin(), area.yMax(), 0), Vector3(area.max(), 0),
                           Vector3(area.xMax(), area.yMin(), 0)},
                          kUnitRect, Color32(255, 128, 0, 200));
          if (in_place) {
            DrawList::Quads room = list.BeginQuads(piece, run.areas.size() + 1);
            for (size_t quad = 0; quad < run.areas.size(); ++quad)
              room.Add({quads.vertices[4 * quad].position, quads.vertices[4 * quad + 1].position,
                        quads.vertices[4 * quad + 2].position, quads.vertices[4 * quad + 3].position},
                       Color32(255, 128, 0, 200), kUnitRect);
            list.EndQuads(room);
          } else {
            DrawList::Piece given = piece;
            given.geometry = quads.View();
            list.Add(given, Matrix4());
          }
        }
      }
      if (i < kept.size())
        list.Add({.geometry = kept[i]->geometry.View(),
                  .material = Materials()[kept[i]->material].get(),
                  .stamp = kept[i]->stamp},
                 Matrix4(1));
    }
    list.Flush();
    DrawList::Record(nullptr);
    return drawn.at(0);
  };
  // Its w falls to 0 at 1,000 pixels left of the view, and below 0 beyond.
  Matrix4 leaning = PixelProjection();
  leaning[0].w = 0.001F;
  DrawList in_place, as_geometry;
  for (int frame = 0; frame < 4; ++frame) {
    const bool leans = frame == 3;
    std::vector<Run> runs;
    for (int run = 0; run < 3; ++run) {
      Run& added = runs.emplace_back(Run{.material = pieces.AnyMaterial()});
      for (int quad = pieces.Below(5) + 1; quad > 0; --quad) added.areas.push_back(pieces.AnyArea());
    }
    runs.push_back({.material = 0, .areas = {{-300, -300, 100, 100}}});
    runs.push_back({.material = 1, .clip = Rect{600, 0, 10, 10}, .areas = {{0, 0, 100, 100}}});
    runs.push_back({.material = 2, .clip = Rect{0, 0, 50, 50}, .areas = {{0, 0, 100, 100}, {30, 30, 100, 100}}});
    if (leans) {
      // One run reaches behind the camera, and one lies wholly behind it, which divided by its w would fall off the
      // view.
      runs.push_back({.material = 1, .areas = {{20, 20, 30, 30}, {-1500, 40, 1600, 30}, {60, 60, 30, 30}}});
      runs.push_back({.material = 2, .areas = {{-3000, 40, 500, 30}}});
    }
    const Matrix4 projection = leans ? leaning : PixelProjection();
    const DrawList::Drawn drawn = draw(in_place, runs, true, projection);
    EXPECT_EQ(drawn, draw(as_geometry, runs, false, projection)) << "frame " << frame;
    EXPECT_FALSE(drawn.vertices.empty());
  }
}

// A list keeps its room from view to view, and through a short burst of far more, but not that of a far larger view
// once it has drawn less for a while, such as a long list closed: it gives it back, once, and then keeps its own.
TEST_F(DrawListTest, AListGivesBackTheRoomOfAFarLargerViewOnceItDrawsLessForAWhile) {
  Pieces pieces(13);
  std::vector<std::unique_ptr<Quad>> many, few;
  for (int i = 0; i < 6000; ++i) many.push_back(std::make_unique<Quad>(pieces.AnyArea(), pieces.AnyMaterial()));
  for (int i = 0; i < 20; ++i) few.push_back(std::make_unique<Quad>(pieces.AnyArea(), pieces.AnyMaterial()));
  DrawList list, afresh;
  Draw(list, many);
  const size_t large = list.RoomBytes();
  for (int frame = 0; frame < 10; ++frame) Draw(list, few);
  EXPECT_EQ(list.RoomBytes(), large);

  for (int frame = 0; frame < 150; ++frame) ASSERT_EQ(Draw(list, few), Draw(afresh, few, false)) << "frame " << frame;
  const size_t small = list.RoomBytes();
  EXPECT_LT(small, large / 8);
  // A still view then places nothing and keeps its room.
  const int64_t placed = DrawList::PlacedCount();
  for (int frame = 0; frame < 150; ++frame) Draw(list, few);
  EXPECT_EQ(DrawList::PlacedCount() - placed, 0);
  EXPECT_EQ(list.RoomBytes(), small);

  EXPECT_EQ(Draw(list, many), Draw(afresh, many, false));
}

/// What the system counts of the process, in megabytes: "VmRSS:" what it holds, "VmHWM:" the most since
/// `ForgetHighest`.
double StatusMegabytes(std::string_view key) {
  std::ifstream status("/proc/self/status");
  double kilobytes = 0;
  for (std::string word; status >> word;) {
    if (word == key) status >> kilobytes;
  }
  return kilobytes / 1024;
}

void ForgetHighest() { std::ofstream("/proc/self/clear_refs") << "5"; }

// The room for a view's vertices doubles when a piece does not fit. A list that grows takes its room over into the
// larger block rather than copy it, so that the old room and its copy never lie side by side, as they would on top of
// every window open when one more opens.
TEST_F(DrawListTest, AListThatGrowsNeverHoldsItsOldRoomBesideACopyOfIt) {
  if (!CountsAllocations()) GTEST_SKIP() << "a sanitizer's allocator copies what grows";
  Device::SetUpHeap();
  // A piece that fills the room it makes, and one more, for which the room doubles.
  constexpr int kQuads = 1 << 16;
  GeometryBuffer large, small;
  for (int i = 0; i < kQuads; ++i) {
    large.AddQuad({static_cast<float>(i % 500), static_cast<float>(i / 500 % 1000), 4, 4}, kUnitRect, Color::White());
  }
  small.AddQuad({10, 10, 4, 4}, kUnitRect, Color::White());
  const double room_mb = 4.0 * kQuads * sizeof(Gpu::ClipVertex) / (1 << 20);
  DrawList list;
  const double before = StatusMegabytes("VmRSS:");
  ForgetHighest();
  list.Begin(PixelProjection(), kView);
  for (const GeometryBuffer* geometry : {&large, &small}) {
    list.Add({.geometry = geometry->View(), .material = Materials()[0].get()}, Matrix4(1));
  }
  list.Flush();
  const double rise = StatusMegabytes("VmHWM:") - before;
  // The vertices once, and the indices, a sixth as many bytes, with their own doubling.
  EXPECT_GT(rise, room_mb);
  EXPECT_LT(rise, 1.6 * room_mb) << "the vertices' room is " << room_mb << " MB";
}

}  // namespace
}  // namespace dravik

/*
 * Exercises object lifetime: strong and weak references, deferred and cross-thread release, arena
 * memory, and the callbacks and routines that hold on to an owner. Node is the common subject,
 * while Piece fills the arena through OnArenaThread. The tests drop the last reference at a chosen
 * moment and then look at a weak reference or a counter. Arena tests compare with a chunk count
 * taken at their start, so chunks already in use do not matter.
 */
#include <numeric>
#include <thread>

#include "tests/support/test.h"

namespace dravik {
namespace {

struct INamed {
  virtual ~INamed() = default;
  virtual std::string Name() const = 0;
};

// INamed is a second base unrelated to Object, so references through it must convert across bases
// and still know the owner's lifetime.
struct Node : Object, INamed {
  std::string Name() const override { return "node"; }
  void Add(int amount) { total += amount; }
  void Bump() { ++total; }
  Routine CountTo(int last) {
    while (total < last) co_yield ++total;
  }

  // Taken during construction, before any Ref holds the node, and expected to work once one does.
  Weak<Node> self = this;
  // A strong link, so it can build a long chain or, pointed at its own node, a cycle.
  Ref<Node> next;
  int total = 0;
};

TEST(Ref, NullAndDeadReferencesThrow) {
  Ref<Node> node = New<Node>();
  const Weak<INamed> weak = node->self;
  EXPECT_EQ(weak->Name(), "node");
  EXPECT_EQ(As<Node>(weak), node);
  node = nullptr;
  EXPECT_FALSE(weak);
  EXPECT_THROW(weak->Name(), NullError);
  EXPECT_THROW(node->Name(), NullError);
}

TEST(Ref, ExpiringEndsEarlierWeakReferencesAndRetiringEndsAll) {
  const auto node = New<Node>();
  // Only references made before this call end, so `self` dies while a new Weak taken from the same
  // node is live. After Retire even a new one is dead, although `node` still holds the object.
  node->ExpireWeakRefs();
  EXPECT_FALSE(node->self);
  EXPECT_TRUE(Weak(node));
  node->Retire();
  EXPECT_FALSE(Weak(node));
}

TEST(Ref, DeferredReleaseKeepsObjectsUntilItEndsAndAllowsRescue) {
  Weak<Node> dropped;
  Ref<Node> rescued;
  {
    // Declared first and so destroyed last, after the local references below have let go.
    const DeferredRelease frame;
    // The only Ref is a temporary that ends with this statement, so the frame alone keeps the
    // node.
    dropped = New<Node>();
    const Weak<Node> other = New<Node>();
    // Takes a strong reference to a node that is already waiting for release, which must then
    // survive the frame with its weak references intact.
    rescued = other;
    Ref<Node> chain;
    // Each link owns the one before it. Freeing the head by plain nested destructors would recurse
    // 200,000 deep and could exhaust the stack.
    for (int i = 0; i < 200'000; ++i) {
      const auto link = New<Node>();
      link->next = std::exchange(chain, link);
    }
    EXPECT_TRUE(dropped);
  }
  EXPECT_FALSE(dropped);
  EXPECT_TRUE(rescued->self);
}

TEST(Ref, ReferencesDroppedOnManyThreadsFreeTheObjectOnceAfterTheLast) {
  // Each holder writes its own mark before it lets go, and the destructor reads them all: under the thread
  // sanitizer, a free that is not ordered after every other thread's drop is a race on the marks.
  struct Counted : Object {
    explicit Counted(std::atomic<int>& freed, std::atomic<int>& marks) : freed(freed), marks(marks) {}
    ~Counted() override {
      ++freed;
      marks = std::accumulate(std::begin(marked), std::end(marked), 0);
    }
    std::atomic<int>& freed;
    std::atomic<int>& marks;
    int marked[5] = {};
  };
  for (int round = 0; round < 200; ++round) {
    // These live outside the object because they are read after it has been destroyed.
    std::atomic<int> freed = 0;
    std::atomic<int> marks = 0;
    auto shared = New<Counted>(freed, marks);
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i) {
      // The copy is made here, before this thread can drop its own reference, and each thread
      // writes a slot of its own. Four threads and this one make the five marks.
      threads.emplace_back([copy = shared, i]() mutable {
        copy->marked[i] = 1;
        copy = nullptr;
      });
    }
    shared->marked[4] = 1;
    shared = nullptr;
    for (std::thread& thread : threads) thread.join();
    ASSERT_EQ(freed, 1) << "round " << round;
    ASSERT_EQ(marks, 5) << "round " << round;
  }
}

struct Piece : Object {
  explicit Piece(int number) : number(number), items(Array<int>{number, number + 1}) {}
  int number;
  SharedArray<int> items;
};

/// Runs `make` on a thread of its own within an arena's scope, so that the thread's chunk is given up when it ends.
template <class Make>
auto OnArenaThread(Make make) {
  // The join makes the captured references valid throughout and `made` ready to read. An exception
  // must not leave `make`, since one that escapes a thread's function terminates the program.
  std::invoke_result_t<Make> made;
  std::thread([&] {
    const RecordArena::Scope arena;
    made = make();
  }).join();
  return made;
}

TEST(RecordArena, AChunkReturnsOnceTheLastThingInItIsFreedOnAnyThread) {
  if (!RecordArena::IsOn()) GTEST_SKIP() << "records come from the C library in this build";
  const int before = RecordArena::ChunksInUse();
  Array<Ref<Piece>> pieces = OnArenaThread([] {
    Array<Ref<Piece>> made;
    for (int i = 0; i < 2'000; ++i) made.push_back(New<Piece>(i));
    return made;
  });
  EXPECT_GT(RecordArena::ChunksInUse(), before + 3);

  // A piece and its list's box and items lie in one chunk, or two where they cross a chunk's end.
  Ref<Piece> kept = pieces[1'000];
  pieces.clear();
  EXPECT_GE(RecordArena::ChunksInUse(), before + 1);
  EXPECT_LE(RecordArena::ChunksInUse(), before + 2);
  // Grown outside the scope, its items move to the C library's memory and free their piece.
  for (int i = 0; i < 100; ++i) kept->items->push_back(i);
  // The list began as 1000 and 1001 and then took 0 to 99, so index 101 holds the last number
  // pushed.
  EXPECT_EQ(kept->items[1], 1'001);
  EXPECT_EQ(kept->items[101], 99);
  // The move empties `kept`, so the last reference goes with the lambda on the other thread, and
  // the chunk must still come back.
  std::thread([moved = std::move(kept)] { EXPECT_EQ(moved->number, 1'000); }).join();
  EXPECT_EQ(RecordArena::ChunksInUse(), before);
}

TEST(RecordArena, FreesCountedTogetherReachTheirChunksByTheRunsEnd) {
  if (!RecordArena::IsOn()) GTEST_SKIP() << "records come from the C library in this build";
  const int before = RecordArena::ChunksInUse();
  Array<Ref<Piece>> pieces = OnArenaThread([] {
    Array<Ref<Piece>> made;
    for (int i = 0; i < 2'000; ++i) made.push_back(New<Piece>(i));
    return made;
  });
  {
    // Nested on purpose: the end of the inner run must not settle what the outer one still counts.
    const RecordArena::FreeRun outer;
    {
      // Each piece's delete runs one of its own within, as does its list's box.
      const RecordArena::FreeRun inner;
      pieces.clear();
    }
    // A chunk that the run has left is settled; the last one waits for the outermost run's end.
    EXPECT_EQ(RecordArena::ChunksInUse(), before + 1);
  }
  EXPECT_EQ(RecordArena::ChunksInUse(), before);
}

TEST(RecordArena, AConstructorThatThrowsGivesItsPieceBack) {
  if (!RecordArena::IsOn()) GTEST_SKIP() << "records come from the C library in this build";
  struct Refused : Object {
    Refused() { throw FormatError("refused"); }
  };
  const int before = RecordArena::ChunksInUse();
  const bool threw = OnArenaThread([] {
    // Caught inside the thread, as it could not cross to the caller.
    try {
      New<Refused>();
    } catch (const FormatError&) {
      return true;
    }
    return false;
  });
  EXPECT_TRUE(threw);
  EXPECT_EQ(RecordArena::ChunksInUse(), before);
}

TEST(LiveObjects, ShowsACycle) {
  LiveObjects::StartCounting();
  Weak<Node> leaked;
  {
    const auto node = New<Node>();
    // The node now owns itself, so it outlives the block and is counted as one live object.
    leaked = node->next = node;
  }
  EXPECT_THAT(LiveObjects::CountByClass(), testing::ElementsAre(testing::Pair(testing::EndsWith("Node"), 1)));
  // Lock holds the node while its own link is cleared; the node is freed when that temporary goes,
  // which leaves nothing leaked.
  leaked.Lock()->next = nullptr;
  EXPECT_TRUE(LiveObjects::CountByClass().empty());
}

TEST(Callback, ComparesByOwnerAndMethodAndDiesWithItsOwner) {
  auto node = New<Node>();
  const Action<int> add{node, &Node::Add};
  EXPECT_EQ(add, (Action<int>{node.get(), &Node::Add}));
  EXPECT_NE(add, (Action<int>{node, &Node::Bump}));
  EXPECT_NE(add, (Action<int>{New<Node>(), &Node::Add}));
  // The raw pointer is enough because the callback does not run once its owner is gone. A Ref
  // captured here would keep the node alive.
  const Callback<int()> read{node, [raw = node.get()] { return raw->total; }};
  add(5);
  EXPECT_EQ(read(), 5);
  node = nullptr;
  // With the owner dead the call does nothing, and the read below gives the default 0, not the
  // earlier 5.
  add(1);
  EXPECT_EQ(read(), 0);
}

TEST(Multicast, KeepsOwnersRunsOverASnapshotAndStopsAtAThrow) {
  Multicast<int> list;
  Weak<Node> node;
  // Removes Add while the list is being invoked. The first run works on its snapshot and still
  // adds 10; the second no longer has Add. The throw comes before Bump both times, so the total
  // stays 10.
  list.Add(Unowned([&] { list.Remove(node, &Node::Add); }));
  {
    const auto owner = New<Node>();
    node = owner;
    list.Add(owner, &Node::Add);
    list.Add([] { throw UsageError("stop"); });
    list.Add(owner, &Node::Bump);
  }
  EXPECT_THROW(list.Invoke(10), UsageError);
  EXPECT_THROW(list.Invoke(10), UsageError);
  EXPECT_EQ(node->total, 10);
}

TEST(Routine, PinsItsObjectAndStartsLazily) {
  Weak<Node> node;
  Routine routine = [&] {
    const auto owner = New<Node>();
    node = owner;
    // The local reference ends here, so only the routine keeps the node until it is cleared below.
    return owner->CountTo(1);
  }();
  EXPECT_EQ(node->total, 0);
  EXPECT_THAT(std::string(routine.Name()), testing::HasSubstr("CountTo"));
  // The first advance runs to the first yield and makes the total 1, which Wait returns. The next
  // finds 1 < 1 false and finishes.
  EXPECT_TRUE(routine.Advance());
  EXPECT_EQ(routine.Wait(), 1);
  EXPECT_FALSE(routine.Advance());
  routine = nullptr;
  EXPECT_FALSE(node);
}

// A routine outlives the call that makes it, so a parameter must own its data. The object in first
// place may be a reference, but a string reference there is refused, as are views and raw
// pointers.
static_assert(detail::kSafeRoutineParameters<Node&, int, std::string, Ref<Node>>);
static_assert(!detail::kSafeRoutineParameters<Node&, const std::string&>);
static_assert(!detail::kSafeRoutineParameters<const std::string&>);
static_assert(!detail::kSafeRoutineParameters<std::string_view>);
static_assert(!detail::kSafeRoutineParameters<int, Node*>);

}  // namespace
}  // namespace dravik

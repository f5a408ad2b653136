/*
 * Exercises interface queries, reference counts and the object pool. Test objects with pooled
 * bases come from `CMemoryPool`, are held through `Ref` and go back when their last reference
 * goes. `OnFreeMem` has to clear what the next user would otherwise find. The pool is reached
 * through static calls, so the byte test compares `PooledBytes` with a value taken first.
 */
#include <gmock/gmock.h>

#include <set>

#include "core/memory_pool.h"

namespace {

struct ISide : virtual IUnknownEx {
  virtual int Number() const = 0;
};

struct Absent : Implements<Absent, CUnknownEx> {};

/// Its pooled base is not its first, so the pool must find the start of the whole object.
struct Record final : Implements<Record, ISide, CCircularMemory> {
  int Number() const override { return number; }
  void OnFreeMem() override { number = 0; }

  int number = 0;
  std::array<char, 100'000> bulk{};
};

// `Release` reports the count left, so a matching `AddRef` first reads the count without changing
// it.
int32_t CountOf(IUnknownEx& object) {
  object.AddRef();
  return object.Release();
}

TEST(Query, ReachesEverySideAndLogsOneThatIsMissing) {
  const Ref<Record> record = CMemoryPool<Record>::Alloc();
  record->number = 7;
  const Ref<ISide> side = Query<ISide>(record);
  EXPECT_EQ(side->Number(), 7);
  EXPECT_EQ(Query<Record>(Query<CUnknownEx>(side)), record);

  testing::internal::CaptureStdout();
  EXPECT_FALSE(Query<Absent>(record));
  EXPECT_THAT(testing::internal::GetCapturedStdout(),
              testing::ContainsRegex(R"(\[warn\] QueryInterface FAILED:.*Absent)"));
  // `record` and `side` hold one reference each; the temporaries of the queries have let go of
  // theirs.
  EXPECT_EQ(CountOf(*record), 2);
}

TEST(MemoryPool, HandsReturnedObjectsOutAgainInOrderAndReset) {
  constexpr size_t kSeveralBlocks = 25;
  std::vector<Ref<Record>> records;
  std::vector<Record*> addresses;
  while (records.size() < kSeveralBlocks) {
    records.push_back(CMemoryPool<Record>::Alloc());
    records.back()->number = 1;
    addresses.push_back(records.back().get());
  }
  EXPECT_EQ(std::set(addresses.begin(), addresses.end()).size(), kSeveralBlocks);

  // Released oldest first, so the expected order of reuse is the order in `addresses`.
  for (Ref<Record>& record : records) record = nullptr;
  for (Record* address : addresses) {
    const Ref<Record> again = CMemoryPool<Record>::Alloc();
    EXPECT_EQ(again.get(), address);
    EXPECT_EQ(again->number, 0);
    EXPECT_EQ(CountOf(*again), 1);
  }
}

/// Small, as most pooled objects are.
struct Note final : Implements<Note, CCircularMemory> {
  void OnFreeMem() override {}

  std::array<char, 64> text{};
};

TEST(MemoryPool, TakesFromTheSystemWhatItsObjectsNeedAndGrowsWithThem) {
  const size_t before = PooledBytes();
  std::vector<Ref<Note>> notes;
  notes.push_back(CMemoryPool<Note>::Alloc());
  EXPECT_LE(PooledBytes() - before, 64 * sizeof(Note)) << "one object takes no megabyte";
  while (notes.size() < 20'000) notes.push_back(CMemoryPool<Note>::Alloc());
  EXPECT_LE(PooledBytes() - before, 20'000 * sizeof(Note) * 3);
  std::set<Note*> addresses;
  for (const Ref<Note>& note : notes) addresses.insert(note.get());
  EXPECT_EQ(addresses.size(), notes.size());
}

#ifdef __clang__
#if __has_feature(address_sanitizer)
TEST(MemoryPoolDeathTest, AReturnedObjectIsPoisoned) {
  // The temporary `Ref` dies at the end of this statement, which returns the record and leaves the
  // pointer stale; `volatile` keeps the read below from being dropped.
  volatile const int* stale = &CMemoryPool<Record>::Alloc()->number;
  EXPECT_DEATH((void)*stale, "use-after-poison");
}
#endif
#endif

}  // namespace

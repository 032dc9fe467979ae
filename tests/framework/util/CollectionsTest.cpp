/*
 * Pins down the edge cases of the collection helpers, where functions that look alike differ:
 * which of two equal keys survives, whether an index is clamped, and whether elements added during
 * a walk are visited. Helpers that refuse or correct their input also log a line, and the tests
 * take those lines as part of the result. The queue is tested with a second thread as its
 * producer, the rest on one thread.
 */
#include <numeric>
#include <set>
#include <thread>

#include "framework/util/CustomExtensionMethods.h"
#include "framework/util/TransformUtility.h"
#include "framework/util/collections/ArrayUtility.h"
#include "framework/util/collections/DictionaryExtension.h"
#include "framework/util/collections/EnumerableUtility.h"
#include "framework/util/collections/HashSetExtention.h"
#include "framework/util/collections/ICollectionExtension.h"
#include "framework/util/collections/ListUtility.h"
#include "framework/util/collections/QueueAsync.h"
#include "support/EngineFixture.h"

namespace gr {
namespace {

using testing::ElementsAre;

using CollectionsTest = EngineFixture;
using Ints = std::vector<int>;
using Map = std::map<int, int>;

bool IsOdd(int n) {
    return n % 2 != 0;
}

TEST_F(CollectionsTest, ArraysGiveChangedCopies) {
    using namespace ArrayUtility;
    const Ints array{3, 1, 2, 1};
    // Takes the element out at 0 and puts it back at index 2 of what remains.
    EXPECT_EQ(Move(array, 0, 2), (Ints{1, 2, 3, 1}));
    // Only the first 1 goes; the one near the end stays.
    EXPECT_EQ(Remove(Add(array, 9), 1), (Ints{3, 2, 1, 9}));
    EXPECT_EQ(Reverse(Sort(FindAll(Copy(array), IsOdd))), (Ints{3, 1, 1}));
    // 3, 1 and 1 all have the key true and the last one replaces the others. ListUtility's
    // function of the same name refuses such a list instead, returning nothing and logging the
    // key.
    EXPECT_EQ(ToDictionary(array, IsOdd).at(true), 1);
    EXPECT_FALSE(ListUtility::ToDictionary(array, IsOdd));
    EXPECT_THAT(TakeLog(), ElementsAre("Two elements of a list have the key true"));
}

TEST_F(CollectionsTest, ListsMayGrowWhileTheyAreWalked) {
    Ints list;
    EXPECT_FALSE(ListUtility::Get(list, 4));
    // The last argument caps how many elements are taken, so 3 is left out. A cap beyond the size
    // takes them all.
    ListUtility::AddRange(list, {1, 2, 3}, 2);
    // ForEach settles the count before it starts and visits 1 and 2, not the 10 and 20 added
    // meanwhile.
    ListUtility::ForEach(list, [&](int n) { list.push_back(n * 10); });
    // This walk does reach elements added on the way: after 20 it comes to the new -1, adds 1 and
    // stops. The elements are taken by value because push_back may move the list's storage.
    ListUtility::ForEachBreakOnTrue(list, [&](int n) { return list.push_back(-n), n == -1; });
    EXPECT_EQ(list, (Ints{1, 2, 10, 20, -1, -2, -10, -20, 1}));
    // An index past the end is clamped to the last element, 8 of 9, and logged. An empty list has
    // nothing to clamp to and gives null.
    EXPECT_EQ(ListUtility::Get(list, 50), &list.back());
    EXPECT_THAT(TakeLog(), ElementsAre("一个元素都没有 还要去索引4的值", "数组越界了!count =9,indx = 8"));
}

TEST_F(CollectionsTest, MapsMergeAndSetsTakeTheirPendingChanges) {
    using namespace DictionaryExtension;
    Map map{{1, 1}};
    // The flag says whether a key already present is overwritten: 1 keeps its value here, and 2
    // goes from 6 to 7 in the next call.
    Add(map, {{1, 5}, {2, 6}}, false);
    Add(map, {{2, 7}}, true);
    EXPECT_EQ(GetOrNewAdd(map, 2, [] { return 0; }), 7);
    EXPECT_EQ(ConvertAll(FindAll(map, [](int key, int) { return key == 1; }), std::negate()), (Map{{1, -1}}));

    std::set set{1};
    Ints pending{2, 3};
    bool has = false;
    // Nothing moves while the flag is false. When it is true the pending elements are applied, and
    // both the list and the flag are reset.
    ICollectionExtension::Add(set, pending, has);
    EXPECT_EQ(set.size(), 1u);
    ICollectionExtension::Add(set, pending, has = true);
    EXPECT_TRUE(pending.empty() && !has);
    // The assignments yield the variables themselves, so the call can still reset them. 8 is not
    // in the set and is passed over.
    ICollectionExtension::Remove(set, pending = {1, 8}, has = true);
    EXPECT_EQ(*HashSetExtention::Find(set, IsOdd), 3);
}

TEST_F(CollectionsTest, TheFirstWinsATieAndTheWorstKeyNeverWins) {
    const Ints list{2, 5, 5, 2};
    float best = 0;
    EXPECT_EQ(EnumerableUtility::Max(
                  list, [](int n) { return n * 0.5f; }, best),
              &list[1]);
    EXPECT_EQ(best, 2.5f);
    EXPECT_EQ(EnumerableUtility::Min(list, std::identity()), &list[0]);
    // A key equal to the largest int never beats the starting value, so no element is chosen.
    EXPECT_FALSE(EnumerableUtility::Min(list, [](int) { return INT32_MAX; }));
}

TEST_F(CollectionsTest, TheQueueDeliversEverythingOnceAndInOrder) {
    QueueAsync<int> queue;
    Ints delivered;
    queue.Enqueue(-2);
    // What a callback enqueues is left for the next call; otherwise this one would never end.
    queue.DequeueSafeAll([&](int n) { delivered.push_back(n), queue.Enqueue(-1); });
    EXPECT_EQ(delivered, Ints{-2});
    // Declared after the queue, so the thread is joined before the queue goes away.
    const std::jthread producer([&] {
        for (int i = 0; i < 5000; ++i) queue.Enqueue(i);
    });
    while (delivered.back() < 4999) queue.DequeueSafeAll([&](int n) { delivered.push_back(n); });
    // The 5000 numbers of the thread, with -2 and -1 before them.
    EXPECT_EQ(delivered.size(), 5002u);
    EXPECT_TRUE(std::ranges::is_sorted(delivered));
}

TEST_F(CollectionsTest, DividingAndShufflingKeepEveryElement) {
    using namespace CustomExtensionMethods;
    EXPECT_THAT(DivideList(Ints{1, 2, 3}, 2), ElementsAre(Ints{1, 2}, Ints{3}));
    Ints list(20);
    std::iota(list.begin(), list.end(), 0);
    // The cuts are random, so the rules are checked over many rounds: joined pieces give back the
    // list, and the last piece has more than two elements.
    for (int round = 0; round < 50; ++round) {
        const std::vector<Ints> pieces = DivideListRandomly(list, 0, 0);
        Ints joined;
        for (const Ints& piece : pieces) ListUtility::AddRange(joined, piece, 99);
        EXPECT_EQ(joined, list);
        EXPECT_GT(pieces.back().size(), 2u);
    }
    Ints shuffled = list;
    Shuffle(shuffled);
    // A fair shuffle of 20 elements leaves them in order about once in 2.4 * 10^18 times.
    EXPECT_NE(shuffled, list);
    EXPECT_EQ(ArrayUtility::Sort(shuffled), list);
    EXPECT_FALSE(RandomItem(Ints()));
    EXPECT_THAT(TakeLog(), ElementsAre("Cannot select a random item from an empty list"));
}

TEST_F(CollectionsTest, AGrandchildIsFoundBeforeALaterChild) {
    SceneObject& root = Spawn(R"({"children": [{"name": "A", "children": [{"name": "X"}]}, {"name": "X"}]})");
    // The search goes down into A before it looks at A's sibling.
    EXPECT_EQ(TransformUtility::FindChildByName(root, "X"), root.FindChild("A/X"));
}

}  // namespace
}  // namespace gr

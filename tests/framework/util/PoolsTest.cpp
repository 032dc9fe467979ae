/*
 * Checks how the pools behave at their limits and how preference values outlast a restart. The
 * pools differ when full: the material pool turns a returned item away, while the object pool
 * raises its limit. Preference wrappers store each change at once, so no separate save is called.
 */
#include "engine/render/Material.h"
#include "framework/util/PrefsValue.h"
#include "framework/util/pools/ComponentPool.h"
#include "framework/util/pools/GameObjPool.h"
#include "framework/util/pools/MaterialPool.h"
#include "support/EngineFixture.h"
#include "support/Probe.h"

namespace gr {
namespace {

using testing::ElementsAre;

using PoolsTest = EngineFixture;

TEST_F(PoolsTest, AFullMaterialPoolLetsGo) {
    Material original;
    original.SetFloat("_A", 2);
    // With room for one, Spawn(false) refuses a second material and Spawn(true) makes it
    // regardless. On return the first fills the pool, so the second is not taken back.
    MaterialPool pool(original, 1);
    const auto first = pool.Spawn(false);
    EXPECT_FALSE(pool.Spawn(false));
    const auto second = pool.Spawn(true);
    EXPECT_EQ(second->GetFloat("_A"), 2);
    EXPECT_EQ(pool.spawnedCount(), 2);
    EXPECT_TRUE(pool.Recycle(first));
    EXPECT_FALSE(pool.Recycle(second));
    EXPECT_EQ(pool.Spawn(true), first);
}

TEST_F(PoolsTest, AFullObjectPoolGrowsAndIsClearedOneObjectAFrame) {
    GameObjPool pool(Scene::Create("Thing"), 3);
    SceneObject& extra = Scene::Create("Extra");
    EXPECT_TRUE(pool.Recycle(&extra));
    EXPECT_EQ(pool.maxCount(), 4);
    EXPECT_FALSE(extra.active());
    extra.Destroy();
    // Gives the destruction a frame to happen. The pool still lists the object and has to step
    // over it in the next Spawn.
    Frames();
    EXPECT_EQ(pool.Spawn(true)->name, "Thing") << "in place of the one that is gone";

    pool.ClearPool();
    // The pooled objects go one a frame, which spreads the cost, and one child of the container
    // stays.
    for (const size_t left : {4, 3, 2, 1, 1}) {
        Frames();
        EXPECT_EQ(GameObjPool::PoolContainer().children().size(), left);
    }
}

TEST_F(PoolsTest, AComponentIsNotRecycledTwice) {
    Probe& original = Scene::Create("Thing").Add<Probe>();
    ComponentPool<Probe> pool;
    // The flag puts the original itself into the pool, so recycling it is refused and the first
    // Spawn returns it.
    pool.CreateFromTemplete(
        original, true, [](Probe& each) { each.number += 10; }, [](Probe& each) { ++each.number; });
    pool.Recycle(original);
    EXPECT_THAT(TakeLog(), ElementsAre("Internal error. The element has already recycle."));
    EXPECT_EQ(&pool.Spawn(), &original);
    // 11 is one call of each callback, so the refused Recycle ran neither.
    EXPECT_EQ(original.number, 11);
    EXPECT_NE(&pool.Spawn(), &original);
    EXPECT_EQ(pool.countActive(), 2);
}

TEST_F(PoolsTest, PreferenceWrappersWriteThrough) {
    PrefsInt count("count", 5);
    // Nothing is stored yet, so 5 is the start: it goes to 6 and then to 2.
    ++count -= 4;
    PrefsString("name", "a").SetValue("b");
    Restart();
    // The stored 2 outweighs the default of 5, and "D3" pads it to three digits.
    EXPECT_EQ(PrefsInt("count", 5).ToString("D3"), "002");
    EXPECT_EQ(PrefsString("name", "a").GetValue(), "b");
    EXPECT_FALSE(PrefsBool("count", true)) << "only 1 is true";
    EXPECT_TRUE(PrefsBool("unset", true));
    EXPECT_THROW(PrefsInt("", 0), std::invalid_argument);
}

}  // namespace
}  // namespace gr

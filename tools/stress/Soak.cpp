#include "stress/Soak.h"

#include <malloc.h>

#include "engine/core/DateTime.h"
#include "engine/scene/Scene.h"
#include "playtest/GameState.h"
#include "playtest/TemporaryFolder.h"
#include "stress/Errands.h"

/// There only under the address sanitizer, which has an allocator of its own.
extern "C" [[gnu::weak]] size_t __sanitizer_get_current_allocated_bytes();

namespace gr {
namespace {

struct Census {
    double objects = 0;
    double megabytes = 0;
};

Census TakeCensus() {
    const size_t bytes = __sanitizer_get_current_allocated_bytes ? __sanitizer_get_current_allocated_bytes()
                                                                 : mallinfo2().uordblks + mallinfo2().hblkhd;
    return {static_cast<double>(Scene::Get().objectCount()), static_cast<double>(bytes) / 1e6};
}

/// Visits every menu and stands still at home, where the same things should be alive each time.
void Browse(Playthrough& game) {
    for (const std::string_view menu :
         {"HomePanel.OnClickedSkin", "HomePanel.OnClickedlevel", "HomePanel.OnClickedAchievement"}) {
        GoHome(game);
        TapFirst(game, {menu});
        game.Wait(1);
        game.engine().Draw();
    }
    GoHome(game);
    game.Wait(10);
}

void Play(Playthrough& game, int levels) {
    for (int level = 0; level < levels; ++level) {
        EnterLevel(game);
        game.engine().Draw();
        WinLevel(game);
        game.engine().Draw();
        if (const auto errors = TakeErrors(game); !errors.empty()) throw Failure("the game logged: {}", errors[0]);
        game.sounds.clear();
        game.sdkCalls.clear();
    }
}

}  // namespace

void Soak(uint64_t seed, int levels) {
    constexpr int kStretches = 10;
    const TemporaryFolder data;
    Playthrough game(
        {.launch = {.dataFolder = data.path()}, .seed = seed, .now = ParseDateTime("2026-03-02 12:00:00")});

    fmt::print("{:>6} {:>8} {:>8} {:>8}\n", "levels", "minutes", "objects", "heap MB");
    std::vector<Census> counts;
    for (int stretch = 1, played = 0; stretch <= kStretches; ++stretch) {
        const int due = levels * stretch / kStretches;
        Play(game, due - std::exchange(played, due));
        Browse(game);
        const Census& now = counts.emplace_back(TakeCensus());
        fmt::print("{:6} {:8.0f} {:8} {:8.1f}\n", played, Clock::Now() / 60, now.objects, now.megabytes);
        std::fflush(stdout);
    }

    // Pools and caches fill as new kinds of glass come up, but a leak goes on to the end.
    const Census &before = counts[kStretches - 4], &last = counts.back();
    if (last.objects > before.objects * 1.05 || last.megabytes > before.megabytes * 1.05)
        throw Failure("the game is still growing in the last third of the run");
}

}  // namespace gr

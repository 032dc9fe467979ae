#include "stress/Soak.h"

#include <malloc.h>

#include "data/player/PlayerData.h"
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

/// For what chance brings up for the first time, such as a ball to try out: a little at once, and a little more with
/// every level replayed, as rarer things come up the longer it plays. A leak of a few objects a level goes past it.
constexpr Census kAllowance{40, 4};
constexpr Census kAllowancePerLevel{3, 0.04};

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
    constexpr int kStretches = 10, kReplayed = 3;
    const int stretch = std::max(levels / kStretches, 1);
    const TemporaryFolder data;
    Playthrough game(
        {.launch = {.dataFolder = data.path()}, .seed = seed, .now = ParseDateTime("2026-03-02 12:00:00")});

    fmt::print("{:>6} {:>8} {:>8} {:>8}\n", "levels", "minutes", "objects", "heap MB");
    int played = 0;
    const auto playStretch = [&] {
        Play(game, stretch);
        Browse(game);
        const Census now = TakeCensus();
        fmt::print("{:6} {:8.0f} {:8} {:8.1f}\n", played += stretch, Clock::Now() / 60, now.objects, now.megabytes);
        std::fflush(stdout);
        return now;
    };
    Census peak;
    while (played < levels) {
        const Census now = playStretch();
        peak = {std::max(peak.objects, now.objects), std::max(peak.megabytes, now.megabytes)};
    }

    // Pools and caches fill for as long as new kinds of glass come up. Levels played for a second time show the leaks.
    PlayerData& player = PlayerData::instance();
    player.TestSetCurLv(player.GetCurLevelID() - kReplayed * stretch);
    Census after;
    for (int i = 0; i < kReplayed; ++i) after = playStretch();
    const int replayed = kReplayed * stretch;
    const Census allowed{kAllowance.objects + kAllowancePerLevel.objects * replayed,
                         kAllowance.megabytes + kAllowancePerLevel.megabytes * replayed};
    const Census grown{after.objects - peak.objects, after.megabytes - peak.megabytes};
    if (grown.objects > allowed.objects || grown.megabytes > allowed.megabytes)
        throw Failure(
            "the game goes on growing in levels that it has played before: {} objects and {:.1f} MB more "
            "in {} levels, where {} and {:.1f} are allowed",
            grown.objects, grown.megabytes, replayed, allowed.objects, allowed.megabytes);
}

}  // namespace gr

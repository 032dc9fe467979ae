/*
 * Carries one save through a chain of child processes and compares what each start finds with what
 * earlier runs had shown. `SurviveKills` draws a `Life` for each run, and the child plays it in
 * `Live` until a SIGKILL or a clean quit ends it. Two things outlast a child: the folder of the
 * `Disk`, and a `Belongings` in shared memory that the child updates after its frames. Runs must
 * not overlap, as they share both.
 */
#include "stress/Kills.h"

#include <sqlite3.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <ctime>

#include "data/player/PlayerData.h"
#include "engine/core/DateTime.h"
#include "playtest/Parallel.h"
#include "playtest/Screenful.h"
#include "stress/Disk.h"
#include "stress/Errands.h"
#include "stress/Inputs.h"
#include "stress/Ledger.h"

namespace gr {
namespace {

/// What the player has seen to be theirs. None of it ever goes down.
struct Belongings {
    int level = 0;
    int wins = 0;
    int skins = 0;
    int effects = 0;

    static Belongings Now() {
        PlayerData& player = PlayerData::instance();
        const auto count = [&](bool BulletState::*owned) {
            return static_cast<int>(std::ranges::count(player.allskin_bullet(), true, owned));
        };
        return {player.GetCurLevelID(), player.GetLevelFinish(), count(&BulletState::isUnlock_Skin),
                count(&BulletState::isUnlock_Effect)};
    }

    // Field by field, and equality is enough. A save may be ahead of the record, since a kill can
    // land after the game has stored a win and before the record takes it in.
    bool Cover(const Belongings& other) const {
        return level >= other.level && wins >= other.wins && skins >= other.skins && effects >= other.effects;
    }
    std::string Text() const {
        return fmt::format("level {}, {} wins, {} skins, {} effects", level, wins, skins, effects);
    }
};

/// How a run of the game ends.
enum class End { KilledStarting, KilledAnyTime, KilledSaving, Quit };

/// One run of the game, in a process of its own.
struct Life {
    uint64_t seed;
    CalendarTime now;
    End end;
    Disk::State disk;
    /// Whether the disk is sound at first and turns bad in play, rather than the other way round.
    bool diskFailsLater;
};

/// The kernel sends the signal, so it lands in the middle of whatever runs then.
void KillWithin(std::chrono::microseconds longest, RandomStream& random) {
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGKILL;
    // `Range` stops short of its upper end, so 100 ms gives 1 to 99,999 microseconds, which keeps
    // `tv_nsec` below the billion where `timer_settime` refuses it. Starting from 1 matters too,
    // because a zero delay would disarm the timer.
    const itimerspec delay{.it_value = {.tv_nsec = 1000L * random.Range(1, static_cast<int>(longest.count()))}};
    timer_t timer{};
    if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0 || timer_settime(timer, 0, &delay, nullptr) != 0)
        throw Failure("no timer");
}

/// A commit is over in microseconds, which a timer would hardly ever hit. This lets the database make that many more
/// writes and kills the process at the next.
void KillAfterWrites(int writes) {
    static int writesLeft;
    writesLeft = writes;
    // SQLite takes a plain function pointer, so the lambda captures nothing and its count is a
    // static. The signal is raised before the write is passed on: with `writes` at 2, two writes
    // reach the file and the third does not.
    const auto write = +[](int file, const void* bytes, size_t size, off64_t offset) {
        if (writesLeft-- == 0) raise(SIGKILL);
        return pwrite64(file, bytes, size, offset);
    };
    sqlite3_vfs* files = sqlite3_vfs_find("unix");
    if (files->xSetSystemCall(files, "pwrite64", reinterpret_cast<sqlite3_syscall_ptr>(write)) != SQLITE_OK)
        throw Failure("the database's writes cannot be watched");
}

void Visit(Playthrough& game, std::string_view door, std::initializer_list<std::string_view> handlers) {
    GoHome(game);
    if (!TapFirst(game, {door})) return;
    for (int taps = game.random().Range(2, 10); taps > 0; --taps) {
        game.Wait(game.random().Range(0.0f, 1.2f));
        std::vector<ShownControl> controls = ShownControls();
        std::erase_if(controls, [&](const ShownControl& control) {
            return !control.reachable ||
                   std::ranges::find_first_of(control.handlers, handlers) == control.handlers.end();
        });
        if (!controls.empty()) game.Tap(AnyOf(controls, game.random()).touchPoint);
    }
}

void RunAnErrand(Playthrough& game) {
    switch (game.random().Range(0, 6)) {
        case 0:
            return Visit(game, "DailyReward.OnClickedDailyAward",
                         {"DailyRewardItem.OnClickedChoose", "GetMorePanel.OnClickedClose"});
        case 1:
            return Visit(game, "HomePanel.OnClickedAchievement", {"AchievementItem.OnClickedGetReward"});
        case 2:
        case 3:
            GoHome(game);
            Ledger::Grant(game.random().Range(0, 1000));
            return Visit(game, "HomePanel.OnClickedSkin",
                         {"SkinPanel.OnClickedBuy", "SkinPanel.OnClickedBuyEffect", "SkinPanel.OnClickedRight",
                          "SkinPanel.OnClickedLeft"});
        default:
            GoHome(game);
            EnterLevel(game);
            WinLevel(game);
    }
}

void Live(const Life& life, const Disk& disk, Belongings& saved) {
    using namespace std::chrono_literals;
    struct Quit {};
    RandomStream random(life.seed);
    // True at first for a sound run and for one whose disk fails later. Otherwise the disk is
    // spoiled before the game opens, so that loading meets it too.
    bool diskIsSound = life.disk == Disk::State::Sound || life.diskFailsLater;
    if (!diskIsSound) disk.Set(life.disk);
    if (life.end == End::KilledStarting) KillWithin(100ms, random);

    Playthrough game(
        {.launch = {.dataFolder = disk.folder()}, .seed = life.seed, .now = life.now, .scriptedSdk = true});
    if (const Belongings found = Belongings::Now(); !found.Cover(saved))
        throw Failure("the save had {} and opens with {}", saved.Text(), found.Text());
    Ledger::Audit();
    const Ledger ledger;

    constexpr int kFrames = 5000;
    const int64_t lastFrame = Clock::Frame() + random.Range(1, kFrames), diskChanges = random.Range(1, kFrames);
    // Writes that were refused are made up for within a second.
    int64_t trustedFrom = 0;
    Object listener;
    // The trap is set once, at the first gold update from half of `lastFrame` on: with 3000 that
    // is frame 1500. It then lets 0 to 7 writes through, so kills fall at different points of a
    // save.
    PlayerData::eventUpdateGold.Add(&listener, [&, armed = false](int, bool) mutable {
        if (life.end == End::KilledSaving && Clock::Frame() >= lastFrame / 2 && !std::exchange(armed, true))
            KillAfterWrites(random.Range(0, 8));
    });

    game.afterFrame = [&] {
        for (const std::string& error : TakeErrors(game))
            if (life.disk == Disk::State::Sound || !error.starts_with("Cannot save"))
                throw Failure("the game logged: {}", error);
        Ledger::Audit();
        // What was gained while the disk refused writes may be missing at the next start, so the
        // record stands still for that time. A kill in the middle of this assignment leaves a mix
        // of old and new fields, which `Cover` still accepts because none of them goes down.
        if (diskIsSound && Clock::Frame() >= trustedFrom) saved = Belongings::Now();

        if (Clock::Frame() == diskChanges && life.disk != Disk::State::Sound) {
            diskIsSound = !diskIsSound;
            disk.Set(diskIsSound ? Disk::State::Sound : life.disk);
            trustedFrom = diskChanges + 70;
        }
        // Past its last frame a run either quits by exception, which unwinds the errand, or gets a
        // timer. For `KilledSaving` that timer waits until frame 10,000, as a fallback if the
        // write count does not end it first.
        if (Clock::Frame() < lastFrame) return;
        if (life.end == End::Quit) throw Quit();
        // A folder that is read-only sees no writes to be killed at.
        if (Clock::Frame() == (life.end == End::KilledSaving ? 2 * kFrames : lastFrame)) KillWithin(2ms, random);
    };
    try {
        for (;;) RunAnErrand(game);
    } catch (const Quit&) {
    }
}

}  // namespace

Json SurviveKills(uint64_t seed, int kills) {
    RandomStream random(seed);
    const Disk disk;
    // It is kept where a kill does not reach it.
    void* shared = mmap(nullptr, sizeof(Belongings), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) throw Failure("no shared memory");
    Belongings& saved = *new (shared) Belongings;

    std::map<std::string, int> counts;
    CalendarTime now = *ParseDateTime("2026-03-02 12:00:00");
    const auto run = [&](End end, Disk::State state) {
        // The first run starts at 20:00 and the next at 04:00, so the day turns once in three runs
        // and the daily reward can come up again.
        now += std::chrono::hours(8);
        const Life life{random.Next(), now, end, state, random.Unit() < 0.3f};
        int status = 0;
        waitpid(InProcess([&] { Live(life, disk, saved); }), &status, 0);
        const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        // A run meant to be killed must have died of SIGKILL, so a child that ends any other way,
        // such as by a failed check, stops the test.
        if (end == End::Quit ? status != 0 : !killed) throw Failure("it went wrong after {} kills", counts["kills"]);
        disk.Set(Disk::State::Sound);

        ++counts[killed ? "kills" : "orderly ends"];
        if (state == Disk::State::Full) ++counts[disk.mounted() ? "runs on a full disk" : "runs with a size limit"];
        if (state == Disk::State::ReadOnly) ++counts["runs in a read-only folder"];
    };

    using enum End;
    using enum Disk::State;
    while (counts["kills"] < kills) {
        const End end = AnyOf(std::array{KilledStarting, KilledAnyTime, KilledAnyTime, KilledAnyTime, KilledSaving,
                                         KilledSaving, KilledSaving, Quit},
                              random);
        run(end, AnyOf(std::array{Sound, Sound, Sound, Sound, Sound, Sound, Full, ReadOnly}, random));
    }
    // A kill is judged only by the start that follows it, so one more run has to open the save
    // after the last kill.
    run(Quit, Sound);

    counts["levels won"] = saved.wins;
    counts["skins gained"] = saved.skins - 1;
    munmap(shared, sizeof(Belongings));
    return counts;
}

}  // namespace gr

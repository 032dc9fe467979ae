/*
 * Measures the game's speed and memory use. The global operator new is replaced by one that
 * counts, and Bench takes the difference in that count and in a steady clock around frames that it
 * steps and draws itself. Measure instead wraps any piece of work and derives its figures from the
 * frame counter and from the slowest frame that the Playthrough records.
 */
#include "playtest/Bench.h"

#include <sys/resource.h>

#include <cstdlib>
#include <new>

#include "engine/platform/Input.h"
#include "engine/render/Graphics.h"

namespace {

// One count per thread, so no locking is needed, and Bench sees only what its own thread
// allocates.
thread_local int64_t allocations = 0;

}  // namespace

// The address and thread sanitizers need the allocator for themselves; under them the count stays 0.
#ifndef SANITIZED
[[gnu::noinline]] void* operator new(size_t size) {
    ++allocations;
    // malloc may answer null for 0 bytes, which would pass for a lack of memory, so at least one
    // byte is asked for.
    void* memory = std::malloc(size > 0 ? size : 1);
    if (!memory) throw std::bad_alloc();
    return memory;
}
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}
[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}
#endif

namespace gr {
namespace {

using Timer = std::chrono::steady_clock;

double MillisecondsSince(Timer::time_point start) {
    return std::chrono::duration<double, std::milli>(Timer::now() - start).count();
}

double Rounded(double value) {
    return std::round(value * 1000) / 1000;
}

// Takes the nearest rank, without interpolating: of 10 samples, 0.5 gives the 5th smallest and
// 0.99 the 10th, as 9.9 is rounded up. There must be at least one sample. The vector is a copy
// because sorting would disturb the caller's order.
double Quantile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    return Rounded(samples[static_cast<size_t>(std::ceil(share * static_cast<double>(samples.size()))) - 1]);
}

Json Spread(const std::vector<double>& samples) {
    return {{"median", Quantile(samples, 0.5)}, {"p99", Quantile(samples, 0.99)}, {"max", Quantile(samples, 1)}};
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux counts ru_maxrss in kilobytes. It is the peak of the whole process so far, so it never
    // falls from one measurement to the next.
    return std::round(static_cast<double>(usage.ru_maxrss) / 1024);
}

}  // namespace

Json Bench(Playthrough& game, int frames, std::optional<Vec2> touch) {
    constexpr int kFramesPerTap = 20;
    Graphics& graphics = Graphics::Get();
    if (!graphics.Prepare()) throw Failure("nothing can be drawn here");

    std::vector<double> logic, whole, draws, allocated;
    for (int frame = 0; frame < frames; ++frame) {
        // Taps before frames 0, 20, 40 and so on. Both events come ahead of the timer, so the
        // frame handles the tap but its sending isn't measured.
        if (touch && frame % kFramesPerTap == 0) {
            Input::Get().PointerDown(0, *touch);
            Input::Get().PointerUp(0, *touch);
        }
        const int64_t allocationsBefore = allocations;
        const Timer::time_point start = Timer::now();
        game.Frame();
        const double logicTime = MillisecondsSince(start);
        game.engine().Draw();
        // Finish comes before the second reading, so that the drawing counts towards the whole
        // time. Both times run from the same start: the whole includes the logic.
        graphics.Finish();
        const double frameTime = MillisecondsSince(start);

        // The difference is taken before push_back can grow a vector, and the next frame reads the
        // counter anew, so the bookkeeping here is not counted.
        allocated.push_back(static_cast<double>(allocations - allocationsBefore));
        logic.push_back(logicTime);
        whole.push_back(frameTime);
        draws.push_back(graphics.drawCalls());
    }
    return {{"logic_ms", Spread(logic)},
            {"frame_ms", Spread(whole)},
            {"draw_calls", static_cast<int>(Quantile(draws, 0.5))},
            {"most_draw_calls", static_cast<int>(Quantile(draws, 1))},
            {"allocations", static_cast<int>(Quantile(allocated, 0.5))},
            {"peak_mb", PeakMegabytes()}};
}

Json Measure(Playthrough& game, const std::function<void()>& work) {
    // Cleared so that a slower frame from before `work` can't be reported as its worst.
    game.slowestFrame = {};
    const int64_t firstFrame = Clock::Frame();
    const Timer::time_point start = Timer::now();
    work();
    const auto frames = static_cast<double>(Clock::Frame() - firstFrame);
    if (frames == 0) game.slowestFrame = Timer::now() - start;  // the command did a frame's work by itself
    // Game seconds over real ones give the speed: frames worth 10 s of game time, done in 500 ms,
    // give 10 * 1000 / 500 = 20.
    return {{"frames", static_cast<int64_t>(frames)},
            {"worst_logic_ms", Rounded(std::chrono::duration<double, std::milli>(game.slowestFrame).count())},
            {"times_real_time", std::round(frames * Playthrough::kFrame * 1000 / MillisecondsSince(start))},
            {"peak_mb", PeakMegabytes()}};
}

}  // namespace gr

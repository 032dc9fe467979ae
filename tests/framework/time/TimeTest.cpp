/*
 * Checks when timed callbacks fire and in which order, by letting each append a letter to one
 * string. Scheduler is ticked by hand through Tick, UTimer runs with the engine's frames, and a
 * bare Timer is fed its seconds directly. The expected strings therefore record order as well as
 * count.
 */
#include "framework/time/Scheduler.h"
#include "framework/time/UTimer.h"
#include "support/EngineFixture.h"

namespace gr {
namespace {

struct TimeTest : EngineFixture {
    Callback<> Note(char letter) {
        return {&owner, [this, letter] { heard += letter; }};
    }
    /// What one tick of the scheduler calls, after a frame of that many seconds.
    std::string Tick(double seconds = 0.01) {
        engine->Step(seconds);
        Scheduler::Instance().Update();
        // Hands the letters over and empties the string, so each tick is judged alone.
        return std::exchange(heard, {});
    }

    Object owner;
    std::string heard;
};

TEST_F(TimeTest, TheSchedulerFiresFramesThenTimersThenUpdaters) {
    Scheduler& scheduler = Scheduler::Instance();
    scheduler.AddUpdator(Note('u'));
    scheduler.AddUpdator(Note('v'));
    scheduler.AddTimer(0, false, Note('t'));
    scheduler.AddFrame(1, false, Note('f'));
    scheduler.AddFrame(2, true, Note('2'));
    // Frame callbacks and timers run newest first, updaters in the order they were added. 'n'
    // joins the frames while they are being walked and waits for the next tick; 's' still fires in
    // this one, because timers come after frames.
    scheduler.AddFrame(0, false, {&owner, [&] {
                                      heard += 'g';
                                      scheduler.AddFrame(0, false, Note('n'));
                                      scheduler.AddTimer(0, false, Note('s'));
                                  }});
    for (const char* expected : {"gfstuv", "n2uv", "uv", "2uv"}) EXPECT_EQ(Tick(), expected);
}

TEST_F(TimeTest, AScheduledTimerIsAddedOnceAndCatchesUpOneTickAtATime) {
    const auto note = Note('t');
    // The same callback is passed twice and gives one timer.
    for (int i = 0; i < 2; ++i) Scheduler::Instance().AddTimer(0.03f, true, note);
    // 0.1 s hold three periods of 0.03 s. One fires per tick, so the other two follow in ticks
    // that add no time.
    EXPECT_EQ(Tick(0.1), "t");
    for (const char* expected : {"t", "t", ""}) EXPECT_EQ(Tick(0), expected);
}

TEST_F(TimeTest, RemovingFromInsideATickNeitherSkipsNorRepeats) {
    Scheduler& scheduler = Scheduler::Instance();
    const auto doomed = Note('x');
    scheduler.AddFrame(1, true, Note('a'));
    scheduler.AddFrame(1, true, doomed);
    // Being newest, this runs first and takes out 'x' before its turn. 'a' must still be called
    // exactly once.
    scheduler.AddFrame(1, true, {&owner, [&] { heard += 'r', scheduler.RemoveFrame(doomed); }});
    EXPECT_EQ(Tick(), "ra");
    EXPECT_EQ(Tick(), "ra");
}

TEST_F(TimeTest, ADelayFiresOnTheTickAfterItsTimeAndTheComponentThenRests) {
    EXPECT_EQ(UTimer::AddTimer(0.5f, Note('a')), 2u);
    // Thirty frames at 60 a second only reach the 0.5 s; the frame after them fires.
    Frames(30);
    EXPECT_EQ(heard, "");
    Frames();
    EXPECT_EQ(heard, "a");
    EXPECT_FALSE(UTimer::instance().enabled());

    // A new timer wakes the component, which had disabled itself when none was left.
    UTimer::AddTimerRepeat(0, 2, Note('b'));
    Frames(5);
    EXPECT_EQ(heard, "abb");
}

TEST_F(TimeTest, ATimersChangesDuringATickTakeEffectAfterIt) {
    Timer timer;
    uint32_t other = 0;
    // Changes wait until the tick is over, so 'o' still fires once. Removals are then applied
    // before additions: the one for 'n' finds nothing to remove, and 'n' fires in the second
    // update, after which no timer is left and Update returns false.
    timer.AddTimer(0, {&owner, [&] {
                           timer.RemoveTimer(other);
                           timer.RemoveTimer(timer.AddTimer(0, Note('n')));
                       }});
    other = timer.AddSchedule(0, 99, Note('o'));
    EXPECT_TRUE(timer.Update(1));
    EXPECT_FALSE(timer.Update(1));
    EXPECT_EQ(heard, "on");

    const uint32_t frozen = timer.AddTimer(1, Note('f'));
    timer.SetActive(frozen, false);
    // Time that passes while a timer is inactive does not count towards it. The second given after
    // it is woken only reaches its time, and the next update fires it, even with 0 s.
    timer.Update(9);
    timer.SetActive(frozen, true);
    timer.Update(1);
    EXPECT_EQ(heard, "on");
    timer.Update(0);
    EXPECT_EQ(heard, "onf");
}

}  // namespace
}  // namespace gr

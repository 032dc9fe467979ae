/*
 * Gathers pointer events as they arrive and turns them into one steady picture for each frame. The
 * feeding methods check each event against down_ and append to queued_; BeginFrame then swaps the
 * queue into changes_ and replays it to work out the primary finger and the counts. Because a Down
 * is queued just once until its Up or Cancel, held_ stays in balance.
 */
#include "engine/platform/Input.h"

#include <utility>

#include "engine/render/Screen.h"

namespace gr {

void Input::PointerDown(int pointer, Vec2 position) {
    if (IsDown(pointer)) return PointerMove(pointer, position);
    down_.push_back(pointer);
    queued_.push_back({Change::Kind::Down, pointer, position});
}

void Input::PointerMove(int pointer, Vec2 position) {
    if (IsDown(pointer)) queued_.push_back({Change::Kind::Move, pointer, position});
}

void Input::PointerUp(int pointer, Vec2 position) {
    if (std::erase(down_, pointer) > 0) queued_.push_back({Change::Kind::Up, pointer, position});
}

void Input::CancelPointers() {
    for (int pointer : down_) queued_.push_back({Change::Kind::Cancel, pointer, Vec2(0)});
    down_.clear();
}

bool Input::IsDown(int pointer) const {
    return std::ranges::find(down_, pointer) != down_.end();
}

void Input::BeginFrame() {
    changes_.swap(queued_);
    queued_.clear();
    back_ = std::exchange(backQueued_, false);
    primary_.pressed = primary_.released = false;
    // Fingers still down from earlier frames count too: with one held, a second that lands and
    // lifts makes 2.
    touchCount_ = held_;

    for (Change& change : changes_) {
        change.position.y = Screen::Size().y - change.position.y;
        const bool ends = change.kind == Change::Kind::Up || change.kind == Change::Kind::Cancel;
        if (change.kind == Change::Kind::Down) {
            // When the primary lifts while others stay, none takes its place until the screen is
            // untouched again.
            if (held_ == 0) {
                primaryPointer_ = change.pointer;
                primary_.pressed = primary_.held = true;
            }
            ++held_;
            ++touchCount_;
        }
        if (ends) --held_;
        if (!primary_.held || change.pointer != primaryPointer_) continue;
        // A cancel carries no real position, so the last one stays.
        if (change.kind != Change::Kind::Cancel) primary_.position = change.position;
        if (ends) {
            primary_.held = false;
            primary_.released = true;
        }
    }
}

}  // namespace gr

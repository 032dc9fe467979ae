/*
 * Probes all write to one shared journal, so a test can compare the order of events across several
 * objects.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/BoundEvent.h"
#include "engine/scene/SceneObject.h"

namespace gr {

/// A component that writes down what happens to it, as "name.hook".
class Probe : public Component {
public:
    static inline std::vector<std::string> journal;
    // The journal is static and outlives any one probe, so entries left untaken turn up in the
    // next Take.
    static std::vector<std::string> Take() { return std::exchange(journal, {}); }

    int number = 0;
    Color color{1};
    Ref<SceneObject> other;
    std::vector<Ref<Probe>> peers;
    BoundEvent<int> onPoke;
    // Off by default, since an entry for every frame would bury the others.
    bool notesUpdates = false;
    /// Runs after each entry of the journal.
    std::function<void(std::string_view)> reaction;

    void Note(std::string_view what);
    void Ping() { Note("ping"); }
    void SetNumber(int value) { number = value; }

private:
    void OnWake() override { Note("wake"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override {
        if (notesUpdates) Note("update");
    }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    // A probe on "ball" that meets "wall" writes "ball.contact wall".
    void OnContact(SceneObject& with) override { Note("contact " + with.name); }
    void OnTrigger(SceneObject& with) override { Note("trigger " + with.name); }
};

}  // namespace gr

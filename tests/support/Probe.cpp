/*
 * Writes each entry as the object's name and the event, then calls the reaction if one is set.
 */
#include "support/Probe.h"

#include "engine/core/reflect/Describe.h"

namespace gr {

DESCRIBE(Probe, Component, journal, number, color, other, peers, onPoke, notesUpdates, Note, Ping, SetNumber);

void Probe::Note(std::string_view what) {
    journal.push_back(fmt::format("{}.{}", object().name, what));
    if (reaction) reaction(what);
}

}  // namespace gr

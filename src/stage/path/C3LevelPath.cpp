/*
 * Draws a random place for each stage that will be played and switches the map's path effects and
 * grids off. Drawing a path hides the effects of all places, not just the chosen ones, so an
 * effect has to be shown after GetLevelPath.
 */
#include "stage/path/C3LevelPath.h"

#include "engine/core/Random.h"
#include "engine/core/reflect/Describe.h"

namespace gr {

DESCRIBE(C3LevelPath, Component, point1, point2, point3, point4, GetLevelPath, ClearGrid);

template <class Function>
void C3LevelPath::ForEachPoint(Function function) const {
    for (const Points* stage : {&point1, &point2, &point3, &point4})
        for (const Ref<C3LevelPathItem>& point : *stage) function(*point);
}

C3LevelPath::Points C3LevelPath::GetLevelPath(int num) {
    ForEachPoint([](const C3LevelPathItem& point) {
        if (point.eff_path) point.eff_path->SetActive(false);
    });

    Points path;
    int choice = 0;
    for (const Points* stage : {&point1, &point2, &point3, &point4}) {
        if (std::ssize(path) >= num) break;
        // Stage 3 takes the index drawn for stage 2: if that was 1, both use their place 1. A path
        // of three stages therefore takes two draws.
        if (stage != &point3) choice = Random::Rules().Range(0, static_cast<int>(stage->size()));
        // An index past the end of a list throws.
        path.push_back(stage->at(choice));
    }
    return path;
}

void C3LevelPath::ClearGrid() {
    ForEachPoint([](const C3LevelPathItem& point) {
        if (point.centergrid) point.centergrid->object().SetActive(false);
    });
}

}  // namespace gr

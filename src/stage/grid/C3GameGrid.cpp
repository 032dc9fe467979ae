/*
 * Clones one line object into two equal sets and scatters stars on their crossings. Both sets are
 * spaced along their own parent's y. A play moves the stars at once, then a routine hides the
 * lines and raises the event a frame later.
 */
#include "stage/grid/C3GameGrid.h"

#include "engine/core/Random.h"
#include "engine/core/reflect/Describe.h"
#include "engine/tween/Tween.h"

namespace gr {

DESCRIBE(C3GameGrid, Component, parent_horizontal, parent_vertical, parent_star, obj_item, obj_star, minpos, maxpos,
         interval, base_size, PlayEnd, isrotate, PlayStarGrid, ClearStarGrid, ResetRoatation, PlayAutoRoatation,
         IniGrid_model, DestroyAll);

void C3GameGrid::IniGrid() {
    IniGrid_model();
    while (list_star.size() < list_vertical.size()) list_star.emplace_back(obj_star->Clone(parent_star.get()));
}

void C3GameGrid::IniGrid_model() {
    // From -10 to 10 by 0.5 is 40 gaps and so 41 lines. An uneven span runs past maxpos: an
    // interval of 3 gives 8 lines, the last at 11. An interval of 0 or less gives none.
    const int count = interval > 0 ? static_cast<int>(std::ceil((maxpos - minpos) / interval)) + 1 : 0;
    const auto addLine = [&](std::vector<Ref<SceneObject>>& lines, SceneObject& parent, int place) {
        SceneObject& line = obj_item->Clone(&parent);
        line.name = std::to_string(lines.size());
        line.SetLocalPosition({0, minpos + interval * static_cast<float>(place), 0});
        line.SetLocalScale(base_size);
        lines.emplace_back(line);
    };
    for (int place = 0; place < count; ++place) {
        addLine(list_horizontal, *parent_horizontal, place);
        addLine(list_vertical, *parent_vertical, place);
    }
}

void C3GameGrid::DestroyAll() {
    for (auto* lines : {&list_horizontal, &list_vertical})
        for (const Ref<SceneObject>& line : std::exchange(*lines, {})) line->DestroyNow();
}

void C3GameGrid::PlayStarGrid() {
    ShowLines(true);
    object().SetLocalPosition({});
    RandomPos();
    // A replay before the frame is over replaces the waiting routine, so the event comes once.
    StopRoutine("PlayStar");
    StartRoutine("PlayStar", PlayStar());
}

void C3GameGrid::RandomPos() {
    std::vector<Ref<SceneObject>> columns = list_vertical, rows = list_horizontal;
    const auto draw = [](std::vector<Ref<SceneObject>>& pool) {
        // The pick goes to the back and is popped, so no line is drawn twice in one scatter.
        std::swap(pool[Random::Looks().Range(0, static_cast<int>(pool.size()))], pool.back());
        const Ref<SceneObject> line = pool.back();
        pool.pop_back();
        return line;
    };
    for (const Ref<SceneObject>& star : list_star) {
        // Lines are added in pairs, so rows run out together with columns.
        if (columns.empty()) break;
        const Ref<SceneObject> column = draw(columns);
        const Ref<SceneObject> row = draw(rows);
        // The column's y serves as the star's x, since columns are spaced along y before their
        // parent is turned.
        star->SetLocalPosition({column->localPosition().y, row->localPosition().y, 0});
        star->name = column->name + "_" + row->name;
    }
}

Routine C3GameGrid::PlayStar() {
    co_await NextFrame();
    PlayEnd = false;
    ShowLines(false);
    eventGameGridEnd();
}

void C3GameGrid::ClearStarGrid() {
    for (const auto* lines : {&list_horizontal, &list_vertical})
        for (const Ref<SceneObject>& line : *lines) line->SetLocalScale(base_size);
    for (const Ref<SceneObject>& star : list_star) star->SetActive(false);
    ShowLines(false);
    ResetRoatation();
}

void C3GameGrid::ResetRoatation() {
    isrotate = false;
    tween::Kill(object());
}

void C3GameGrid::ShowLines(bool shown) {
    parent_horizontal->SetActive(shown);
    parent_vertical->SetActive(shown);
}

}  // namespace gr

#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"
#include "shell/CommonFunc.h"

namespace gr {

/// Shows exactly `count` of the `cells`, cloning more from `original` under `parent` when they are too few.
template <class Cell>
void ShowCells(std::vector<Ref<Cell>>& cells, size_t count, const SceneObject& original, SceneObject& parent) {
    while (cells.size() < count) cells.push_back(CommonFunc::CreateObject(&parent, original).template Get<Cell>());
    for (size_t i = 0; i < cells.size(); ++i) cells[i]->object().SetActive(i < count);
}

}  // namespace gr

#pragma once

#include <vector>

#include "framework/singleton/SingletonMono.h"
#include "stage/path/C3LevelPathItem.h"

namespace gr {

/// The alternative places for each of a big level's four stages, of which every play picks its own.
class C3LevelPath : public SingletonMono<C3LevelPath> {
public:
    using Points = std::vector<Ref<C3LevelPathItem>>;

    /// Stages 2 and 3 are picked as a pair, so `point3` is at least as long as `point2`.
    Points point1, point2, point3, point4;

    /// Hides every path effect and picks the places of the first `num` stages, four at most.
    Points GetLevelPath(int num);
    void ClearGrid();

private:
    template <class Function>
    void ForEachPoint(Function function) const;
};

}  // namespace gr

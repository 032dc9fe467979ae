/*
 * Places the active children along a winding path that depends only on seed, index and count, then
 * draws a line between each neighbouring pair.
 */
#include "menus/levels/Constellation.h"

#include "engine/core/Random.h"
#include "engine/core/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/draw/UiBatch.h"

namespace gr {

Vec2 ConstellationSpot(int seed, int index, int count) {
    // Never fewer than two, so the divisions by columns - 1 hold.
    const int columns = count <= 6 ? 2 : count <= 12 ? 3 : 4;
    // Each row climbs a little, so the path never runs level.
    constexpr float kClimb = 0.2f;
    const auto height = [&](int i) {
        const int row = i / columns;
        return static_cast<float>(row) * (1 + kClimb * (columns - 2)) + static_cast<float>(i % columns) * kClimb;
    };

    const float along = static_cast<float>(index % columns) / (columns - 1) * 2 - 1;
    // Neighbouring rows run opposite ways, which makes the path wind; an odd seed mirrors it.
    const float direction = (index / columns + seed) % 2 == 0 ? 1 : -1;
    // With 6 stars the heights run from 0 to 2.2, so star 2, at height 1, lands at about -0.09. A
    // lone star is centred, avoiding a division by zero.
    const Vec2 even(along * direction, count > 1 ? height(index) / height(count - 1) * 2 - 1 : 0);

    RandomStream shape(seed * 1000 + index);
    const float inward = shape.Range(0.0f, columns == 2 ? 0.6f : 0.22f);
    const float aside = shape.Range(-0.09f, 0.09f);
    return {even.x * (1 - inward), std::clamp(even.y + aside / (columns - 1), -1.0f, 1.0f)};
}

DESCRIBE(Constellation, Graphic, litColor, litLines, lineWidth);

void Constellation::Arrange(int seed) {
    std::vector<SceneObject*> stars = object().children();
    // Draw skips hidden children too, so both see the same path.
    std::erase_if(stars, [](const SceneObject* star) { return !star->activeSelf(); });
    const int count = static_cast<int>(stars.size());
    for (int i = 0; i < count; ++i)
        stars[i]->SetLocalPosition(
            Vec3(bounds().center() + ConstellationSpot(seed, i, count) * bounds().size() / 2.0f, 0));
}

void Constellation::Draw(UiBatch& batch) {
    const SceneObject* last = nullptr;
    int line = 0;
    for (const SceneObject* star : object().children()) {
        if (!star->activeSelf()) continue;
        if (last)
            batch.AddLine(last->localPosition(), star->localPosition(), lineWidth,
                          line++ < litLines ? litColor : color);
        last = star;
    }
}

}  // namespace gr

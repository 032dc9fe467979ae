#include "stage/mesh/SlabRenderer.h"

#include "engine/core/reflect/Describe.h"
#include "engine/render/Painter.h"
#include "engine/scene/SceneObject.h"

namespace gr {

DESCRIBE(SlabRenderer, MeshRenderer);

namespace {

constexpr uint32_t kNone = ~0u;
/// More than a chamfer is wide, less than a step of an end cap.
constexpr float kWeldDistance = 0.016f;
/// Half of what the ridge stands out from the front.
constexpr float kOnRidge = 0.0005f;

/// Finds the point near a position among those added, through a hashed grid. It keeps its memory from use to use.
class PointGrid {
public:
    void Reset() {
        first_.fill(kNone);
        next_.clear();
    }

    uint32_t FindOrAdd(std::vector<Vec3>& points, Vec3 position) {
        // Cells are twice the distance wide, so a match lies in this one or toward its nearest corner.
        const Vec3 place = position / (2 * kWeldDistance);
        const glm::ivec3 cell = glm::floor(place);
        const glm::ivec3 toward = glm::ivec3(glm::step(0.5f, glm::fract(place))) * 2 - 1;
        for (int i = 0; i < 8; ++i)
            for (uint32_t at = Bucket(cell + toward * glm::ivec3(i & 1, i >> 1 & 1, i >> 2)); at != kNone;
                 at = next_[at])
                if (glm::distance(points[at], position) <= kWeldDistance) return at;

        next_.push_back(std::exchange(Bucket(cell), static_cast<uint32_t>(points.size())));
        points.push_back(position);
        return Bucket(cell);
    }

private:
    uint32_t& Bucket(glm::uvec3 cell) {
        return first_[(cell.x * 73856093u ^ cell.y * 19349663u ^ cell.z * 83492791u) % first_.size()];
    }

    std::array<uint32_t, 1021> first_{};
    std::vector<uint32_t> next_;
};

/// Each triangle counts by its angle at the corner, so that the way a face is cut up does not show.
void SmoothNormals(MeshData& mesh) {
    mesh.normals.assign(mesh.positions.size(), Vec3());
    for (size_t i = 0; i < mesh.indices.size(); ++i) {
        const auto corner = [&](size_t step) { return mesh.positions[mesh.indices[i - i % 3 + (i + step) % 3]]; };
        const Vec3 a = Normalized(corner(1) - corner(0));
        const Vec3 b = Normalized(corner(2) - corner(0));
        mesh.normals[mesh.indices[i]] +=
            Normalized(glm::cross(a, b)) * std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f));
    }
    for (Vec3& normal : mesh.normals) normal = Normalized(normal);
}

}  // namespace

void RoundSlab(const MeshData& source, MeshData& rounded) {
    static PointGrid grid;
    static std::vector<uint32_t> welded;
    rounded.Clear();
    grid.Reset();
    welded.clear();
    for (const Vec3& position : source.positions) welded.push_back(grid.FindOrAdd(rounded.positions, position));

    for (size_t i = 0; i + 2 < source.indices.size(); i += 3) {
        const uint32_t a = welded[source.indices[i]], b = welded[source.indices[i + 1]],
                       c = welded[source.indices[i + 2]];
        if (a != b && b != c && c != a) rounded.indices.insert(rounded.indices.end(), {a, b, c});
    }
    SmoothNormals(rounded);

    if (rounded.positions.empty()) return;
    const auto [front, back] = std::ranges::minmax(rounded.positions, {}, [](const Vec3& p) { return p.z; });
    for (const Vec3& p : rounded.positions)
        rounded.uvs.emplace_back(p.z < front.z + kOnRidge ? 0 : p.z < back.z - kOnRidge ? 1 : 2, back.z - p.z);
}

void SlabRenderer::Draw(Painter& painter) {
    if (!mesh || !material) return;
    if (std::exchange(roundedFrom_, mesh->version()) != mesh->version()) RoundSlab(mesh->data(), rounded_.Edit());
    painter.DrawMesh(rounded_, object().localToWorld(), *material, color);
}

}  // namespace gr

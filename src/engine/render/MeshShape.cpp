/*
 * Builds the triangles of a described shape. Build asks Unplaced for the shape around the origin,
 * then places and colors it. Curved and flat shapes give Surface a function from (u, v) to a point
 * and normal, while solids go through Hull, which finds the faces of a convex set of points and
 * hands them to AddFace. Triangles are wound by their vertices' normals in AddTriangle, so the
 * vertices must be there first, with normals on the right side.
 */
#include "engine/render/MeshShape.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/reflect/Describe.h"

namespace gr {

DESCRIBE(MeshShape, void, shape, size, radius, innerRadius, thickness, angle, segments, rings, bevel, points, position,
         rotation, scale, color);

namespace {

const Vec3 kFront(0, 0, -1);

struct SurfacePoint {
    Vec3 position;
    Vec3 normal;
};

// Zero or less takes the usual count, and large requests stop at 512, which bounds the size of a
// grid from a file.
int Steps(int asked, int usual) {
    return asked > 0 ? std::min(asked, 512) : usual;
}

// Zero points along +y and a quarter turn along +x, so angles run clockwise as seen from the
// front.
Vec3 Around(float radians) {
    return {std::sin(radians), std::cos(radians), 0};
}

uint32_t AddVertex(MeshData& mesh, Vec3 position, Vec3 normal, Vec2 uv) {
    mesh.positions.push_back(position);
    mesh.normals.push_back(normal);
    mesh.uvs.push_back(uv);
    return static_cast<uint32_t>(mesh.positions.size() - 1);
}

/// Wound to face the way its normals point. One without area is left out.
void AddTriangle(MeshData& mesh, uint32_t a, uint32_t b, uint32_t c) {
    const Vec3 area = glm::cross(mesh.positions[b] - mesh.positions[a], mesh.positions[c] - mesh.positions[a]);
    // Cells that shrink to a point, as at a sphere's poles, end here; their vertices stay in the
    // mesh unused.
    if (glm::length(area) < 1e-8f) return;
    if (glm::dot(area, mesh.normals[a] + mesh.normals[b] + mesh.normals[c]) < 0) std::swap(b, c);
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

/// A sheet of cells, with `pointAt(u, v)` for u and v from 0 to 1.
template <class Function>
MeshData Surface(int columns, int rows, Function pointAt) {
    MeshData mesh;
    for (int row = 0; row <= rows; ++row) {
        // Both ends are included, so a closed shape has its seam twice and the texture can run up
        // to 1 there instead of jumping back to 0.
        for (int column = 0; column <= columns; ++column) {
            const Vec2 uv = Vec2(column, row) / Vec2(columns, rows);
            const SurfacePoint point = pointAt(uv.x, uv.y);
            const uint32_t corner = AddVertex(mesh, point.position, point.normal, uv);
            if (row == 0 || column == 0) continue;
            // The same column one row earlier. With 2 columns, corner 4 has below 1, and its cell
            // becomes triangles 0, 3, 4 and 0, 4, 1.
            const uint32_t below = corner - columns - 1;
            AddTriangle(mesh, below - 1, corner - 1, corner);
            AddTriangle(mesh, below - 1, corner, below);
        }
    }
    return mesh;
}

MeshData Quad(const MeshShape& s) {
    return Surface(Steps(s.segments, 1), Steps(s.rings, 1), [&](float u, float v) {
        return SurfacePoint{Vec3((Vec2(u, v) - 0.5f) * s.size, 0), kFront};
    });
}

MeshData Band(const MeshShape& s) {
    return Surface(Steps(s.segments, 48), Steps(s.rings, 1), [&](float u, float v) {
        return SurfacePoint{Around(u * glm::radians(s.angle)) * Lerp(s.innerRadius, s.radius, v), kFront};
    });
}

MeshData Disc(const MeshShape& s) {
    MeshData mesh = Band(s);
    // Replaces the uv of the band by the place in the plane: at radius 0.5 the top point (0, 0.5)
    // gets (0.5, 1). This works because the shape is still centred on the origin here.
    for (size_t i = 0; i < mesh.uvs.size(); ++i) mesh.uvs[i] = Vec2(mesh.positions[i]) / (2 * s.radius) + 0.5f;
    return mesh;
}

MeshData Sphere(const MeshShape& s) {
    return Surface(Steps(s.segments, 24), Steps(s.rings, 12), [&](float u, float v) {
        // Runs from the front pole at v = 0 over the equator at 0.5 to the back pole at 1. The two
        // parts are at right angles, so the normal has length 1.
        const Vec3 normal = Around(u * 2 * kPi) * std::sin(v * kPi) + kFront * std::cos(v * kPi);
        return SurfacePoint{normal * s.radius, normal};
    });
}

/// Leads an outline round the ring, and turns it about each end. `outline(v)` gives a point and a normal, each as
/// (outward, frontward); the point is in halves of the thickness.
template <class Outline>
MeshData Sweep(const MeshShape& s, int rows, Outline outline) {
    constexpr int kEndSteps = 4;
    const int along = Steps(s.segments, 48);
    // A full ring closes on itself and needs no ends.
    const int before = s.angle < 360 ? kEndSteps : 0;
    const int columns = along + 2 * before;
    return Surface(columns, rows, [&](float u, float v) {
        // Gets the column back as a whole number, counted from the start of the ring; rounding
        // removes the error of the division in Surface. For a half ring with 48 steps there are 56
        // columns, and step runs from -4 to 52.
        const float step = std::round(u * columns) - before;
        // Columns beyond the ring stay at its end, and what is left over becomes a turn of up to
        // 90 degrees: step -4 gives -90, step -2 gives -45.
        const float onRing = std::clamp<float>(step, 0, along);
        const float turn = onRing / along * glm::radians(s.angle);
        const float overEnd = (step - onRing) / kEndSteps * kPi / 2;
        // Turns a point of the outline about the frontward axis. The absolute value sends the
        // inner and outer halves the same way, away from the ring, so at 90 degrees they meet and
        // close the end.
        const auto place = [&](Vec2 p) {
            return Around(turn) * p.x * std::cos(overEnd) + Around(turn + kPi / 2) * std::abs(p.x) * std::sin(overEnd) +
                   kFront * p.y;
        };
        const auto [point, normal] = outline(v);
        return SurfacePoint{Around(turn) * s.radius + place(point) * s.thickness / 2.0f, place(normal)};
    });
}

MeshData Torus(const MeshShape& s) {
    // On a circle around the tube's middle, the point is its own normal. v = 0 is the front of the
    // tube.
    return Sweep(s, Steps(s.rings, 8), [](float v) {
        const Vec2 point = Around(v * 2 * kPi);
        return std::pair(point, point);
    });
}

MeshData Lattice(const MeshShape& s) {
    MeshData mesh;
    for (const int axis : {0, 1}) {
        // The lower limit keeps the number of strips near 200 for each axis at most, and lets a
        // tiny or zero size still move the loop on.
        const float spacing = std::max(s.size[axis], s.radius / 100);
        // Offsets lie half a spacing to either side of the middle, so the pattern is symmetric:
        // radius 1 and spacing 0.25 run from -0.875 to 0.875.
        for (float offset = (0.5f - std::round(s.radius / spacing)) * spacing; offset < s.radius; offset += spacing) {
            // The chord of the circle at this offset: 1.6 for offset 0.6 and radius 1. Rounding
            // can put an offset just outside the circle, hence the limit at 0.
            const float length = 2 * std::sqrt(std::max(s.radius * s.radius - offset * offset, 0.0f));
            // Long strips get more steps, and the added 1 leaves even the shortest with one cell.
            const int steps = RoundToInt(length / (2 * s.radius) * Steps(s.segments, 24)) + 1;
            mesh.Append(Surface(steps, 1, [&](float u, float v) {
                Vec3 position;
                position[axis] = offset + (v - 0.5f) * s.thickness;
                position[1 - axis] = (u - 0.5f) * length;
                return SurfacePoint{position, kFront};
            }));
        }
    }
    return mesh;
}

MeshData Cone(const MeshShape& s) {
    return Surface(Steps(s.segments, 24), Steps(s.rings, 1), [&](float u, float v) {
        const Vec3 outward = Around(u * glm::radians(s.angle));
        return SurfacePoint{outward * Lerp(s.radius, s.innerRadius, v) + kFront * (0.5f - v) * s.thickness,
                            Normalized(outward * s.thickness + kFront * (s.innerRadius - s.radius))};
    });
}

MeshData Star(const MeshShape& s) {
    MeshData mesh;
    const int corners = 2 * Steps(s.segments, 5);
    // Even corners are points and odd ones notches; five points make ten corners, 36 degrees
    // apart.
    const auto corner = [&](int i) { return Around(2 * kPi * i / corners) * (i % 2 ? s.innerRadius : s.radius); };
    for (int i = 0; i < corners; ++i) {
        for (const float side : {1.0f, -1.0f}) {
            const Vec3 peak = kFront * side * s.thickness / 2.0f;
            // The cross product faces front for both peaks, so side turns it round for the back
            // one. Vertices are not shared between facets, which keeps them flat.
            const Vec3 normal = Normalized(glm::cross(corner(i) - peak, corner(i + 1) - peak)) * side;
            const auto first = static_cast<uint32_t>(mesh.positions.size());
            for (const Vec3& point : {peak, corner(i), corner(i + 1)})
                AddVertex(mesh, point, normal, Vec2(point) / (2 * s.radius) + 0.5f);
            AddTriangle(mesh, first, first + 1, first + 2);
        }
    }
    return mesh;
}

// Serves as a distance in the units of the points and, in Hull, as a margin for the cosine between
// normals, where it equals about 0.8 degrees.
constexpr float kOnPlane = 1e-4f;

struct Face {
    Vec3 origin;
    Vec3 normal;

    float Height(Vec3 point) const { return glm::dot(point - origin, normal); }
    bool Holds(Vec3 point) const { return std::abs(Height(point)) < kOnPlane; }
};

/// One of `faces`, whose corners are in any order. u is 0 inside the rim and 1 at the edge; a face without a rim is in
/// between all over. At an edge the normal is halfway to the next face's, and v is the sine of the angle it has turned.
void AddFace(MeshData& mesh, std::vector<Vec3> corners, const Face& face, std::span<const Face> faces, float bevel) {
    const Vec3 normal = face.normal;
    Vec3 middle;
    for (const Vec3& corner : corners) middle += corner / static_cast<float>(corners.size());
    // x and y are at right angles in the face and equally long, so atan2 gives true angles. The
    // corners then go round counterclockwise about the normal, which the fan and `outward` below
    // rely on.
    const Vec3 x = corners[0] - middle;
    const Vec3 y = glm::cross(normal, x);
    std::ranges::sort(corners, {},
                      [&](Vec3 p) { return std::atan2(glm::dot(p - middle, y), glm::dot(p - middle, x)); });

    const auto count = static_cast<uint32_t>(corners.size());
    const auto inner = static_cast<uint32_t>(mesh.positions.size());
    // The inner outline is drawn in towards the middle by the share `bevel`; without a bevel it is
    // the face itself.
    for (const Vec3& corner : corners) AddVertex(mesh, Lerp(corner, middle, bevel), normal, {bevel > 0 ? 0 : 0.7f, 0});
    for (uint32_t i = 2; i < count; ++i) AddTriangle(mesh, inner, inner + i - 1, inner + i);
    if (bevel <= 0) return;

    for (uint32_t i = 0; i < count; ++i) {
        const uint32_t next = (i + 1) % count;
        // The neighbour is the other face that holds both ends of the edge. Faces are told apart
        // by address, so `face` must be an element of `faces`, not a copy.
        const auto beyond = std::ranges::find_if(faces, [&](const Face& other) {
            return &other != &face && other.Holds(corners[i]) && other.Holds(corners[next]);
        });
        const float cosine = beyond != faces.end() ? glm::dot(normal, beyond->normal) : 1;
        // The sine of half the angle between the faces. For a cube the cosine is 0 and the sine
        // 0.707, so the edge normal leans 45 degrees; the neighbour arrives at the same one, and
        // shading runs on across the edge.
        const float sine = std::sqrt(Clamp01((1 - cosine) / 2));
        const Vec3 outward = Normalized(glm::cross(corners[next] - corners[i], normal));
        // Each edge gets its own pair of outer vertices, since the normals at a shared corner
        // differ from edge to edge.
        const auto outer = static_cast<uint32_t>(mesh.positions.size());
        for (const uint32_t end : {i, next})
            AddVertex(mesh, corners[end], normal * std::sqrt(1 - sine * sine) + outward * sine, {1, sine});
        AddTriangle(mesh, inner + i, outer, outer + 1);
        AddTriangle(mesh, inner + i, outer + 1, inner + next);
    }
}

/// Tries the plane through every three points, which is quick enough for a few dozen.
MeshData Hull(const std::vector<Vec3>& points, float bevel) {
    std::vector<Face> faces;
    const auto tryPlane = [&](Face plane) {
        const auto above = [&](Vec3 point) { return plane.Height(point) > kOnPlane; };
        const auto same = [&](const Face& face) { return glm::dot(face.normal, plane.normal) > 1 - kOnPlane; };
        // A plane is a face if no point lies above it. Three points in a line give no normal and
        // are passed over, and a face with more than three corners turns up several times but is
        // kept once.
        if (plane.normal != Vec3() && std::ranges::none_of(points, above) && std::ranges::none_of(faces, same))
            faces.push_back(plane);
    };
    for (size_t a = 0; a < points.size(); ++a)
        for (size_t b = a + 1; b < points.size(); ++b)
            for (size_t c = a + 1; c < points.size(); ++c)
                for (const float side : {1.0f, -1.0f})
                    tryPlane({points[a], Normalized(glm::cross(points[b] - points[a], points[c] - points[a])) * side});

    MeshData mesh;
    // Starts once the list is complete, because AddFace looks for neighbours in it.
    for (const Face& face : faces) {
        std::vector<Vec3> corners;
        std::ranges::copy_if(points, std::back_inserter(corners), [&](Vec3 point) { return face.Holds(point); });
        AddFace(mesh, std::move(corners), face, faces, bevel);
    }
    return mesh;
}

/// The solid whose corners are the `seeds` with every choice of signs and every cyclic order of the axes.
MeshData RegularSolid(const MeshShape& s, std::initializer_list<Vec3> seeds, bool evenSignsOnly = false) {
    // Zeros in a seed make some sign choices coincide, so repeats are dropped: the icosahedron's
    // 24 candidates leave 12 corners. The dodecahedron's two seeds give 8 and 12.
    std::vector<Vec3> corners;
    for (Vec3 seed : seeds) {
        for (int shift = 0; shift < 3; ++shift, seed = Vec3(seed.y, seed.z, seed.x)) {
            for (int signs = 0; signs < 8; ++signs) {
                const Vec3 sign(signs & 1 ? -1 : 1, signs & 2 ? -1 : 1, signs & 4 ? -1 : 1);
                const Vec3 corner = glm::normalize(seed) * sign * s.radius;
                // An even number of minus signs makes the product positive, which picks four of a
                // cube's eight corners for the tetrahedron.
                if (evenSignsOnly && sign.x * sign.y * sign.z < 0) continue;
                if (std::ranges::none_of(corners, [&](Vec3 p) { return glm::distance(p, corner) < 1e-4f; }))
                    corners.push_back(corner);
            }
        }
    }
    return Hull(corners, s.bevel);
}

MeshData Unplaced(const MeshShape& s) {
    constexpr float kGolden = std::numbers::phi_v<float>;
    switch (s.shape) {
        case ShapeKind::Quad:
            return Quad(s);
        case ShapeKind::Disc:
            return Disc(s);
        case ShapeKind::Band:
            return Band(s);
        case ShapeKind::Sphere:
            return Sphere(s);
        case ShapeKind::Torus:
            return Torus(s);
        case ShapeKind::Lattice:
            return Lattice(s);
        case ShapeKind::Cone:
            return Cone(s);
        case ShapeKind::Star:
            return Star(s);
        case ShapeKind::Tetrahedron:
            return RegularSolid(s, {Vec3(1)}, true);
        case ShapeKind::Cube:
            return RegularSolid(s, {Vec3(1)});
        case ShapeKind::Octahedron:
            return RegularSolid(s, {Vec3(1, 0, 0)});
        case ShapeKind::Dodecahedron:
            return RegularSolid(s, {Vec3(1), Vec3(0, 1 / kGolden, kGolden)});
        case ShapeKind::Icosahedron:
            return RegularSolid(s, {Vec3(0, 1, kGolden)});
        case ShapeKind::Hull:
            return Hull(s.points, s.bevel);
    }
    return {};
}

}  // namespace

MeshData MeshShape::Build() const {
    MeshData mesh;
    // Scale acts first, then rotation, then position: with scale 2 and position (0, 0, 3),
    // unrotated, (1, 0, 0) goes to (2, 0, 3). Append also corrects the normals for uneven scale.
    mesh.Append(Unplaced(*this),
                glm::scale(glm::translate(Mat4(1), position) * glm::mat4_cast(FromEuler(rotation)), scale));
    // White needs no list, since Append and Mesh::Bind take missing colors for white.
    if (color != kWhite) mesh.colors.assign(mesh.positions.size(), color);
    return mesh;
}

}  // namespace gr

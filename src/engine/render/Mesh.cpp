/*
 * Turns shape descriptions into triangle lists and keeps a copy of them on the GPU. Shapes read
 * from JSON are built one by one and joined by Append into one MeshData, which a Mesh then owns.
 * Changes go through Edit, which gives the mesh a new version number; bounds and Bind compare it
 * with the version they last worked from and redo their work when it differs. Bind needs a current
 * GL context.
 */
#include "engine/render/Mesh.h"

#include <GLES3/gl3.h>

#include "engine/core/Json.h"
#include "engine/render/MeshShape.h"
#include "engine/render/Painter.h"
#include "engine/render/gl/GlProgram.h"

namespace gr {
namespace {

/// Appends one list of vertex values. Where only one of the two meshes has the list, the other's vertices get `filler`.
template <class T, class Convert>
void AppendList(std::vector<T>& list, size_t before, const std::vector<T>& added, size_t count, T filler,
                Convert convert) {
    if (list.empty() && added.empty()) return;
    // Filling comes first and covers both gaps: four vertices without colors joined by three with
    // them give seven entries, the first four white.
    list.resize(before + count, filler);
    std::transform(added.begin(), added.begin() + std::min(added.size(), count), list.begin() + before, convert);
}

/// Unlike Normalized, it takes the tiny cross products of small triangles seriously.
inline Vec3 UnitOrZero(Vec3 v) {
    const float square = glm::dot(v, v);
    return square > 0 ? v * (1 / std::sqrt(square)) : Vec3();
}

template <class T>
T ValueOr(const std::vector<T>& list, size_t index, T missing) {
    return index < list.size() ? list[index] : missing;
}

template <class T>
size_t BytesOf(const std::vector<T>& list) {
    return list.size() * sizeof(T);
}

}  // namespace

void MeshData::Clear() {
    positions.clear();
    normals.clear();
    tangents.clear();
    uvs.clear();
    colors.clear();
    indices.clear();
}

void MeshData::Append(const MeshData& other, const Mat4& transform) {
    const size_t before = positions.size();
    const size_t count = other.positions.size();
    const Mat3 m(transform);
    // Cross products of the columns keep normals square to the surface under uneven scale, without
    // a division that a zero scale would break. For scale (2, 1, 1) the factors are (1, 2, 2), so
    // (0.7, 0.7, 0) leans to (0.45, 0.89, 0). Under a mirroring the normals turn over along with
    // the winding, as the indices keep their order.
    const Mat3 forNormals(glm::cross(m[1], m[2]), glm::cross(m[2], m[0]), glm::cross(m[0], m[1]));
    // A pure rotation equals its own matrix of cross products, and then normals need no rescaling.
    const bool onlyTurns =
        glm::distance(m[0], forNormals[0]) + glm::distance(m[1], forNormals[1]) + glm::distance(m[2], forNormals[2]) <
        1e-5f;

    AppendList(positions, before, other.positions, count, Vec3(), [&](Vec3 p) { return m * p + Vec3(transform[3]); });
    AppendList(normals, before, other.normals, count, Vec3(),
               [&](Vec3 n) { return onlyTurns ? m * n : UnitOrZero(forNormals * n); });
    AppendList(tangents, before, other.tangents, count, Vec4(),
               [&](Vec4 t) { return Vec4(UnitOrZero(m * Vec3(t)), t.w); });
    AppendList(uvs, before, other.uvs, count, Vec2(), std::identity());
    AppendList(colors, before, other.colors, count, kWhite, std::identity());
    AppendList(indices, indices.size(), other.indices, other.indices.size(), 0u,
               [&](uint32_t index) { return static_cast<uint32_t>(before) + index; });
}

void MeshData::RecalculateNormals() {
    normals.assign(positions.size(), Vec3());
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        // As long as twice the triangle's area, so large triangles weigh more in the sum.
        const Vec3 byArea = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
        normals[a] += byArea;
        normals[b] += byArea;
        normals[c] += byArea;
    }
    for (Vec3& normal : normals) normal = UnitOrZero(normal);
}

void MeshData::RecalculateTangents() {
    tangents.assign(positions.size(), Vec4());
    if (normals.empty() || uvs.empty()) return;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        const Vec2 uvB = uvs[b] - uvs[a], uvC = uvs[c] - uvs[a];
        // Negative where the texture is mirrored. Edges (0, 1, 0) and (1, 1, 0) with uv steps (0,
        // 1) and (1, 1) give side -1 and along (1, 0, 0), the way u rises. A triangle without area
        // in the texture has side 0 and adds nothing.
        const float side = glm::sign(uvB.x * uvC.y - uvC.x * uvB.y);
        const Vec3 along = ((positions[b] - positions[a]) * uvC.y - (positions[c] - positions[a]) * uvB.y) * side;
        for (const uint32_t corner : {a, b, c}) tangents[corner] += Vec4(along, side);
    }
    for (size_t i = 0; i < tangents.size(); ++i) {
        const Vec3 along = tangents[i];
        // Takes out the part along the normal, so that the tangent lies in the surface. The summed
        // w keeps the sign that prevails; a tie gives 1.
        tangents[i] = Vec4(UnitOrZero(along - normals[i] * glm::dot(along, normals[i])), tangents[i].w < 0 ? -1 : 1);
    }
}

std::shared_ptr<Mesh> Mesh::Load(const std::string& path) {
    const std::string source = path + std::string(kExtension);
    // A file that cannot be read goes to the parser as empty text; if parsing gives nothing, the
    // result is null.
    const std::optional<Json> json = ParseJson(Resources::ReadFile(path, kExtension).value_or(""), source);
    ReadContext context(source);
    return json ? FromJson(*json, context) : nullptr;
}

std::shared_ptr<Mesh> Mesh::FromJson(const Json& json, ReadContext& context) {
    std::vector<MeshShape> shapes;
    if (json.is_array())
        ReadJson(shapes, json, context);
    else
        ReadJson(shapes.emplace_back(), json, context);
    MeshData data;
    for (const MeshShape& shape : shapes) data.Append(shape.Build());
    return std::make_shared<Mesh>(std::move(data));
}

MeshData& Mesh::Edit() {
    // Shared by all meshes, so a version also tells them apart. It starts at 1, which leaves 0 for
    // a mesh never edited. The number rises before the caller writes, so a call to bounds or Bind
    // in between would take the old data for the new.
    static uint64_t lastVersion = 0;
    version_ = ++lastVersion;
    return data_;
}

const Bounds& Mesh::bounds() const {
    if (boundsVersion_ == version_) return bounds_;
    boundsVersion_ = version_;
    // Starts from a real position, or the box would stretch to the origin.
    bounds_ = positions().empty() ? Bounds() : Bounds{positions()[0], positions()[0]};
    for (const Vec3& position : positions())
        bounds_ = {glm::min(bounds_.min, position), glm::max(bounds_.max, position)};
    return bounds_;
}

void Mesh::Bind() const {
    // Comes before the early return, since drawing needs it either way, and before the buffers,
    // since the vertex array records the index buffer and the layout.
    glBindVertexArray(vertexArray_.name());
    if (uploadedVersion_ == version_) return;
    uploadedVersion_ = version_;

    // Shared by all meshes to reuse its memory; it holds nothing of use after the upload.
    static std::vector<Vertex> vertices;
    vertices.clear();
    for (size_t i = 0; i < data_.positions.size(); ++i)
        vertices.push_back({data_.positions[i], ValueOr(data_.uvs, i, Vec2()), ValueOr(data_.colors, i, kWhite),
                            ValueOr(data_.normals, i, Vec3())});
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.name());
    glBufferData(GL_ARRAY_BUFFER, BytesOf(vertices), vertices.data(), GL_STATIC_DRAW);
    DeclareVertexLayout();

    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_.name());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, BytesOf(data_.indices), data_.indices.data(), GL_STATIC_DRAW);
}

}  // namespace gr

#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/gl/GlHandle.h"
#include "engine/scene/Resources.h"

namespace gr {

/// A box along the axes.
struct Bounds {
    Vec3 min;
    Vec3 max;

    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 size() const { return max - min; }
};

/// Triangles, clockwise as seen from the front. Each list beside the positions is empty or as long as they are.
struct MeshData {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    /// The direction of rising u; w is the handedness.
    std::vector<Vec4> tangents;
    std::vector<Vec2> uvs;
    std::vector<Color> colors;
    std::vector<uint32_t> indices;

    /// Keeps the memory, so that a mesh rebuilt every frame allocates nothing.
    void Clear();
    /// Combines: adds the triangles of `other`, moved by `transform`.
    void Append(const MeshData& other, const Mat4& transform = Mat4(1));
    /// Smooth across the triangles that share a vertex.
    void RecalculateNormals();
    /// Needs normals and texture coordinates.
    void RecalculateTangents();
};

/// Geometry that can be drawn and collided with. In a file, or in place in a template, it is a shape or a list of
/// shapes (see MeshShape.h).
class Mesh : public Asset {
public:
    static constexpr std::string_view kExtension = ".mesh.json";
    static std::shared_ptr<Mesh> Load(const std::string& path);
    static std::shared_ptr<Mesh> FromJson(const Json& json, ReadContext& context);

    Mesh() = default;
    explicit Mesh(MeshData data) { Edit() = std::move(data); }

    const MeshData& data() const { return data_; }
    const std::vector<Vec3>& positions() const { return data_.positions; }
    const std::vector<uint32_t>& indices() const { return data_.indices; }
    const Bounds& bounds() const;

    /// The data, to be changed at once: ask again for the next change.
    MeshData& Edit();
    /// Changes with every Edit. No two meshes with any data share one.
    uint64_t version() const { return version_; }

    /// Binds its vertex array, uploading the data if it has changed.
    void Bind() const;

private:
    MeshData data_;
    uint64_t version_ = 0;
    mutable Bounds bounds_;
    mutable uint64_t boundsVersion_ = 0;
    mutable uint64_t uploadedVersion_ = 0;
    mutable GlHandle vertexArray_{GlHandle::kVertexArray};
    mutable GlHandle vertexBuffer_{GlHandle::kBuffer};
    mutable GlHandle indexBuffer_{GlHandle::kBuffer};
};

}  // namespace gr

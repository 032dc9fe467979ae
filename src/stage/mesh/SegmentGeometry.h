#pragma once

#include "engine/render/Mesh.h"

// The pieces that a band of glass is merged from. In a piece's frame x runs clockwise along the ring, y points away
// from its centre and z away from the viewer.
namespace gr {

/// How far the bevelled front stands proud of the band, and how far it is drawn in from the edges.
inline constexpr float OFFSET_BOUNDRAY = 0.01f;

/// A trapezoid prism. With an inner width of 0 it is a wedge, which has no bevel.
struct SegmentShape {
    float outerWidth = 0;
    float innerWidth = 0;
    float height = 0;
    float depth = 0;
    /// Has side faces; a piece between neighbours needs none.
    bool closed = false;
};

void BuildSegment(MeshData& mesh, const SegmentShape& shape);

/// The half cylinder that rounds off the end of a band, on the side of positive y.
struct CapShape {
    float radius = 0;
    float depth = 0;
    /// Over the half circle.
    int steps = 8;

    bool operator==(const CapShape&) const = default;
};

/// The bevelled half disc that faces the viewer.
void DrawCircleHalf_front(MeshData& mesh, const CapShape& cap);
/// A plain half disc that faces the viewer; turned about y it is the back.
void DrawCircleHalf(MeshData& mesh, const CapShape& cap);
/// The curved side.
void DrawCircleBoundray(MeshData& mesh, const CapShape& cap);

}  // namespace gr

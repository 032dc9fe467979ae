#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/reflect/Enum.h"

// What a player can work out by watching the rings: where they will be, and so what a ball fired at some moment meets.
// Times are seconds from now.
namespace gr {

BOOST_DEFINE_ENUM_CLASS(Kind, gap, unbreakable, normal, bullet, gold, centre)

/// A piece of glass, as a line of some thickness in the x-y plane of its own frame.
struct SeenArc {
    enum class Line { Curved, Straight, Point };

    Kind kind = Kind::normal;
    /// It may turn unbreakable, or move to another radius, at any time after this.
    float steadyFor = 1e9f;

    Mat4 fromRing{1};
    Line line = Line::Curved;
    float radius = 0;
    float halfThickness = 0;
    /// Curved: degrees clockwise from +y. Straight: x, at the height `radius`, with square ends.
    float from = 0;
    float to = 0;

    /// From the glass's surface to a point in its frame.
    float DistanceTo(Vec2 point) const;
};

/// The factor on a ring's speed: it holds, ramps to `target`, and stays there.
struct Pulse {
    float factor = 1;
    float holdsFor = 0;
    float target = 1;
    /// Change of the factor in a second, unsigned.
    float rate = 0;

    /// The integral of the factor.
    float Turned(float time) const;
};

struct SeenRing {
    int number = 0;
    /// Index of the ring that carries it, if it belongs to a nested level.
    std::optional<size_t> host;
    Mat4 toWorld{1};
    Mat4 fromWorld{1};
    /// Counter-clockwise degrees a second, before the pulse.
    float speed = 0;
    Pulse pulse;
    /// All its glass lies between these radii.
    float nearest = 0;
    float farthest = 0;
    /// Its radius is changing, or may do so after this.
    float steadyFor = 1e9f;
    /// Of its entries, those that are gaps or have been broken.
    int entries = 1;
    int holes = 0;
    /// Those that stand.
    std::vector<SeenArc> arcs;
};

struct SeenLevel {
    std::vector<SeenRing> rings;
    Vec3 muzzle;
    Vec3 centre;
    float centreRadius = 0;
    float ballRadius = 0;
    float ballSpeed = 1;
};

struct Outcome {
    Kind kind = Kind::centre;
    const SeenRing* ring = nullptr;
    /// False if the ball meets or passes something that may change before it gets there.
    bool certain = true;
};

Outcome Forecast(const SeenLevel& level, float fireTime);

}  // namespace gr

#pragma once

#include <vector>

#include "engine/core/Random.h"
#include "engine/particles/EmissionShape.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace gr {

struct ParticleBurst {
    /// Seconds into each run.
    float time = 0;
    int count = 10;
};

/// What becomes of the object when its system has run out and the last particle is gone.
BOOST_DEFINE_ENUM_CLASS(WhenDone, Stay, Deactivate, Destroy)

/// Emits, moves and draws particles: quads that face the camera, or copies of a mesh. A Vec2 named as a range is drawn
/// from for each particle. Sizes and speeds grow with the object's scale. Curves are evenly spaced over a life.
class ParticleSystem : public Renderer {
public:
    bool playOnEnable = true;
    bool looping = true;
    /// A looping system begins as if it had run for a particle's life.
    bool prewarm = false;
    /// Seconds of one run.
    float duration = 1;
    WhenDone whenDone = WhenDone::Stay;
    int maxParticles = 200;

    /// Particles to a second, and to a unit that the object travels.
    float rate = 0;
    float ratePerUnit = 0;
    std::vector<ParticleBurst> bursts;
    EmissionShape shape;

    /// Ranges: seconds; units a second along the shape's direction; degrees; degrees a second.
    Vec2 lifetime{1};
    Vec2 speed;
    Vec2 rotation;
    Vec2 spin;
    float startSize = 0.1f;
    /// The range of a factor on the start size.
    Vec2 sizeFactor{1};
    Color startColor{1};
    /// If there are any, each particle's colour is multiplied by one of these.
    std::vector<Color> palette;

    /// Particles stay behind in the world instead of moving with the object.
    bool worldSpace = false;
    /// These three act in the particles' space. Drag is the rate at which speed decays, a second.
    Vec3 velocity;
    Vec3 gravity;
    float drag = 0;
    /// Degrees a second about the object's z axis.
    float orbit = 0;
    std::vector<float> sizeOverLife;
    std::vector<Color> colorOverLife;

    /// Each is a plane through the object, whose +y points to the free side. For particles in world space.
    std::vector<Ref<SceneObject>> collisionPlanes;
    /// The share of speed into a plane that comes back.
    float bounce = 0.6f;

    /// Drawn for each particle, tumbling, in place of a quad.
    std::shared_ptr<Mesh> mesh;
    /// A quad is drawn out along its motion by this many seconds of it.
    float stretch = 0;
    /// Quads lie in the object's x-y plane instead of facing the camera.
    bool flat = false;

    // These three reach the systems on the objects below too.
    /// Starts a run, unless one is going.
    void Play();
    /// Stops emitting; the particles live on.
    void Stop();
    void Clear();

    /// Whether it is emitting.
    bool playing() const { return playing_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    /// In the world.
    Vec3 ParticlePosition(int index) const;

    void Advance(float seconds);
    void Draw(Painter& painter) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        /// What a mesh tumbles about.
        Vec3 axis;
        Color color;
        float size;
        float angle;
        float spin;
        float age;
        float lifetime;
    };

    /// How a particle looks now, in the world.
    struct Pose {
        Vec3 position;
        Vec3 streak;
        float size;
        Color color;
    };

    template <class Function>
    void ForEachSystemInTree(Function function);
    void Begin();
    void Simulate(float seconds);
    void Move(float seconds);
    void Bounce();
    void RunEmitter(float seconds);
    void Emit(Vec3 worldOffset);
    void DrawQuad(Painter& painter, const Particle& particle, const Pose& pose, const Mat3& facing) const;
    void DrawCopy(Painter& painter, const Particle& particle, const Pose& pose) const;

    std::vector<Particle> particles_;
    RandomStream random_{0};
    Vec3 lastPosition_;
    float time_ = 0;
    /// The fraction of a particle that the rates have gathered.
    float due_ = 0;
    bool playing_ = false;
    /// The run has begun and not been advanced yet.
    bool fresh_ = false;
    /// It has played, and `whenDone` is still to come.
    bool unfinished_ = false;
};

}  // namespace gr

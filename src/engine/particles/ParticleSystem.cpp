/*
 * Simulates and draws the particles of one scene object. `Begin` only marks a run as started;
 * `Advance` then does the first-time setup, steps the simulation and, once emission has ended and
 * the last particle is gone, carries out `whenDone`. `particles_` holds world coordinates if
 * `worldSpace` is set and the object's own otherwise, so moving, emitting and drawing each have to
 * tell the two apart.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/core/reflect/Describe.h"
#include "engine/particles/Particles.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/scene/SceneObject.h"

namespace gr {

DESCRIBE(ParticleBurst, void, time, count);
DESCRIBE(ParticleSystem, Renderer, playOnEnable, looping, prewarm, duration, whenDone, maxParticles, rate, ratePerUnit,
         bursts, shape, lifetime, speed, rotation, spin, startSize, sizeFactor, startColor, palette, worldSpace,
         velocity, gravity, drag, orbit, sizeOverLife, colorOverLife, collisionPlanes, bounce, mesh, stretch, flat,
         Play, Stop, Clear, playing, particleCount);

namespace {

/// Seconds.
constexpr float kPrewarmStep = 0.05f;
// Lower limit for a cycle and for a particle's lifetime. A looping cycle of length 0 would keep
// `RunEmitter` in its loop forever, and a lifetime of 0 would make `Draw` divide by zero.
constexpr float kShortestRun = 0.01f;

// Treats the entries as evenly spaced over 0 to 1. With three entries, t = 0.75 gives place 1.5,
// halfway between the last two. An empty curve gives 1, which changes nothing as a factor.
template <class T>
T Along(const std::vector<T>& curve, float t) {
    if (curve.empty()) return T(1);
    const float place = Clamp01(t) * static_cast<float>(curve.size() - 1);
    const auto index = static_cast<size_t>(place);
    return Lerp(curve[index], curve[std::min(index + 1, curve.size() - 1)], place - static_cast<float>(index));
}

// Size is a single number, so only the x scale counts. `abs` keeps sizes positive on a mirrored
// object.
float ScaleOf(const SceneObject& object) {
    return std::abs(object.worldScale().x);
}

}  // namespace

template <class Function>
void ParticleSystem::ForEachSystemInTree(Function function) {
    object().ForEachInTree([&](SceneObject& each) {
        if (auto* system = each.Get<ParticleSystem>()) function(*system);
    });
}

void ParticleSystem::Play() {
    ForEachSystemInTree([](ParticleSystem& system) { system.Begin(); });
}

// Ends emission only. Living particles play out, and `whenDone` still follows because
// `unfinished_` stays set.
void ParticleSystem::Stop() {
    ForEachSystemInTree([](ParticleSystem& system) { system.playing_ = false; });
}

void ParticleSystem::Clear() {
    ForEachSystemInTree([](ParticleSystem& system) { system.particles_.clear(); });
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    Particles::Get().Add(*this);
    if (playOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    particles_.clear();
    // Clearing `unfinished_` means that a run cut short by disabling does not trigger `whenDone`
    // later.
    playing_ = unfinished_ = false;
}

// Nothing is emitted before the next Advance, so whoever spawned the system can still place it and set it up.
void ParticleSystem::Begin() {
    // Playing a system that already plays does not restart it.
    if (playing_ || !running()) return;
    playing_ = fresh_ = unfinished_ = true;
    time_ = due_ = 0;
    random_ = RandomStream(Random::Looks().Next());
}

void ParticleSystem::Advance(float seconds) {
    if (playing_ && std::exchange(fresh_, false)) {
        // A negative maximum would turn into a huge unsigned size here.
        particles_.reserve(std::max(maxParticles, 0));
        // Taken now and not in `Begin`, so that placing the object after the spawn does not count
        // as distance travelled for `ratePerUnit`.
        lastPosition_ = object().position();
        // Runs through the longest lifetime in advance, so a loop appears already filled: a
        // `lifetime.y` of 2 takes about 40 steps.
        if (prewarm && looping)
            for (float warmed = 0; warmed < lifetime.y; warmed += kPrewarmStep) Simulate(kPrewarmStep);
    }
    if (playing_ || !particles_.empty()) return Simulate(seconds);
    // The exchange lets `whenDone` happen once per run, not on every later call.
    if (!std::exchange(unfinished_, false)) return;
    if (whenDone == WhenDone::Deactivate) object().SetActive(false);
    if (whenDone == WhenDone::Destroy) object().Destroy();
}

// Expired particles go before the rest move, and emission comes last, so a new particle is first
// drawn at age 0 where it was born.
void ParticleSystem::Simulate(float seconds) {
    for (Particle& particle : particles_) particle.age += seconds;
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    Move(seconds);
    if (worldSpace) Bounce();
    if (playing_) RunEmitter(seconds);
}

void ParticleSystem::Move(float seconds) {
    // Exponential decay makes drag independent of the frame rate: two half steps keep as much
    // speed as one whole step.
    const float kept = std::exp(-drag * seconds);
    for (Particle& particle : particles_) {
        particle.velocity = particle.velocity * kept + gravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    if (orbit == 0) return;

    // In local space the object is the origin and its axis is plain +z; in world space both come
    // from its present pose. Velocity is turned along with position so that the path itself bends.
    const Vec3 pivot = worldSpace ? object().position() : Vec3();
    const Vec3 axis = worldSpace ? object().rotation() * Vec3(0, 0, 1) : Vec3(0, 0, 1);
    const Mat3 turn = glm::mat3_cast(glm::angleAxis(glm::radians(orbit * seconds), axis));
    for (Particle& particle : particles_) {
        particle.position = pivot + turn * (particle.position - pivot);
        particle.velocity = turn * particle.velocity;
    }
}

// Planes have no edges: all that lies below one along its +y axis is pushed out. The planes are in
// world space, hence the call only for `worldSpace` systems.
void ParticleSystem::Bounce() {
    for (const Ref<SceneObject>& plane : collisionPlanes) {
        if (!plane) continue;
        const Vec3 origin = plane->position();
        const Vec3 normal = plane->rotation() * Vec3(0, 1, 0);
        for (Particle& particle : particles_) {
            const float height = glm::dot(particle.position - origin, normal);
            if (height >= 0) continue;
            particle.position -= normal * height;
            // `min` leaves particles that are already departing alone. With a speed of -4 along
            // the normal and a bounce of 0.5, -4 + 4 * 1.5 gives 2 outward; a bounce of 0 just
            // stops the approach.
            particle.velocity -= normal * std::min(glm::dot(particle.velocity, normal), 0.0f) * (1 + bounce);
        }
    }
}

void ParticleSystem::RunEmitter(float seconds) {
    // Points from the present position back to the previous one.
    const Vec3 behind = std::exchange(lastPosition_, object().position()) - object().position();
    const float run = std::max(duration, kShortestRun);
    due_ += ratePerUnit * glm::length(behind);

    // Splits the time where a cycle ends. With a run of 1, `time_` at 0.9 and 0.3 seconds to go,
    // it steps 0.1, wraps to 0 and steps 0.2. Without looping, the rest is dropped.
    for (float left = seconds; left > 0 && playing_;) {
        const bool ends = left >= run - time_;
        const float step = ends ? std::max(run - time_, 0.0f) : left;
        // The start of the interval counts and its end does not, so a burst on the border of two
        // steps fires once. One timed at the very end of the cycle does not fire.
        for (const ParticleBurst& burst : bursts)
            if (burst.time >= time_ && burst.time < time_ + step)
                for (int i = 0; i < burst.count; ++i) Emit(Vec3());
        due_ += rate * step;
        left -= step;
        time_ = ends ? 0 : time_ + step;
        playing_ = looping || !ends;
    }

    // Spread along the way that the object came, so that a fast one leaves no clumps.
    const float count = std::min(std::floor(due_), static_cast<float>(maxParticles));
    // The fraction carries over, so a rate of 10 at 0.016 seconds a frame emits on the seventh
    // frame. Whole particles above the maximum are forgotten, not saved up.
    due_ -= std::floor(due_);
    for (float i = 0; i < count; ++i) Emit(behind * (i / count));
}

void ParticleSystem::Emit(Vec3 worldOffset) {
    // When full, new particles are dropped; old ones are not replaced.
    if (particleCount() >= maxParticles) return;
    const auto draw = [&](Vec2 range) { return random_.Range(range.x, range.y); };
    const EmissionShape::Start start = shape.Sample(random_);
    Particle particle{.position = start.position,
                      .velocity = start.direction * draw(speed),
                      .axis = random_.Direction(),
                      .color = startColor,
                      .size = startSize * draw(sizeFactor),
                      .angle = draw(rotation),
                      .spin = draw(spin),
                      .age = 0,
                      .lifetime = std::max(draw(lifetime), kShortestRun)};
    if (!palette.empty()) particle.color *= palette[random_.Range(0, static_cast<int>(palette.size()))];
    // World particles take the object's pose and scale at birth and ignore its later movement.
    // Local ones get them in `Draw`, and have no use for the world offset.
    if (worldSpace) {
        particle.position = object().ToWorld(particle.position) + worldOffset;
        particle.velocity = object().rotation() * particle.velocity * ScaleOf(object());
        particle.size *= ScaleOf(object());
    }
    // Added after the conversion, so in world space it follows the world's axes, unscaled.
    particle.velocity += velocity;
    particles_.push_back(particle);
}

Vec3 ParticleSystem::ParticlePosition(int index) const {
    const Vec3 position = particles_.at(index).position;
    return worldSpace ? position : object().ToWorld(position);
}

void ParticleSystem::Draw(Painter& painter) {
    if (!material || particles_.empty()) return;
    const Mat4 toWorld = worldSpace ? Mat4(1) : object().localToWorld();
    // `Emit` has already scaled the size of world particles; scaling here would apply it twice.
    const float scale = worldSpace ? 1 : ScaleOf(object());
    const Mat3 facing = glm::mat3_cast((flat ? object() : painter.camera().object()).rotation());

    for (const Particle& particle : particles_) {
        const float life = particle.age / particle.lifetime;
        const Pose pose{.position = toWorld * Vec4(particle.position, 1),
                        .streak = Mat3(toWorld) * particle.velocity * stretch,
                        .size = particle.size * Along(sizeOverLife, life) * scale,
                        .color = particle.color * Along(colorOverLife, life)};
        mesh ? DrawCopy(painter, particle, pose) : DrawQuad(painter, particle, pose, facing);
    }
}

void ParticleSystem::DrawQuad(Painter& painter, const Particle& particle, const Pose& pose, const Mat3& facing) const {
    // Vector times matrix applies the transpose, the inverse of a rotation, which gives the streak
    // in the quad's own plane. Its depth is dropped.
    const Vec2 streak = pose.streak * facing;
    const float angle = stretch > 0 ? std::atan2(streak.y, streak.x) : glm::radians(particle.angle);
    const Vec2 along(std::cos(angle), std::sin(angle));
    // Only the length grows with the streak: size 0.2 and streak 0.3 make a quad 0.5 long and 0.2
    // wide.
    const Vec3 x = facing * Vec3(along, 0) * ((pose.size + glm::length(streak)) / 2);
    const Vec3 y = facing * Vec3(-along.y, along.x, 0) * (pose.size / 2);
    const auto corner = [&](float u, float v) {
        return Vertex{pose.position + x * (2 * u - 1) + y * (2 * v - 1), {u, v}, pose.color, -facing[2]};
    };
    painter.DrawQuads(std::array{corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)}, *material);
}

void ParticleSystem::DrawCopy(Painter& painter, const Particle& particle, const Pose& pose) const {
    // Kept between calls to reuse its memory and shared by all systems, so copies must be drawn
    // from one thread at a time.
    static std::vector<Vertex> vertices;
    const MeshData& data = mesh->data();
    const Mat3 turn = glm::mat3_cast(glm::angleAxis(glm::radians(particle.angle), particle.axis));
    vertices.clear();
    for (size_t i = 0; i < data.positions.size(); ++i)
        vertices.push_back({pose.position + turn * data.positions[i] * pose.size,
                            data.uvs.empty() ? Vec2() : data.uvs[i], pose.color,
                            data.normals.empty() ? Vec3() : turn * data.normals[i]});
    painter.DrawTriangles(vertices, data.indices, *material);
}

}  // namespace gr

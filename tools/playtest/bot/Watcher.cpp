/*
 * Rebuilds a picture of the running level from the game's own objects at each Look, as the input
 * for Forecast. Look reads the launcher and the centre, AddRing takes each ring and then the
 * levels nested in it, and See describes one piece of glass. The picture is thrown away each time,
 * but the rhythms stay, since hold times can be told only from changes seen between one call and
 * the next. A change is dated by the call that notices it, so long pauses between calls blur the
 * timing.
 */
#include "playtest/bot/Watcher.h"

#include <glm/gtx/component_wise.hpp>

#include "data/ConstData.h"
#include "engine/core/Clock.h"
#include "engine/physics/Collider.h"
#include "play/NewCircleControl.h"
#include "play/rings/CenterItem.h"
#include "play/rings/CircleItem.h"
#include "play/rings/OneLevel.h"
#include "stage/launcher/C3PlayerControl.h"
#include "stage/mesh/CircleMaker3D.h"

namespace gr {

// The order decides: a gold arc counts as gold even if it cannot be hit, and colour matters only
// for arcs that can.
Kind KindOf(const ArcItem& arc) {
    if (arc.IsNull()) return Kind::gap;
    if (arc.IsGold()) return Kind::gold;
    if (!arc.CanHit()) return Kind::unbreakable;
    return arc.IsColor() ? Kind::bullet : Kind::normal;
}

Watcher::Watcher()
    : pulseRamp_(ConstData::ADD_SPEED_USE_TIME()),
      pulseHold_(ConstData::ADD_SPEED_CONTINUED_TIME()),
      swapHold_(ConstData::CIRCLE_ZOOM_CONTINUED_TIME()),
      colourHold_(ConstData::CIRCLE_CHANGE_CONTINUED_TIME()) {}

float Watcher::Rhythm::HoldLeft(float hold) const {
    // A change noted at this very clock reading gives 0, as the value may still be moving. With a
    // hold of 3 s and a change 1.2 s ago, 1.8 s are left.
    return lastChange && *lastChange < Clock::Now()
               ? std::max(0.0f, hold - static_cast<float>(Clock::Now() - *lastChange))
               : 0;
}

const Watcher::Rhythm& Watcher::Follow(Object& owner, float value) {
    // Rhythms are kept by address, so one object can be followed for one value only. The first
    // sight stores the value without a change, and the reference stays good while other entries
    // are added, as the container is a map.
    Rhythm& rhythm = rhythms_[&owner];
    if (!rhythm.owner) rhythm = {.owner = owner, .value = value};
    if (value != rhythm.value) {
        rhythm.trend = value - rhythm.value;
        rhythm.value = value;
        rhythm.lastChange = Clock::Now();
    }
    return rhythm;
}

void Watcher::Look() {
    const NewCircleControl& control = NewCircleControl::instance();
    const C3PlayerControl& launcher = C3PlayerControl::instance();
    launcherReady_ = false;
    // Without a ball the last picture stays as it was, and only the ready flag drops.
    if (launcher.FireBalls.empty()) return;

    const SceneObject& ball = launcher.FireBalls.front()->object();
    launcherReady_ =
        ball.localPosition() == launcher.ball_startPos && launcher.object().localPosition() == launcher.player_in;
    level_.muzzle = ball.position();
    level_.ballRadius = ball.Get<SphereCollider>()->worldRadius();
    level_.ballSpeed = launcher.speed;
    level_.centre = control.trans_centerparent->position();
    const CenterItem* centre = control.trans_centerparent->GetInChildren<CenterItem>();
    const SphereCollider* goal = centre ? centre->object().Get<SphereCollider>() : nullptr;
    level_.centreRadius = goal ? goal->worldRadius() : 0;

    // Pointers to rings from an earlier forecast end here.
    level_.rings.clear();
    for (const Ref<CircleItem>& ring : control.allcircle) AddRing(*ring, std::nullopt);
}

void Watcher::AddRing(CircleItem& ring, std::optional<size_t> host) {
    if (ring.allarc.empty() || ring.ArcData().IsNull() || !ring.object().active()) return;
    // `nearest` starts at the largest float so that the first arc sets it. A ring with no standing
    // arc keeps that value, and NearRing then finds no point near it.
    SeenRing seen{.number = ring.CircleIdx(),
                  .host = host,
                  .toWorld = ring.object().localToWorld(),
                  .fromWorld = ring.object().worldToLocal(),
                  .speed = ring.speed * NewCircleControl::instance().Expedite(),
                  .pulse = {.factor = ring.curSpeedAdd},
                  .nearest = std::numeric_limits<float>::max()};

    if (const float peak = ring.ArcData().SpeedAdd; peak != 1 && pulseRamp_ > 0) {
        const Rhythm& pulse = Follow(ring, ring.curSpeedAdd);
        // From 1 the factor heads for the peak, and from the peak back to 1. In between, the
        // trend's sign decides, also for peaks below 1: with peak 0.5 and trend -0.1 the product
        // is positive, so it is still heading for the peak.
        const bool towardsPeak = ring.curSpeedAdd == 1 || (ring.curSpeedAdd != peak && pulse.trend * (peak - 1) > 0);
        const bool holding = ring.curSpeedAdd == 1 || ring.curSpeedAdd == peak;
        seen.pulse.holdsFor = holding ? pulse.HoldLeft(pulseHold_) : 0;
        seen.pulse.target = towardsPeak ? peak : 1;
        // A full ramp takes `pulseRamp_` seconds: peak 3 in 0.5 s makes 4 a second.
        seen.pulse.rate = std::abs(peak - 1) / pulseRamp_;
    }

    // Nested levels wait until this ring has its place in the list, because their rings refer to
    // it by index. An index also survives the list's growth, where a pointer would not.
    std::vector<const OneLevel*> nested;
    for (const Ref<ArcItem>& arc : ring.allarc) {
        if (!arc->IsStanding() || !arc->object().active() || !arc->circlemaker3d->circleMeshFilter) {
            seen.holes += !ring.IsReplace();
            continue;
        }
        const SeenArc& glass = seen.arcs.emplace_back(See(*arc, seen.toWorld));
        const float radius = arc->circlemaker3d->layout().actualRadius();
        // The ends of a straight piece lie farther out than its middle: at height 3 and half width
        // 4, the corner is at 5.
        const float corner = glass.line == SeenArc::Line::Straight ? std::hypot(radius, glass.to) : radius;
        seen.nearest = std::min(seen.nearest, radius - glass.halfThickness);
        seen.farthest = std::max(seen.farthest, corner + glass.halfThickness);
        if (arc->GetArcType() == ArcTypeEnum::Level) nested.push_back(arc->object().GetInChildren<OneLevel>());
    }
    seen.entries = static_cast<int>(ring.allarc.size());
    // The radius is followed under the ring's object, since the ring itself is already the key for
    // its pulse.
    if (ring.RadiusState() == ExtendRadiusState::Extend && !seen.arcs.empty())
        seen.steadyFor = Follow(ring.object(), seen.nearest).HoldLeft(swapHold_);

    const size_t index = level_.rings.size();
    level_.rings.push_back(std::move(seen));
    for (const OneLevel* level : nested)
        if (level)
            for (const Ref<CircleItem>& inner : level->allcircle) AddRing(*inner, index);
}

SeenArc Watcher::See(ArcItem& arc, const Mat4& ringToWorld) {
    const CircleMaker3D& maker = *arc.circlemaker3d;
    const SceneObject& glass = maker.circleMeshFilter->object();
    const BandLayout& band = maker.layout();
    // The band's angles begin half a step before zero: an Angle of 60 with a step of 10 runs from
    // -5 to 55.
    SeenArc seen{.kind = KindOf(arc),
                 .fromRing = glass.worldToLocal() * ringToWorld,
                 .radius = band.actualRadius(),
                 .halfThickness = band.distanceBetweenInnerAndOuterPoints() / 2,
                 .from = -band.step() / 2,
                 .to = band.Angle - band.step() / 2};

    if (maker.shapeType == ShapeTypeEnum::Polyhedron) {
        // As a ball that holds the model however it turns, in the ring's own units.
        const Vec3 middle = glm::inverse(ringToWorld) * Vec4(glass.position(), 1);
        const Bounds& bounds = maker.circleMeshFilter->mesh->bounds();
        seen.line = SeenArc::Line::Point;
        // A shift is enough here, as a ball looks the same however it is turned.
        seen.fromRing = glm::translate(Mat4(1), -middle);
        seen.halfThickness =
            glm::compMax(glm::max(-bounds.min, bounds.max)) * glass.worldScale().x / arc.object().worldScale().x;
    } else if (maker.shapeType == ShapeTypeEnum::Polygon && band.numberOfSegments == 1) {
        seen.line = SeenArc::Line::Straight;
        seen.to = band.distanceBetweenOuterPoints / 2;
        seen.from = -seen.to;
    }

    // Colours follow in the order unbreakable, normal, bullet.
    if (arc.GetArcType() == ArcTypeEnum::Color && !arc.IsGold()) {
        const float holdLeft = Follow(arc, static_cast<float>(seen.kind)).HoldLeft(colourHold_);
        // The next change from normal leads to bullet, not to unbreakable, so one more whole hold
        // is added: with 1 s left of a 3 s hold, the glass is steady for 4 s.
        seen.steadyFor = seen.kind == Kind::normal ? holdLeft + colourHold_ : holdLeft;
    }
    return seen;
}

}  // namespace gr

#include "balance/Designer.h"

#include "data/levels/LevelEnums.h"
#include "engine/core/Random.h"

namespace gr {
namespace {

enum Device : unsigned {
    kPolygon = 1,
    kFading = 2,
    kCycling = 4,
    kPulse = 8,
    kVeer = 16,
    kExpansion = 32,
    kPolyhedra = 64,
    kNested = 128,
};

/// The devices of levels 21 to 60; later levels go round again and add a third. The two new ones come alone first.
constexpr unsigned kThemes[] = {kPolygon,
                                kFading | kPulse,
                                kCycling | kPolygon,
                                kPolyhedra,
                                kVeer | kFading,
                                kPolyhedra,
                                kExpansion,
                                kPolygon | kPulse,
                                kPolyhedra | kFading,
                                kCycling | kVeer,
                                kFading,
                                kNested,
                                kPulse | kCycling,
                                kNested | kPolygon,
                                kExpansion | kFading,
                                kPolygon,
                                kPolyhedra | kVeer,
                                kNested | kPulse,
                                kPolygon | kVeer,
                                kExpansion | kCycling,
                                kPulse,
                                kPolygon | kFading,
                                kPolyhedra | kCycling,
                                kVeer | kPulse,
                                kNested | kFading,
                                kCycling,
                                kExpansion | kPulse,
                                kPolygon | kPolyhedra,
                                kNested | kVeer,
                                kExpansion | kVeer,
                                kVeer,
                                kPolyhedra | kPulse,
                                kFading | kCycling,
                                kExpansion,
                                kPolygon | kCycling,
                                kPolyhedra,
                                kNested | kCycling,
                                kPolygon | kPulse,
                                kFading | kVeer,
                                kExpansion | kFading};
/// These help more than they hinder: a hole comes back when the rings veer, cycling glass pays balls, and a nested
/// level takes the room of three rings.
constexpr unsigned kHelpfulDevices = kVeer | kCycling | kNested;
constexpr unsigned kThirdDevices[] = {kPulse, kFading, kVeer, kCycling};

constexpr int kFirstDesigned = 21;
constexpr int kCentres[] = {20, 6, 0, 3, 12, 8};
/// By ring, from the inside: the fewest sides with which polygons clear one another, and the usual number of arcs.
constexpr int kFewestSides[] = {6, 6, 6, 8, 8};
constexpr float kUsualArcs[] = {4, 5, 7, 8, 10};

/// From -1 to 1: the beat of five levels, which ends on a hard one and starts again with an easy one.
float Beat(int level) {
    constexpr float kBeat[] = {1, -1, -0.3f, 0, 0.3f};
    return kBeat[level % 5];
}

float Progress(int level) {
    return Clamp01(static_cast<float>(level - kFirstDesigned) / 64);
}

class Designer {
public:
    Designer(int level, int attempt, int toughness)
        : random_(static_cast<uint64_t>(level) * 1000 + attempt),
          level_(level),
          heat_(Clamp01(0.15f + 0.7f * Progress(level) + 0.15f * Beat(level))),
          toughness_(toughness),
          pace_(1 + 0.06f * static_cast<float>(std::clamp(toughness, -3, 4))) {
        const int turn = level - kFirstDesigned;
        devices_ = kThemes[turn % std::size(kThemes)];
        if (turn >= std::ssize(kThemes) && Beat(level) >= 0) devices_ |= kThirdDevices[turn % std::size(kThirdDevices)];
    }

    LevelRows Design() {
        const int count = std::clamp(3 + static_cast<int>(Beat(level_)) + toughness_ / 2, 2, 4);
        rows_.big = {{"id", level_}};
        std::vector<std::string> veers, expansions;
        for (int place = 1; place <= 4; ++place) {
            rows_.big[fmt::format("small_level_{}", place)] = place <= count ? level_ * 10 + place : 0;
            if (place > count) continue;
            if (place > 1 && toughness_ > 0) devices_ &= ~kHelpfulDevices;
            // The last small level is the largest.
            const int rings = std::clamp(RoundToInt(4.2f + heat_ - 0.7f * static_cast<float>(count - place)), 3, 5);
            const int outermost = AddSmallLevel(level_ * 10 + place, rings);
            if (Has(kVeer)) veers.push_back(std::to_string(place));
            if (Has(kExpansion) && !Has(kNested))
                expansions.push_back(fmt::format("{}:{}&{}", place, outermost - random_.Range(1, 3), outermost));
        }
        const auto list = [](const auto& items) {
            return items.empty() ? "0" : fmt::format("{}", fmt::join(items, ","));
        };
        rows_.big.update({{"center_type", kCentres[level_ % std::size(kCentres)]},
                          {"bullet", 8 + 5 * count},
                          {"veer", list(veers)},
                          {"expand", list(expansions)},
                          {"gold_center", level_ % 5 == 3 ? 1 : 0}});
        return std::move(rows_);
    }

private:
    bool Has(Device device) const { return (devices_ & device) != 0; }

    /// One ring: a motif of `length` arcs, of which `walls` are unbreakable.
    struct Plan {
        ShapeTypeEnum shape = ShapeTypeEnum::Circle;
        int length = 1;
        int walls = 0;

        float clearShare() const { return 1 - static_cast<float>(walls) / static_cast<float>(length); }
    };

    /// The rings of glass, from the inside.
    std::vector<Plan> PlanRings(int first, int count, int symmetry) {
        std::vector<Plan> plans(count);
        for (int i = 0; i < count; ++i) {
            Plan& plan = plans[i];
            float arcs = kUsualArcs[first - 1 + i] * (0.9f + 0.25f * heat_);
            if (Has(kPolygon)) plan.shape = ShapeTypeEnum::Polygon;
            if (Has(kPolyhedra) && i == count - 1) {
                plan.shape = ShapeTypeEnum::Polyhedron;
                arcs = 3.5f * static_cast<float>(first + i);
            }
            plan.length =
                std::max(RoundToInt(arcs / static_cast<float>(symmetry)), first + i == 1 && symmetry > 2 ? 1 : 2);
            while (plan.shape == ShapeTypeEnum::Polygon && plan.length * symmetry < kFewestSides[first - 1 + i])
                ++plan.length;
        }

        // With all the glass gone, the way to the centre is clear for about this share of the time. Any less is dull.
        const float leastClear = Lerp(0.32f, 0.2f, heat_) * (Has(kVeer) ? 0.8f : 1);
        float clear = 1;
        for (int tries = 0; tries < 20; ++tries) {
            Plan& plan = plans[random_.Range(0, count)];
            const Plan walled{plan.shape, plan.length, plan.walls + 1};
            const float wouldBe = clear / plan.clearShare() * walled.clearShare();
            if (walled.clearShare() < 0.5f || wouldBe < leastClear) continue;
            plan = walled;
            clear = wouldBe;
        }
        return plans;
    }

    /// Returns the number of its outermost ring.
    int AddSmallLevel(int id, int rings) {
        // Few rings fill the stage better, and polygons clear the centre, when the innermost place stays empty.
        const bool hollow = !Has(kNested) && rings <= (Has(kPolygon) ? 4 : 3);
        const int symmetry = random_.Range(2, 5);
        const std::vector<Plan> plans = PlanRings(hollow ? 2 : 1, Has(kNested) ? 2 : rings, symmetry);
        const int bulletRing = random_.Range(2, static_cast<int>(plans.size()) + 1);
        const int oddRing = random_.Range(0, 2);

        Json row = {{"id", id}, {"num", 0}};
        const auto addRing = [&](const std::vector<std::string>& motif, int turns, ShapeTypeEnum shape, float pace) {
            const int ring = row["num"] = row["num"].get<int>() + 1;
            const auto column = [&](const char* name) -> Json& { return row[fmt::format("c_{}_{}", ring, name)]; };
            const std::vector<std::string> repeated(turns, fmt::format("{}", fmt::join(motif, ",")));
            const float speed = 56 + 44 * heat_ - 6 * static_cast<float>(ring) + random_.Range(-7.0f, 7.0f);
            const bool pulses = Has(kPulse) && ring % 2 == oddRing;
            column("hit") = fmt::format("{}", fmt::join(repeated, ","));
            column("speed") = RoundToInt(speed * pace * (pulses ? 0.7f : 1)) * (ring == 1 && id % 2 == 0 ? -1 : 1);
            if (pulses) column("speed_add") = 2;
            if (shape != ShapeTypeEnum::Circle) column("shape") = static_cast<int>(shape);
        };

        if (hollow) addRing({"-1"}, 1, ShapeTypeEnum::Circle, pace_);
        // Every other ring carries the level's devices, so that they stand out against plain ones.
        for (int ring = 1; const Plan& plan : plans) {
            addRing(Motif(plan, ring == bulletRing && !Has(kCycling), ring % 2 == oddRing), symmetry, plan.shape,
                    pace_);
            ++ring;
        }
        if (Has(kNested)) {
            addRing({"-1"}, 1, ShapeTypeEnum::Circle, 0);  // room for the nested rings
            addRing({fmt::format("3:{}", AddNestedLevel(id))}, symmetry == 2 ? 6 : symmetry, ShapeTypeEnum::Polyhedron,
                    0.7f * pace_);
        }
        rows_.small.push_back(row);
        return row["num"];
    }

    std::vector<std::string> Motif(const Plan& plan, bool withBullet, bool featured) {
        const std::string wall = featured && Has(kFading) ? "0:1" : "0";
        std::vector<std::string> motif(plan.length, featured && Has(kFading) ? "1:1" : "1");
        // Cycling arcs are out of step, so that a ring is never all red at once.
        if (featured && Has(kCycling))
            for (int i = 0, phase = random_.Range(0, 3); i<plan.length; i += plan.length> 2 ? 1 : 2)
                motif[i] = fmt::format("{}:2", (phase + i) % 3);
        const int stride = random_.Range(1, 3);
        for (int i = 0; i < plan.walls; ++i) motif[plan.length - 1 - stride * i] = wall;
        if (withBullet)
            motif[0] = "2";
        else if (plan.length - plan.walls >= 3 && random_.Unit() > 0.2f + 0.4f * heat_)
            motif[0] = "-1";
        return motif;
    }

    int AddNestedLevel(int hostId) {
        const int id = kNestedIds + hostId;
        constexpr const char* kRings[] = {"1,1,1", "1,0,1,0", "1,1,1,1", "1,-1,1,-1"};
        rows_.small.push_back(
            {{"id", id}, {"num", 1}, {"c_1_hit", kRings[random_.Range(0, 4)]}, {"c_1_speed", random_.Range(60, 100)}});
        return id;
    }

    RandomStream random_;
    int level_;
    /// Difficulty, 0 to 1.
    float heat_;
    int toughness_;
    float pace_;
    unsigned devices_;
    LevelRows rows_;
};

}  // namespace

LevelRows DesignLevel(int level, int attempt, int toughness) {
    return Designer(level, attempt, toughness).Design();
}

float WantedWinRate(int level) {
    return Lerp(0.88f, 0.59f, Progress(level)) - 0.06f * Beat(level);
}

}  // namespace gr

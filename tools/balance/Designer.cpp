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
constexpr unsigned kThirdDevices[] = {kPulse, kFading, kVeer, kCycling};

constexpr int kFirstDesigned = 21;
constexpr int kCentres[] = {20, 6, 0, 3, 12, 8};
/// By ring, from the inside: the fewest sides with which polygons clear one another, and the usual number of arcs.
constexpr int kFewestSides[] = {6, 6, 6, 8, 8};
constexpr float kUsualArcs[] = {4, 6, 8, 9, 11};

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
    Designer(int level, int attempt, float pace)
        : random_(static_cast<uint64_t>(level) * 1000 + attempt),
          level_(level),
          heat_(Clamp01(0.15f + 0.7f * Progress(level) + 0.15f * Beat(level))),
          pace_(pace) {
        const int turn = level - kFirstDesigned;
        devices_ = kThemes[turn % std::size(kThemes)];
        if (turn >= std::ssize(kThemes) && Beat(level) >= 0) devices_ |= kThirdDevices[turn % std::size(kThirdDevices)];
    }

    LevelRows Design() {
        const int count = 3 + static_cast<int>(Beat(level_));
        rows_.big = {{"id", level_}};
        std::vector<std::string> veers, expansions;
        for (int place = 1; place <= 4; ++place) {
            rows_.big[fmt::format("small_level_{}", place)] = place <= count ? level_ * 10 + place : 0;
            if (place > count) continue;
            // The last small level is the largest.
            const int rings = std::clamp(RoundToInt(4.2f + heat_ - 0.7f * static_cast<float>(count - place)), 3, 5);
            AddSmallLevel(level_ * 10 + place, rings);
            if (Has(kVeer)) veers.push_back(std::to_string(place));
            if (Has(kExpansion))
                expansions.push_back(fmt::format("{}:{}&{}", place, rings - random_.Range(1, 3), rings));
        }
        const auto list = [](const auto& items) {
            return items.empty() ? "0" : fmt::format("{}", fmt::join(items, ","));
        };
        rows_.big.update({{"center_type", kCentres[level_ % std::size(kCentres)]},
                          {"bullet", 8 + 2 * count},
                          {"veer", list(veers)},
                          {"expand", list(expansions)},
                          {"gold_center", level_ % 5 == 3 ? 1 : 0}});
        return std::move(rows_);
    }

private:
    bool Has(Device device) const { return (devices_ & device) != 0; }

    void AddSmallLevel(int id, int rings) {
        if (Has(kNested)) rings = 4;
        const int symmetry = random_.Range(2, 5);
        const int bulletRing = random_.Range(1, Has(kNested) ? 3 : rings + 1);
        const int oddRing = random_.Range(0, 2);
        Json row = {{"id", id}, {"num", rings}};

        for (int ring = 1; ring <= rings; ++ring) {
            // Every other ring carries the level's devices, so that they stand out against plain ones.
            const bool featured = ring % 2 == oddRing;
            ShapeTypeEnum shape = Has(kPolygon) ? ShapeTypeEnum::Polygon : ShapeTypeEnum::Circle;
            std::vector<std::string> motif;
            float speed = (52 + 38 * heat_ - 5 * static_cast<float>(ring) + random_.Range(-7.0f, 7.0f)) * pace_;

            if (Has(kNested) && ring == 3) {
                motif = {"-1"};  // room for the nested rings
            } else if (Has(kNested) && ring == 4) {
                shape = ShapeTypeEnum::Polyhedron;
                motif.assign(symmetry == 2 ? 3 : 2, fmt::format("3:{}", AddNestedLevel(id)));
                speed *= 0.6f;
            } else {
                float arcs = kUsualArcs[ring - 1] * (0.9f + 0.35f * heat_);
                if (Has(kPolyhedra) && ring == rings) {
                    shape = ShapeTypeEnum::Polyhedron;
                    arcs = 4.5f * static_cast<float>(ring);
                }
                int length =
                    std::max(RoundToInt(arcs / static_cast<float>(symmetry)), ring == 1 && symmetry > 2 ? 1 : 2);
                while (shape == ShapeTypeEnum::Polygon && length * symmetry < kFewestSides[ring - 1]) ++length;
                motif = Motif(length, ring == bulletRing, featured);
            }

            std::vector<std::string> arcs;
            for (int turn = 0; turn < (motif.size() == 1 && motif[0] == "-1" ? 1 : symmetry); ++turn)
                arcs.insert(arcs.end(), motif.begin(), motif.end());
            const auto column = [&](const char* name) -> Json& { return row[fmt::format("c_{}_{}", ring, name)]; };
            column("hit") = fmt::format("{}", fmt::join(arcs, ","));
            const bool pulses = Has(kPulse) && featured;
            column("speed") = RoundToInt(pulses ? speed * 0.7f : speed) * (ring == 1 && id % 2 == 0 ? -1 : 1);
            if (pulses) column("speed_add") = 2;
            if (shape != ShapeTypeEnum::Circle) column("shape") = static_cast<int>(shape);
        }
        rows_.small.push_back(std::move(row));
    }

    /// At least one of its arcs can be broken, so every ring can be opened.
    std::vector<std::string> Motif(int length, bool withBullet, bool featured) {
        const std::string glass = featured && Has(kCycling) ? "1:2" : featured && Has(kFading) ? "1:1" : "1";
        const std::string wall = featured && Has(kFading) ? "0:1" : "0";
        const int walls = std::min(RoundToInt(static_cast<float>(length) * (0.3f + 0.2f * heat_)), length - 1);

        std::vector<std::string> motif(length, glass);
        const bool spread = length >= 4 && 2 * walls <= length && random_.Unit() < 0.6f;
        for (int i = 0; i < walls; ++i) motif[length - 1 - (spread ? 2 * i : i)] = wall;
        if (withBullet && length > 1)
            motif[0] = "2";
        else if (length - walls >= 3 && random_.Unit() > 0.3f + 0.5f * heat_)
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
    float pace_;
    unsigned devices_;
    LevelRows rows_;
};

}  // namespace

LevelRows DesignLevel(int level, int attempt, float pace) {
    return Designer(level, attempt, pace).Design();
}

float WantedWinRate(int level) {
    return Lerp(0.88f, 0.59f, Progress(level)) - 0.06f * Beat(level);
}

}  // namespace gr

/*
 * Finds a playable design for each big level by trial and writes the results into the two tables.
 * TunedLevel draws a design, lets FindStock set its ball stock with the casual bot and has IsFair
 * prove it with the better ones; a failed attempt steers the toughness of the next. This runs in
 * parallel, and the tables are read and written only after all levels are done, by the caller
 * alone.
 */
#include "balance/Layout.h"

#include "balance/Designer.h"
#include "balance/Trial.h"
#include "engine/platform/Files.h"
#include "playtest/Parallel.h"

namespace gr {
namespace {

constexpr int kAttempts = 20;
constexpr int kTuningPlays = 48;
constexpr int kProvingPlays = 10;
/// Apart from the seeds of the reports, so that those measure the level and not its tuning.
constexpr uint64_t kFirstSeed = 1000;
/// A person cannot see as far ahead as a bot, so difficulty must come from the rings and not from a bare stock.
constexpr int kFewestBalls = 12;
constexpr int kMostBalls = 45;
/// Seconds. A level that takes longer is mostly waiting.
constexpr double kLongestPlay = 170;

// Hands the rows along with the level, so a design can be played before it is in the tables. The
// same play number means the same seed for every design and stock.
Trial Try(const LevelRows& rows, Style style, int play) {
    return TryLevel(rows.big["id"], style, kFirstSeed + play,
                    {{"NewLevelConfig", Json::array({rows.big})}, {"SmallLevelConfig", rows.small}});
}

/// The stock at which the casual bot wins that often, by a staircase of shrinking steps.
int FindStock(LevelRows rows, float winRate) {
    // Kept as a fraction, since the late steps are smaller than one ball; only the stock played
    // with is rounded.
    float stock = rows.big["bullet"];
    // The search stops early at 7 or 53 balls. Both lie well outside the accepted 12 to 45, so one
    // unlucky step past a limit can still be made good.
    for (int play = 0; play < kTuningPlays && stock > kFewestBalls - 5 && stock < kMostBalls + 8; ++play) {
        rows.big["bullet"] = RoundToInt(stock);
        const float won = Try(rows, Style::casual, play).won;
        // `won` counts as 1 or 0. With a wanted rate of 0.8, a win in the first play takes off 0.2
        // * 50 / 6, about 1.7 balls, and a loss adds 6.7, so the steps cancel out when four plays
        // in five are won.
        stock += (winRate - won) * 50 / static_cast<float>(play + 6);
    }
    return RoundToInt(stock);
}

// The careful bot must win all ten plays, within the time limit on average, and the thorough one
// must get three stars in one of two.
bool IsFair(const LevelRows& rows) {
    bool threeStars = false;
    double seconds = 0;
    for (int play = 0; play < kProvingPlays; ++play) {
        const Trial trial = Try(rows, Style::careful, play);
        if (!trial.won) return false;
        seconds += trial.seconds;
    }
    if (seconds / kProvingPlays > kLongestPlay) return false;
    for (int play = 0; play < 2 && !threeStars; ++play) threeStars = Try(rows, Style::thorough, play).stars == 3;
    return threeStars;
}

Json TunedLevel(int level) {
    int toughness = level > 60 ? 1 : 0;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        LevelRows rows = DesignLevel(level, attempt, toughness);
        const int stock = FindStock(rows, WantedWinRate(level));
        // FindStock worked on its own copy of the rows, so the stock has to be entered here.
        rows.big["bullet"] = stock;
        const bool kept = stock >= kFewestBalls && stock <= kMostBalls && IsFair(rows);
        fmt::print(stderr, "level {} attempt {}: toughness {}, {} balls{}\n", level, attempt, toughness, stock,
                   kept ? ", kept" : "");
        if (kept) return {{"big", rows.big}, {"small", rows.small}};
        // A level won with too few balls is too easy and gets tougher by one; one that needs too
        // many gets easier. If the stock was in range but the level unfair, only the new attempt
        // number changes the design.
        toughness += (stock < kFewestBalls) - (stock > kMostBalls);
    }
    return nullptr;
}

/// A table's rows by id.
using Rows = std::map<int, Json>;

Rows ReadRows(const std::filesystem::path& file) {
    const auto table = ParseJson(Files::Read(file).value_or(""), file.string());
    if (!table) throw Failure("cannot read {}", file.string());
    Rows rows;
    for (const Json& row : table->at("dataMaps")) rows[row.at("id")] = row;
    return rows;
}

// Writes one row to a line in the order of the ids, as the map sorts them.
bool WriteRows(const std::filesystem::path& file, const Rows& rows) {
    std::vector<std::string> lines;
    for (const auto& [id, row] : rows) {
        std::vector<std::string> fields;
        for (const auto& field : row.items())
            fields.push_back(fmt::format("\"{}\": {}", field.key(), DumpJson(field.value())));
        lines.push_back(fmt::format("  {{{}}}", fmt::join(fields, ", ")));
    }
    return Files::Write(file, fmt::format("{{\"dataMaps\": [\n{}\n]}}\n", fmt::join(lines, ",\n")));
}

}  // namespace

bool LayOutLevels(const std::filesystem::path& tableFolder, int first, int last) {
    const std::vector<Json> levels = InParallel(last - first + 1, [&](int index) { return TunedLevel(first + index); });

    const auto bigFile = tableFolder / "NewLevelConfig.json", smallFile = tableFolder / "SmallLevelConfig.json";
    Rows big = ReadRows(bigFile), small = ReadRows(smallFile);
    bool complete = true;
    for (int level = first; level <= last; ++level) {
        const Json& rows = levels[level - first];
        if (rows.is_null()) {
            fmt::print("level {}: no attempt was both fair and hard enough; it stays as it was\n", level);
            complete = false;
            continue;
        }
        // The new design may have fewer small levels or none nested, so the old rows must go
        // first. For level 25 this takes 251 as well as 1000251, since both lead back to 25.
        std::erase_if(small, [&](const auto& row) { return LevelOfSmallLevel(row.first) == level; });
        big[level] = rows["big"];
        for (const Json& row : rows["small"]) small[row["id"]] = row;
    }
    // Levels that were tuned are written even if others failed; the result is then still false.
    return WriteRows(bigFile, big) && WriteRows(smallFile, small) && complete;
}

}  // namespace gr

/*
 * Turns a tree of asset sources into an output tree, remaking only what has changed. Cook first
 * maps every output path to its source and rule, then deletes whatever the map lacks, and last
 * lets a pool of threads work through the map. The threads share the iterator and the report under
 * one mutex, which they release while making a file. A source that fails becomes a line in the
 * report and does not stop the others.
 */
#include "cook/Cooker.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "cook/sound/Vorbis.h"

namespace gr::cook {
namespace {

namespace fs = std::filesystem;

void Copy(const fs::path& from, const fs::path& to) {
    fs::copy_file(from, to, fs::copy_options::overwrite_existing);
}

// The input path is made absolute, so it starts with a slash and cannot be mistaken for an option.
void Rasterise(const fs::path& from, const fs::path& to) {
    const std::string input = fs::absolute(from).string();
    const char* arguments[] = {"rsvg-convert", "--zoom=2",    "--format=png", "--output",
                               to.c_str(),     input.c_str(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, arguments[0], nullptr, nullptr, const_cast<char**>(arguments), environ) != 0)
        throw std::runtime_error("cannot start rsvg-convert");
    int status = 0;
    // The status is nonzero both for an error exit and for a child ended by a signal.
    if (waitpid(child, &status, 0) != child || status != 0) throw std::runtime_error("rsvg-convert failed");
}

void Perform(const fs::path& from, const fs::path& to) {
    std::ifstream input(from);
    const Recipe recipe = ParseRecipe(std::string(std::istreambuf_iterator<char>(input), {}));
    std::ofstream output(to, std::ios::binary);
    // Flushing before the test brings out write errors that would otherwise stay in the buffer
    // until the stream closes.
    if (!(output << EncodeVorbis(Synthesise(recipe), recipe.rate, recipe.loop) << std::flush))
        throw std::runtime_error("cannot write " + to.string());
}

// How one kind of source is made. With `followsTool` the output also depends on the cooker's own
// code, so a newer tool makes it again.
struct Rule {
    std::string_view sourceSuffix;
    std::string_view outputSuffix;
    void (*make)(const fs::path& from, const fs::path& to);
    bool followsTool;
};

constexpr Rule kCopy{"", "", Copy, false};
// The first match wins. The empty suffix of kCopy fits every name, so it must stay last, and a
// search through the rules always finds one.
constexpr Rule kRules[] = {{".svg", ".png", Rasterise, false}, {".sound.json", ".ogg", Perform, true}, kCopy};

struct Job {
    fs::path source;
    const Rule* rule;
};

/// By output file.
using Plan = std::map<fs::path, Job>;

Plan MakePlan(const Order& order, Report& report) {
    Plan plan;
    const auto add = [&](const fs::path& output, Job job) {
        // The first source to claim an output keeps it and the later one is reported. Fonts are
        // added first, so they win over a source of the same path.
        if (const auto [other, isNew] = plan.emplace(output, job); !isNew)
            report.errors.push_back(
                fmt::format("{}: gives the same file as {}", job.source.string(), other->second.source.string()));
    };
    for (const fs::path& font : order.fonts) add(order.output / "Font" / font.filename(), {font, &kCopy});
    if (!fs::exists(order.sources)) return plan;

    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(order.sources)) {
        const std::string fileName = entry.path().filename().string();
        if (!entry.is_regular_file() || fileName.starts_with("README") || fileName.starts_with('.')) continue;
        const Rule* rule =
            std::ranges::find_if(kRules, [&](const Rule& each) { return fileName.ends_with(each.sourceSuffix); });
        std::string name = entry.path().lexically_relative(order.sources).string();
        // Swaps only the suffix: "ui/hit.sound.json" becomes "ui/hit.ogg". For a copy both
        // suffixes are empty and the name stays.
        name.replace(name.size() - rule->sourceSuffix.size(), std::string::npos, rule->outputSuffix);
        add(order.output / name, {entry.path(), rule});
    }
    return plan;
}

void RemoveStale(const fs::path& folder, const Plan& plan, Report& report) {
    // The entries are collected before any is deleted, since changing a folder while iterating
    // over it may or may not show in the iteration.
    for (const fs::directory_entry& entry : std::vector(fs::directory_iterator(folder), {})) {
        if (entry.is_directory()) {
            RemoveStale(entry.path(), plan, report);
            // Checked after the recursion, so a folder emptied just now goes too, and nested empty
            // ones vanish from the inside out.
            if (fs::is_empty(entry.path())) fs::remove(entry.path());
        } else if (!plan.contains(entry.path())) {
            report.removed += fs::remove(entry.path());
        }
    }
}

/// An output bears the time of what it was made from, so a source that is swapped for an older one counts as changed.
/// Returns false if the output was up to date.
bool Update(const fs::path& output, const Job& job, const Order& order) {
    fs::file_time_type stamp = fs::last_write_time(job.source);
    if (job.rule->followsTool) stamp = std::max(stamp, order.toolTime);
    // Tests for equality, not for newer. A file left half made by an interrupted run bears another
    // time than its source and is made again.
    if (fs::exists(output) && fs::last_write_time(output) == stamp) return false;

    fs::create_directories(output.parent_path());
    job.rule->make(job.source, output);
    // Must come last, because writing the file sets its time anew.
    fs::last_write_time(output, stamp);
    return true;
}

}  // namespace

Report Cook(const Order& order) {
    Report report;
    const Plan plan = MakePlan(order, report);
    fs::create_directories(order.output);
    // Comes before the workers, so that an old file cannot stand where a new folder is needed, or
    // the reverse.
    RemoveStale(order.output, plan, report);

    std::mutex mutex;
    auto next = plan.begin();
    // Each round starts and ends with the lock held: it takes one entry, unlocks to cook it, and
    // locks again on both paths before it touches the report. The references stay valid because
    // the plan no longer changes.
    const auto work = [&] {
        std::unique_lock lock(mutex);
        while (next != plan.end()) {
            const auto& [output, job] = *next++;
            lock.unlock();
            try {
                const bool cooked = Update(output, job, order);
                lock.lock();
                report.cooked += cooked;
            } catch (const std::exception& error) {
                std::error_code ignored;
                // A partial output must not remain; without it the next run tries the source
                // again.
                fs::remove(output, ignored);
                lock.lock();
                report.errors.push_back(fmt::format("{}: {}", job.source.string(), error.what()));
            }
        }
    };
    {
        // The threads join at the end of this block, so the report is complete before it is
        // returned.
        std::vector<std::jthread> workers;
        for (unsigned i = 0; i < std::max(1u, std::thread::hardware_concurrency()); ++i) workers.emplace_back(work);
    }
    return report;
}

}  // namespace gr::cook

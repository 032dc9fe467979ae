/*
 * Runs each job in a forked process of its own, which leaves its result as JSON in a temporary
 * file; the parent waits for them all and reads the files in job order. Changes that a job makes
 * to memory are lost with its process.
 */
#include "balance/Parallel.h"

#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "engine/platform/Files.h"
#include "playtest/Playthrough.h"
#include "playtest/TemporaryFolder.h"

namespace gr {

std::vector<Json> InParallel(int count, const std::function<Json(int)>& work) {
    const TemporaryFolder folder;
    const auto fileOf = [&](int job) { return folder.path() / std::to_string(job); };
    const auto processors = static_cast<int>(std::max(std::thread::hardware_concurrency(), 1u));

    std::fflush(nullptr);
    for (int job = 0; job < count; ++job) {
        // With one child per processor running, another starts only when one has ended.
        if (job >= processors) wait(nullptr);
        if (fork() != 0) continue;
        try {
            Files::Write(fileOf(job), DumpJson(work(job)));
        } catch (const std::exception& failure) {
            fmt::print(stderr, "{}\n", failure.what());
        }
        // Leaves without running destructors, so the child's copy of `folder` is not torn down
        // while other jobs still need it.
        _exit(0);
    }
    while (wait(nullptr) > 0) continue;

    std::vector<Json> results;
    for (int job = 0; job < count; ++job) {
        const auto text = Files::Read(fileOf(job));
        // A job that threw has written no file and is noticed here.
        if (!text) throw Failure("job {} of {} gave no result", job + 1, count);
        results.push_back(Json::parse(*text));
    }
    return results;
}

}  // namespace gr

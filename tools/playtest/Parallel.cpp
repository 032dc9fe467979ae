/*
 * Runs jobs in forked processes, which hand back their results as Json in files named by job
 * number. The parent maps process ids to jobs, so that it can name those that failed, and reads
 * the files once all the children have ended.
 */
#include "playtest/Parallel.h"

#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "engine/platform/Files.h"
#include "playtest/Playthrough.h"
#include "playtest/TemporaryFolder.h"

namespace gr {

pid_t InProcess(const std::function<void()>& work) {
    // A fork copies output that is still buffered, and the child would print it a second time on
    // its exit.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
    if (child > 0) return child;
    try {
        work();
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        _exit(1);
    }
    // Exiting does not unwind the stack, so a child of InParallel leaves the shared temporary
    // folder in place.
    std::exit(0);  // not _exit, which would skip the sanitizer's search for leaks
}

std::vector<Json> InParallel(int count, const std::function<Json(int)>& work) {
    const TemporaryFolder folder;
    const auto fileOf = [&](int job) { return folder.path() / std::to_string(job); };
    // The count can be reported as 0, with which the loop below would wait forever before its
    // first job.
    const size_t processors = std::max(std::thread::hardware_concurrency(), 1u);

    std::map<pid_t, int> running;
    std::vector<int> failed;
    const auto awaitOne = [&] {
        int status = 0;
        const auto ended = running.extract(wait(&status));
        if (ended && status != 0) failed.push_back(ended.mapped());
    };
    for (int job = 0; job < count; ++job) {
        while (running.size() >= processors) awaitOne();
        running[InProcess([&] { Files::Write(fileOf(job), DumpJson(work(job))); })] = job;
    }
    while (!running.empty()) awaitOne();
    if (!failed.empty()) throw Failure("of jobs 0 to {}, these failed: {}", count - 1, fmt::join(failed, ", "));

    std::vector<Json> results;
    for (int job = 0; job < count; ++job) results.push_back(Json::parse(Files::Read(fileOf(job)).value_or("")));
    return results;
}

}  // namespace gr

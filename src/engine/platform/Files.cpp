/*
 * Reads and replaces whole files, and reports failure through the return value instead of an
 * exception.
 */
#include "engine/platform/Files.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "engine/core/Log.h"

namespace gr::Files {

namespace fs = std::filesystem;

bool Exists(const fs::path& file) {
    std::error_code ignored;
    return fs::exists(file, ignored);
}

std::optional<std::string> Read(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    // A short read puts the stream in its failed state and gives no result, while an empty file
    // gives an empty string.
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

bool Write(const fs::path& file, std::string_view bytes) {
    // The draft lies beside the file, so the rename stays within one file system and replaces the
    // old contents in one step.
    const fs::path draft = fs::path(file) += ".new";
    bool written = false;
    if (std::FILE* out = std::fopen(draft.c_str(), "wb")) {
        // fwrite returns 0 for a size of zero, hence the separate test for empty bytes.
        written = (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, out) == 1) && std::fflush(out) == 0 &&
                  fsync(fileno(out)) == 0;
        // fclose stands first so that it also runs after a failed write.
        written = std::fclose(out) == 0 && written;
    }
    if (written && std::rename(draft.c_str(), file.c_str()) == 0) return true;

    Log::Error("Cannot write {}: {}", file.string(), std::strerror(errno));
    std::remove(draft.c_str());
    return false;
}

bool CreateFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) Log::Error("Cannot make the folder {}: {}", folder.string(), error.message());
    return !error;
}

}  // namespace gr::Files

#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Files in the writable folder. Nothing here throws.
namespace gr::Files {

bool Exists(const std::filesystem::path& file);
/// The file's bytes. A file that is missing or cannot be read is not logged.
std::optional<std::string> Read(const std::filesystem::path& file);
/// Replaces the file with all of `bytes` or leaves it as it was. A failure is logged.
bool Write(const std::filesystem::path& file, std::string_view bytes);
/// Makes the folder and those above it. A failure is logged.
bool CreateFolder(const std::filesystem::path& folder);

}  // namespace gr::Files

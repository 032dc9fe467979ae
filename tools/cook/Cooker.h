#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace gr::cook {

struct Order {
    /// A folder of asset sources. One that does not exist counts as empty.
    std::filesystem::path sources;
    /// The cooker owns this folder: whatever in it has no source is deleted.
    std::filesystem::path output;
    /// Font files from outside the sources, copied to Font/.
    std::vector<std::filesystem::path> fonts;
    /// When the cooker's own code last changed; what it generated before that is made again.
    std::filesystem::file_time_type toolTime = std::filesystem::file_time_type::min();
};

struct Report {
    int cooked = 0;
    int removed = 0;
    /// One line for each source that could not be cooked.
    std::vector<std::string> errors;
};

/// Brings the output folder in line with the sources, on all processors, touching only what is out of date.
///
///     name.svg          name.png, at two pixels to a unit
///     name.sound.json   name.ogg (see sound/Recipe.h)
///     README*, .*       left out
///     anything else     copied
Report Cook(const Order& order);

}  // namespace gr::cook

/*
 * Passes the command line to Cook, prints its errors to stderr and exits with 0 for success, 1 for
 * any failure and 2 for wrong usage.
 */
#include <fmt/format.h>

#include "cook/Cooker.h"

int main(int count, char** arguments) try {
    if (count < 3) {
        fmt::print(stderr, "Usage: cook SOURCES OUTPUT [FONT...]\n");
        return 2;
    }
    // The program's own file supplies the tool time, so a rebuilt cooker renews the sounds. With
    // no fonts given, the range from the fourth argument on is empty.
    const gr::cook::Report report = gr::cook::Cook({.sources = arguments[1],
                                                    .output = arguments[2],
                                                    .fonts = {arguments + 3, arguments + count},
                                                    .toolTime = std::filesystem::last_write_time(arguments[0])});
    for (const std::string& error : report.errors) fmt::print(stderr, "{}\n", error);
    return report.errors.empty() ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "cook: {}\n", error.what());
    return 1;
}

/*
 * Offers four subcommands, each of which runs one report or the level layout on the bots. Options
 * are bound to local variables, and the callbacks capture these by reference, so the values are in
 * place when a callback runs during parsing. Each callback leaves its verdict in one shared flag,
 * which becomes the exit code.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "balance/Layout.h"
#include "balance/Reports.h"

int main(int argc, char** argv) {
    CLI::App app("Measures and lays out the levels by having bots play them.", "balance");
    app.require_subcommand(1);
    // Stays false if a callback throws, so that a failure also exits with 1.
    bool sound = false;

    int proofSeeds = 1;
    CLI::App* prove = app.add_subcommand("prove", "Check that every level can be won, and with three stars");
    prove->add_option("--seeds", proofSeeds, "Plays of each level")->check(CLI::PositiveNumber);
    prove->callback([&] { sound = gr::ProveLevels(proofSeeds); });

    int curveSeeds = 20;
    std::filesystem::path picture;
    CLI::App* curve = app.add_subcommand("curve", "Print how often the casual bot wins each level");
    curve->add_option("--seeds", curveSeeds, "Plays of each level")->check(CLI::PositiveNumber);
    curve->add_option("--svg", picture, "Draw the curve into this file");
    curve->callback([&] { sound = gr::DrawCurve(curveSeeds, picture); });

    uint64_t seed = 1;
    CLI::App* economy = app.add_subcommand("economy", "Play through all levels, and print the gold that each brings");
    economy->add_option("--seed", seed, "Of all chance");
    economy->callback([&] { sound = gr::FollowEconomy(seed); });

    std::filesystem::path tables;
    int first = 21, last = 100;
    CLI::App* layout = app.add_subcommand("layout", "Design and tune levels anew, into the level tables");
    layout->add_option("TABLES", tables, "Such as assets/Config/Json")->required()->check(CLI::ExistingDirectory);
    layout->add_option("--first", first, "The first level")->check(CLI::Range(21, 9999));
    layout->add_option("--last", last, "The last level")->check(CLI::Range(21, 9999));
    layout->callback([&] { sound = gr::LayOutLevels(tables, first, last); });

    try {
        // Runs the chosen callback. The macro itself returns from main for the parser's own errors
        // and for --help; other exceptions reach the handler below.
        CLI11_PARSE(app, argc, argv);
    } catch (const std::exception& failure) {
        std::cerr << "balance: " << failure.what() << '\n';
    }
    return sound ? 0 : 1;
}

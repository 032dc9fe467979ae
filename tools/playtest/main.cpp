/*
 * Runs the game from a script or from standard input and prints one JSON answer for each command.
 * main parses the command line, lets the script's own option lines add to it, fills the data
 * folder and hands over to Play, and this order matters, as each stage uses what the one before
 * has set. The exit status is 0 for success, 1 for a failed script command or, under --strict, for
 * errors left in the log, and 2 if an exception ends the run elsewhere.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "engine/core/DateTime.h"
#include "engine/platform/Files.h"
#include "playtest/Interpreter.h"
#include "playtest/TemporaryFolder.h"

namespace gr {
namespace {

namespace fs = std::filesystem;

/// A comment by which a script brings options of its own. Its paths count from the script's folder.
constexpr std::string_view kOptionsLine = "#options ";

struct Options : PlaythroughOptions {
    fs::path script;
    fs::path preferencesFile;
    fs::path tables;
    bool strict = false;

    // Serves the command line and each option line of a script alike. The parser writes straight
    // into this object's members, so the object must outlive the parser and stay in place.
    void AddTo(CLI::App& app) {
        launch.AddOptions(app);
        app.add_option("--prefs", preferencesFile, "A JSON object of values to store before the start")
            ->type_name("FILE");
        app.add_option("--tables", tables, "Design tables to copy into the data folder first")->type_name("DIR");
        app.add_option("--seed", seed, "Of all chance");
        app.add_option_function<std::string>(
               "--now",
               [this](const std::string& text) {
                   // Assigns and tests at once: a text that yields no time becomes a parse error
                   // instead of a start at some default time.
                   if (!(now = ParseDateTime(text))) throw CLI::ValidationError("--now", "not a date and time");
               },
               "The calendar time at the start")
            ->type_name("\"2026-01-31 12:00:00\"");
        app.add_option_function<std::string>(
               "--sdk", [this](const std::string& kind) { scriptedSdk = kind == "scripted"; },
               "What stands in for the SDK")
            ->check(CLI::IsMember({"demo", "scripted"}));
        app.add_flag("--strict", strict, "Fail at the end if the log holds an error that the script has not taken");
        app.add_option("SCRIPT", script, "Commands, one to a line. Default: standard input")->check(CLI::ExistingFile);
    }

    // Runs after the command line has been parsed, so a value in the script replaces one given
    // there, while options it does not name keep theirs. With commands from standard input there
    // is no script to open, and the loop does not run.
    void ReadFromScript() {
        std::ifstream file(script);
        for (std::string line; std::getline(file, line);) {
            if (!line.starts_with(kOptionsLine)) continue;
            // Kept to tell whether this line set a path. One from the command line must not be
            // moved to the script's folder.
            const fs::path givenPreferences = preferencesFile, givenTables = tables;
            CLI::App app;
            AddTo(app);
            app.parse(line.substr(kOptionsLine.size()));
            // For the script cases/a.txt, `prefs.json` becomes cases/prefs.json. An absolute path
            // stays as it is, since joining paths lets it replace the left side.
            if (preferencesFile != givenPreferences) preferencesFile = script.parent_path() / preferencesFile;
            if (tables != givenTables) tables = script.parent_path() / tables;
        }
    }

    // Needs the data folder to be settled already, because the tables are copied below it.
    void PrepareData() {
        if (!preferencesFile.empty()) {
            const auto values = ParseJson(Files::Read(preferencesFile).value_or(""), preferencesFile.string());
            if (!values || !values->is_object()) throw Failure("{} is not a JSON object", preferencesFile.string());
            // Replaces single keys, so preferences set before under other names remain.
            for (const auto& entry : values->items()) preferences[entry.key()] = ToPreference(entry.value());
        }
        if (!tables.empty()) {
            const fs::path folder = launch.dataFolder / "Config/Json";
            fs::create_directories(folder);
            fs::copy(tables, folder, fs::copy_options::overwrite_existing | fs::copy_options::recursive);
        }
    }
};

bool IsCommand(std::string_view line) {
    // The carriage return counts as blank, so empty lines of a script with Windows line ends are
    // skipped too. Option lines begin with # and so are passed over here.
    const size_t start = line.find_first_not_of(" \t\r");
    return start != line.npos && line[start] != '#';
}

int Play(const Options& options) {
    // The game takes only its own part of the options.
    Playthrough game(static_cast<const PlaythroughOptions&>(options));
    Interpreter interpreter(game);
    std::ifstream file(options.script);
    std::istream& commands = options.script.empty() ? std::cin : file;
    const auto reportErrors = [&] {
        int errors = 0;
        for (const Json& entry : game.log)
            if (entry["level"] == "error")
                std::cerr << "error " << ++errors << ": " << entry["text"].get<std::string>() << '\n';
        return errors;
    };

    int number = 0;
    for (std::string line; std::getline(commands, line);) {
        // Counts blank lines and comments as well, so that the number in a message matches the
        // script.
        ++number;
        if (!IsCommand(line)) continue;
        try {
            const Json value = interpreter.Run(line);
            // Ending with a flush lets a program at the other end of a pipe read each answer
            // before it sends the next command.
            std::cout << DumpJson({{"ok", true}, {"value", value}}) << std::endl;
        } catch (const std::exception& failure) {
            const std::string where = options.script.empty() ? "" : fmt::format("line {}: ", number);
            std::cout << DumpJson({{"ok", false}, {"error", where + failure.what()}}) << std::endl;
            // Whoever types commands may go on after a failure, but a script stops at its first
            // one, since later lines may build on it.
            if (options.script.empty()) continue;
            reportErrors();
            std::cerr << fmt::format("{}: {}{}: {}\n", options.script.string(), where, line, failure.what());
            return 1;
        }
    }
    return options.strict && reportErrors() > 0 ? 1 : 0;
}

}  // namespace
}  // namespace gr

int main(int argc, char** argv) {
    gr::Options options;
    CLI::App app("Drives the whole game from outside, with no display and no sound device.", "playtest");
    options.AddTo(app);
    CLI11_PARSE(app, argc, argv);

    try {
        options.ReadFromScript();
        // Declared outside the condition so that the folder lives until Play has returned.
        std::optional<gr::TemporaryFolder> scratch;
        if (options.launch.dataFolder.empty()) options.launch.dataFolder = scratch.emplace().path();
        options.PrepareData();
        options.holdStartUp = true;
        return gr::Play(options);
    } catch (const std::exception& failure) {
        std::cerr << "playtest: " << failure.what() << '\n';
        return 2;
    }
}

#pragma once

#include <map>

#include "playtest/Playthrough.h"
#include "playtest/Words.h"

namespace gr {

/// Carries out playtest's commands, which docs/playtest.md describes.
class Interpreter {
public:
    explicit Interpreter(Playthrough& game) : game_(game) {}

    /// The command's value. Throws a Failure if it fails.
    Json Run(std::string_view line);

private:
    /// KEY [COMPARISON] VALUE.
    struct Condition {
        std::string key;
        std::string comparison;
        Json value;
    };

    Json Dispatch(Words& words);

    Json Look(const std::string& key);
    Json ValueOrRemembered(Words& words);
    Condition ReadCondition(Words& words);
    bool Holds(const Condition& condition);
    Json Expect(Words& words, bool wanted);
    Json Until(Words& words, bool wanted);

    Playthrough& game_;
    std::map<std::string, Json> remembered_;
};

}  // namespace gr

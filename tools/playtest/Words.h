#pragma once

#include <string>
#include <string_view>

#include "engine/core/Json.h"

namespace gr {

/// One line of a script, taken word by word. Spaces inside quotes, brackets and braces do not end a word. Asking for a
/// word that is missing or of the wrong kind is a Failure.
class Words {
public:
    explicit Words(std::string_view line) : rest_(line) { SkipSpaces(); }

    bool empty() const { return rest_.empty(); }
    std::string_view Peek() const;

    /// JSON; a bare word stands for a text.
    Json Value();
    /// With or without quotes.
    std::string Text();
    double Number(double least, double most);
    /// All the remaining values, as a list.
    Json Values();
    /// The remainder of the line as it is.
    std::string Rest() { return std::string(std::exchange(rest_, {})); }

private:
    std::string_view Take();
    void SkipSpaces();

    std::string_view rest_;
};

}  // namespace gr

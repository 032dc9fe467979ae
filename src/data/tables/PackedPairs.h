#pragma once

#include "engine/core/TextForms.h"

namespace gr {

/// Reads "a:b,a:b" into records of a `Kind` and an int. Items that are not two whole numbers are left out.
template <class Record, class Kind = int>
std::vector<Record> ParsePackedPairs(std::string_view text) {
    std::vector<Record> records;
    for (const std::string_view item : Split(text, ',')) {
        const auto parts = Split(item, ':');
        const auto kind = ParseInt(parts[0]);
        const auto value = parts.size() > 1 ? ParseInt(parts[1]) : std::nullopt;
        if (kind && value) records.push_back({static_cast<Kind>(*kind), *value});
    }
    return records;
}

}  // namespace gr

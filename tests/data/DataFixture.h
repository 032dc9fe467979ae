/*
 * Gives tests a way to save design tables as JSON, set the game's clock and read the tables back
 * through ConfigControl.
 */
#pragma once

#include "data/tables/ConfigControl.h"
#include "engine/core/DateTime.h"
#include "support/EngineFixture.h"

namespace gr {

/// An engine whose design tables a test writes itself. They outlast a restart.
class DataFixture : public EngineFixture {
protected:
    // Takes the rows as JSON objects separated by commas and adds the dataMaps array around them,
    // so an empty text makes an empty table.
    static void Table(std::string_view name, std::string_view rows) {
        Archive::SaveText(name, fmt::format(R"({{"dataMaps": [{}]}})", rows));
    }

    static void Tuning(std::initializer_list<std::pair<const char*, const char*>> values) {
        GameDataConfig table;
        for (const auto& [id, value] : values) table.dataMaps.push_back({id, "", value});
        table.Save2Json();
    }

    static void SetClock(std::string_view time) { Clock::Get().SetCalendar(ParseDateTime(time).value()); }
    static ConfigControl& Tables() { return ConfigControl::instance(); }
};

}  // namespace gr

#include "engine/core/Json.h"

#include "engine/core/Log.h"

namespace gr {
namespace {

/// Copying and printing a JSON value recurse, so depth is limited at the door.
constexpr int kDeepestNesting = 100;
constexpr size_t kLongestReport = 300;

struct TooDeep {};

}  // namespace

std::optional<Json> ParseJson(std::string_view text, std::string_view source) {
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        if (depth > kDeepestNesting) throw TooDeep();
        return true;
    };
    try {
        return Json::parse(text, limitDepth, true, true);
    } catch (const Json::exception& error) {
        std::string_view problem = error.what();
        problem.remove_prefix(problem.find("] ") + 2);  // the library's error code
        Log::Error("{}: {}", source, problem.substr(0, kLongestReport));
    } catch (TooDeep) {
        Log::Error("{}: nested more than {} deep", source, kDeepestNesting);
    }
    return std::nullopt;
}

std::string DumpJson(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace gr

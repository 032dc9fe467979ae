#include "engine/core/Json.h"

#include "engine/core/Log.h"

namespace gr {
namespace {

/// Copying and printing a JSON value recurse, so depth is limited at the door.
constexpr int kDeepestNesting = 100;
constexpr size_t kLongestReport = 300;

struct TooDeep {};

/// Builds the value as the library's own parser does, counting how deep it goes. (The library's filter for each value
/// would do the counting too, but it looks through the whole enclosing list after every object: a long list of rows
/// would cost the square of its length.)
class Builder : public nlohmann::detail::json_sax_dom_parser<Json> {
public:
    using json_sax_dom_parser::json_sax_dom_parser;

    bool start_object(size_t size) { return Deeper() && json_sax_dom_parser::start_object(size); }
    bool start_array(size_t size) { return Deeper() && json_sax_dom_parser::start_array(size); }
    bool end_object() { return --depth_, json_sax_dom_parser::end_object(); }
    bool end_array() { return --depth_, json_sax_dom_parser::end_array(); }

private:
    bool Deeper() {
        if (++depth_ > kDeepestNesting) throw TooDeep();
        return true;
    }

    int depth_ = 0;
};

}  // namespace

std::optional<Json> ParseJson(std::string_view text, std::string_view source) {
    try {
        Json json;
        Builder builder(json);
        Json::sax_parse(text, &builder, nlohmann::detail::input_format_t::json, true, true);
        return json;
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

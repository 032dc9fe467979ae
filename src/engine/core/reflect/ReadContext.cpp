/*
 * Tracks the path of the value being read as one string that each Step extends and its destructor
 * cuts back, so steps must end in reverse order.
 */
#include "engine/core/reflect/ReadContext.h"

#include "engine/core/Log.h"

namespace gr {

ReadContext::Step::Step(ReadContext& context, std::string_view name)
    : context_(context), length_(context.place_.size()) {
    if (length_ > 0) context.place_ += '.';
    context.place_ += name;
}

ReadContext::Step::Step(ReadContext& context, size_t index) : context_(context), length_(context.place_.size()) {
    fmt::format_to(std::back_inserter(context.place_), "[{}]", index);
}

void ReadContext::Error(std::string_view problem) {
    // Counted here, not in Report, so an override cannot lose an error that callers detect through
    // errors().
    ++errors_;
    Report(place_, problem);
}

void ReadContext::Report(const std::string& place, std::string_view problem) {
    Log::Error("{}: {}{}{}", source_, place, place.empty() ? "" : ": ", problem);
}

std::vector<Object*> ReadContext::Resolve(std::string_view, const TypeInfo&) {
    Error("only a template can refer to an object");
    return {};
}

}  // namespace gr

/*
 * Collects the calls passed to Java's observer and hands them over as JSON, emptying its list each
 * time.
 */
#include "support/JavaCallRecorder.h"

#include "engine/core/Json.h"
#include "engine/platform/Java.h"
#include "standins/JavaJson.h"

namespace gr {

JavaCallRecorder::JavaCallRecorder() {
    Java::Get().observer = [this](std::string_view method, std::span<const JavaValue> arguments) {
        // The name and arguments arrive as views that own nothing, so both are copied.
        calls_.emplace_back(method, std::vector(arguments.begin(), arguments.end()));
    };
}

JavaCallRecorder::~JavaCallRecorder() {
    // The engine may have ended first, and Java with it.
    if (Java::Exists()) Java::Get().observer = nullptr;
}

Json JavaCallRecorder::Take() {
    Json list = Json::array();
    for (const auto& [method, arguments] : std::exchange(calls_, {}))
        list.push_back({{"method", method}, {"args", JavaToJson(arguments)}});
    return list;
}

}  // namespace gr

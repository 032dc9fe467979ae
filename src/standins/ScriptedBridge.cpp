/*
 * Answers Java calls from a table keyed by method name alone, so neither the class nor the
 * arguments of a call change the answer.
 */
#include "standins/ScriptedBridge.h"

#include "engine/core/Json.h"
#include "standins/JavaJson.h"

namespace gr {

void ScriptedBridge::Answer(std::string method, const Json& value) {
    answers_[std::move(method)] = std::make_shared<const Json>(value);
}

JavaValue ScriptedBridge::Call(const JavaCall& call) {
    if (const auto answer = answers_.find(call.method); answer != answers_.end())
        return JavaFromJson(*answer->second, call.zero);
    return JavaFromJson(call.method.ends_with("RewardCD") ? Json(3600) : Json(), call.zero);
}

}  // namespace gr

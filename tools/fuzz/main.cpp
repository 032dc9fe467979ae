// What libFuzzer calls. The first argument names the target, as in "fuzz --sdk -max_total_time=60".

#include "fuzz/Targets.h"
#include "stress/Inputs.h"

namespace {
const gr::FuzzTarget* target = nullptr;
}

extern "C" {

size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t capacity);

int LLVMFuzzerInitialize(const int* argc, char*** argv) {
    const std::string_view option = *argc > 1 ? (*argv)[1] : "";
    if (option.starts_with("--")) target = gr::FindFuzzTarget(option.substr(2));
    if (target) return 0;
    fmt::print(stderr, "usage: fuzz --sdk|--tables|--save|--text [libFuzzer's options] [INPUT...]\n");
    std::exit(2);
}

int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    target->feed({reinterpret_cast<const char*>(data), size});
    return 0;
}

/// Changed bytes rarely leave JSON that gets past its parser, so most changes are made to its values.
size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t capacity, unsigned seed) {
    gr::RandomStream random(seed);
    std::string input(data, data + size);
    const bool startOver = size <= 1 || random.Unit() < 0.15f;
    if (startOver) input = target->example(random);

    gr::Json json = gr::Json::parse(input, nullptr, false);
    if (json.is_structured() && random.Unit() < 0.8f) {
        for (int changes = random.Range(1, 3 + static_cast<int>(input.size()) / 100); changes > 0; --changes)
            gr::Spoil(json, random);
        input = gr::DumpJson(json);
    } else if (!startOver) {
        return LLVMFuzzerMutate(data, size, capacity);
    }
    return input.copy(reinterpret_cast<char*>(data), capacity);
}
}

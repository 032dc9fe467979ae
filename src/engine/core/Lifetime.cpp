/*
 * Hands out slots in a shared generation table, reusing freed ones before it grows.
 */
#include "engine/core/Lifetime.h"

namespace gr {
namespace {

constinit std::vector<uint32_t> freeSlots;

}  // namespace

constinit std::vector<uint32_t> Lifetime::generations_;

Lifetime::Lifetime() {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<uint32_t>(generations_.size()));
        generations_.push_back(1);
    }
    watch_.slot_ = freeSlots.back();
    watch_.generation_ = generations_[watch_.slot_];
    freeSlots.pop_back();
}

Lifetime::~Lifetime() {
    // The generation moves on before the slot is freed, so old watches are dead when a new
    // Lifetime takes it.
    Renew();
    freeSlots.push_back(watch_.slot_);
}

void Lifetime::Renew() {
    if (++watch_.generation_ == 0) watch_.generation_ = 1;  // 0 is the generation of an empty Watch
    generations_[watch_.slot_] = watch_.generation_;
}

}  // namespace gr

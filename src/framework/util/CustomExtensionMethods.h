#pragma once

#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"

namespace gr::CustomExtensionMethods {

/// World position zero, local rotation zero, local scale one.
inline void ResetTransformation(SceneObject& trans) {
    trans.ResetLocalTransform();
    trans.SetPosition(Vec3(0));
}

template <class T>
T& GetOrAddComponent(const Component& child) {
    return child.object().GetOrAdd<T>();
}

template <class T>
void Swap(std::vector<T>& list, size_t indexA, size_t indexB) {
    std::swap(list[indexA], list[indexB]);
}

template <class T>
void Shuffle(std::vector<T>& list) {
    const int count = static_cast<int>(list.size());
    for (int i = 0; i < count - 1; ++i) Swap(list, i, Random::Rules().Range(i, count));
}

/// Null, with a log line, for an empty list.
template <class T>
const T* RandomItem(const std::vector<T>& list) {
    if (!list.empty()) return &list[Random::Rules().Range(0, static_cast<int>(list.size()))];
    Log::Error("Cannot select a random item from an empty list");
    return nullptr;
}

/// Consecutive pieces, each as long as `nextSize()` says but at least 1.
template <class T, class Size>
std::vector<std::vector<T>> DivideListBy(const std::vector<T>& list, Size nextSize) {
    std::vector<std::vector<T>> pieces;
    for (auto rest = list.begin(); rest != list.end(); rest += pieces.back().size())
        pieces.emplace_back(rest, rest + std::clamp<ptrdiff_t>(nextSize(), 1, list.end() - rest));
    return pieces;
}

template <class T>
std::vector<std::vector<T>> DivideList(const std::vector<T>& list, int subListSize) {
    return DivideListBy(list, [=] { return subListSize; });
}

/// Pieces of at least the first size and below the second (2 and 10 if either is 0). A short last piece joins the one
/// before it.
template <class T>
std::vector<std::vector<T>> DivideListRandomly(const std::vector<T>& list, int minSubListSize, int maxSubListSize) {
    constexpr size_t kLongestShortPiece = 7;
    const bool unset = minSubListSize == 0 || maxSubListSize == 0;
    const auto draw = [=] { return Random::Rules().Range(unset ? 2 : minSubListSize, unset ? 10 : maxSubListSize); };
    draw();  // not used, but it decides which pieces a seed gives
    auto pieces = DivideListBy(list, draw);
    if (pieces.size() >= 2 && pieces.back().size() <= kLongestShortPiece) {
        std::ranges::move(pieces.back(), std::back_inserter(pieces[pieces.size() - 2]));
        pieces.pop_back();
    }
    return pieces;
}

}  // namespace gr::CustomExtensionMethods

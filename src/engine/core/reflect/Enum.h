#pragma once

#include <array>
#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <optional>
#include <span>
#include <string_view>

// Declare an enum's names beside it with BOOST_DESCRIBE_ENUM, or both at once with BOOST_DEFINE_ENUM_CLASS.
namespace gr {

struct EnumEntry {
    std::string_view name;
    int value;
};

template <class E>
std::span<const EnumEntry> EnumEntries() {
    static constexpr auto entries = []<template <class...> class List, class... D>(List<D...>) {
        return std::array{EnumEntry{D::name, static_cast<int>(D::value)}...};
    }(boost::describe::describe_enumerators<E>());
    return entries;
}

/// Empty for a value that has no name.
template <class E>
std::string_view EnumName(E value) {
    for (const EnumEntry& entry : EnumEntries<E>())
        if (entry.value == static_cast<int>(value)) return entry.name;
    return {};
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
    for (const EnumEntry& entry : EnumEntries<E>())
        if (entry.name == name) return static_cast<E>(entry.value);
    return std::nullopt;
}

}  // namespace gr

#pragma once

#include <string_view>

/// The resource folders of ResourceManager's typed loaders.
namespace gr::GlobalConst {

inline constexpr std::string_view PATH_UI = "Prefab";
inline constexpr std::string_view PATH_IMAGE = "Image/";
inline constexpr std::string_view PATH_CONFIG = "Config/";
inline constexpr std::string_view PATH_EFFECT = "effect/";
inline constexpr std::string_view PATH_SOUND = "Sound/";

}  // namespace gr::GlobalConst

/// The source numbers by which the SDK knows the kinds of red packet.
namespace gr::Const::RedpacketConst {

inline constexpr int REWARD_ID_BALL = 1;
inline constexpr int REWARD_ID_LEVEL = 2;
inline constexpr int REWARD_ID_AIRDROP = 3;
inline constexpr int REWARD_ID_RANDOM = 4;
inline constexpr int REWARD_ID_FLOAT = 5;
inline constexpr int REWARD_ID_REDBALL = 6;
inline constexpr int REWARD_ID_CD = 7;
inline constexpr int REWARD_ID_LUCKY = 8;

}  // namespace gr::Const::RedpacketConst

#pragma once

#include "engine/core/reflect/Enum.h"

namespace gr {

/// The game's screens. The template of each is "Prefab/" followed by its name.
BOOST_DEFINE_ENUM_CLASS(PanelName, None, Tips, Alert, Loading, old, Login, SettingPanel, HomePanel, LogoLoadingPanel,
                        SkinPanel, ChildLock, LevelPanel, GDPRPanel, ChoosePanel, NewGamePanel, StorePanel,
                        GetMorePanel, DailyRewardPanel, AchievementPanel, OnlineAwardPanel, GetRewardPanel,
                        AchieveTipPanel, GoldFlyPanel, GameGoldPanel, NewSkinPanel, AboutUsPanel, CDKeyPanel,
                        RateTipPanel, GuidePanel)

/// The home screen's sub-views.
BOOST_DEFINE_ENUM_CLASS(PanelType, Home, GameModel, Level)

}  // namespace gr

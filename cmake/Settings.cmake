# Addresses and ids of the outside services, set with -D<name>=<value> and compiled in through
# catalogue/Settings.h. All are empty by default, and an empty one switches its feature off: without a
# gateway the game is simply offline.

function(zumbary_setting name description)
    set(ZUMBARY_${name} "" CACHE STRING "${description}")
endfunction()

zumbary_setting(GATEWAY_LIVE "Scheme and host of the game server, such as https://game.example.org")
zumbary_setting(GATEWAY_TEST "Scheme and host of the game server for builds without DEPLOY_VORN")
zumbary_setting(GAME_LINK "Address of the game's web page, attached to shared posts")
zumbary_setting(GAME_ICON "Address of the picture attached to shared posts")

zumbary_setting(FACEBOOK_APP_ID "The game's application id on the social network")
zumbary_setting(FACEBOOK_THUMB_ID "The social id whose picture stands for the game in the inbox")
zumbary_setting(PICTURE_HOST "Host of the social network's profile pictures")

zumbary_setting(APPLE_STORE_HOST "Host of the iOS store's review page")
zumbary_setting(APPLE_APP_ID "The game's id in the iOS store")
zumbary_setting(PLAY_APP_ID "The game's package name in the Android store")

zumbary_setting(LEADERBOARD_IOS "The total-score leaderboard's id in the iOS game service")
zumbary_setting(LEADERBOARD_ANDROID "The total-score leaderboard's id in the Android game service")
zumbary_setting(ACHIEVEMENT_IDS "List of the 24 achievements' ids in the game service, in table order")

zumbary_setting(FLURRY_KEY_IOS "Analytics key on iOS")
zumbary_setting(FLURRY_KEY_ANDROID "Analytics key on Android")
zumbary_setting(FLURRY_KEY_IOS_TEST "Analytics key on iOS for builds without DEPLOY_VORN")
zumbary_setting(FLURRY_KEY_ANDROID_TEST "Analytics key on Android for builds without DEPLOY_VORN")

list(JOIN ZUMBARY_ACHIEVEMENT_IDS "\", \"" achievement_ids)
set(ZUMBARY_GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)
configure_file(${PROJECT_SOURCE_DIR}/src/catalogue/Settings.h.in ${ZUMBARY_GENERATED_DIR}/catalogue/Settings.h @ONLY)

# Everything we build on. The Debian packages that supply it are in scripts/packages.txt.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(pugixml REQUIRED)
find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer)
pkg_check_modules(FreeType REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(Png REQUIRED IMPORTED_TARGET libpng)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(Rsvg REQUIRED IMPORTED_TARGET librsvg-2.0 cairo fontconfig libpng)
pkg_check_modules(Httplib REQUIRED IMPORTED_TARGET cpp-httplib)

# The two faces of all lettering, in the game's texts and in its pictures.
find_file(ZUMBARY_REGULAR_FONT Quicksand-Medium.ttf PATHS /usr/share/fonts/truetype/quicksand REQUIRED)
find_file(ZUMBARY_BOLD_FONT Quicksand-Bold.ttf PATHS /usr/share/fonts/truetype/quicksand REQUIRED)

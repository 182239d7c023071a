# The system libraries, all from packages.txt.

find_package(PkgConfig REQUIRED)

find_package(benchmark REQUIRED)
find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED CONFIG)
find_package(ICU REQUIRED COMPONENTS uc i18n)
find_package(nlohmann_json REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(spdlog REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(ZLIB REQUIRED)

pkg_check_modules(FluidSynth REQUIRED IMPORTED_TARGET fluidsynth)
pkg_check_modules(Fonts REQUIRED IMPORTED_TARGET freetype2 harfbuzz)
pkg_check_modules(Httplib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(Rsvg REQUIRED IMPORTED_TARGET librsvg-2.0)
pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf)

# These define macros on the command line that clash with the precompiled headers.
set_property(TARGET PkgConfig::Sdl PkgConfig::Fonts GTest::gtest GTest::gmock GTest::gmock_main
             PROPERTY INTERFACE_COMPILE_OPTIONS)

find_program(FLATC flatc REQUIRED)

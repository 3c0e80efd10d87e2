# Everything here comes from the Debian packages in packages.txt.
find_package(PkgConfig REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(PLATFORM_DEPS REQUIRED IMPORTED_TARGET sdl2 glesv2 freetype2 libcurl libcrypto zlib stb libpcre2-8 opus)
pkg_check_modules(GAME_DEPS REQUIRED IMPORTED_TARGET lua5.3-c++ liblzf)
pkg_check_modules(SANDBOX_DEPS REQUIRED IMPORTED_TARGET cpp-httplib librsvg-2.0 sqlite3)

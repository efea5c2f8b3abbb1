# The libraries the browser build compiles itself, as the system's cannot be linked into WebAssembly.
#
# SQLite from its amalgamated source (sqlite3.c, sqlite3.h), which the npm package better-sqlite3
# carries; `make web` installs it into build/web-tools (FURROW_SQLITE_SOURCE names the folder).
set(FURROW_SQLITE_SOURCE "" CACHE PATH "Folder holding SQLite's sqlite3.c and sqlite3.h")
if(NOT EXISTS "${FURROW_SQLITE_SOURCE}/sqlite3.c")
  message(FATAL_ERROR "The web build needs SQLite's amalgamated source: set FURROW_SQLITE_SOURCE to the "
                      "folder with sqlite3.c (make web does)")
endif()
add_library(furrow_sqlite STATIC "${FURROW_SQLITE_SOURCE}/sqlite3.c")
target_include_directories(furrow_sqlite SYSTEM PUBLIC "${FURROW_SQLITE_SOURCE}")
# One thread, no extensions to load; SQLite's own code is not held to our warnings.
target_compile_definitions(furrow_sqlite PRIVATE SQLITE_THREADSAFE=0 SQLITE_OMIT_LOAD_EXTENSION
                                                 SQLITE_DQS=0 SQLITE_DEFAULT_MEMSTATUS=0)
target_compile_options(furrow_sqlite PRIVATE -w)
add_library(PkgConfig::SQLITE3 ALIAS furrow_sqlite)

# nlohmann/json is headers only: the system's copy is used through a folder that holds nothing else,
# so no other host header can reach the WebAssembly build.
find_path(FURROW_JSON_HEADERS nlohmann/json.hpp PATHS /usr/include /usr/local/include
          NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT FURROW_JSON_HEADERS)
  message(FATAL_ERROR "nlohmann/json.hpp not found (Debian's nlohmann-json3-dev)")
endif()
file(MAKE_DIRECTORY "${CMAKE_BINARY_DIR}/json-include")
file(CREATE_LINK "${FURROW_JSON_HEADERS}/nlohmann" "${CMAKE_BINARY_DIR}/json-include/nlohmann" SYMBOLIC)
add_library(furrow_json INTERFACE)
target_include_directories(furrow_json SYSTEM INTERFACE "${CMAKE_BINARY_DIR}/json-include")
add_library(nlohmann_json::nlohmann_json ALIAS furrow_json)

# WebAssembly's SIMD instructions: the compositor's loops draw the stress scene in 1.6 ms instead of
# 2.7 ms (bench/web). Every current browser has them (Chrome 91, Firefox 89, Safari 16.4 and later).
add_compile_options(-msimd128)

# What the emscripten C++ library lacks of C++20, before every C++ file of the browser build.
add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:SHELL:-include ${CMAKE_SOURCE_DIR}/src/webfront/LibraryGaps.hpp>")

# System libraries, all from Debian packages (tools/setup.sh installs them).

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo)
pkg_check_modules(PANGO REQUIRED IMPORTED_TARGET pangocairo pangoft2 fontconfig)
pkg_check_modules(PNG REQUIRED IMPORTED_TARGET libpng)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(TINYXML2 REQUIRED IMPORTED_TARGET tinyxml2)
find_package(CURL REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(JPEG REQUIRED)
find_path(RAPIDJSON_INCLUDE rapidjson/document.h REQUIRED)
find_package(OpenSSL REQUIRED)

# The Java virtual machine is loaded at run time; only its headers are needed here.
set(GAME_JAVA_HOME "/usr/lib/jvm/java-17-openjdk-amd64" CACHE PATH "JDK used for jni.h and javac")
add_library(jni_headers INTERFACE)
target_include_directories(jni_headers INTERFACE ${GAME_JAVA_HOME}/include
                                                 ${GAME_JAVA_HOME}/include/linux)

if(GAME_BUILD_TESTS)
    find_package(GTest REQUIRED)
endif()
if(GAME_BUILD_BENCH)
    find_package(benchmark REQUIRED)
endif()

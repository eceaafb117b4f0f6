# Warnings, sanitizers and the helpers that turn a folder into a library.

add_library(project_options INTERFACE)
target_compile_options(project_options INTERFACE -Wall -Wextra -Wpedantic)
if(GAME_WERROR)
    target_compile_options(project_options INTERFACE -Werror)
endif()
target_include_directories(project_options INTERFACE ${PROJECT_SOURCE_DIR})
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # RapidJSON's member iterators predate C++20's reversed comparison operators.
    target_compile_options(project_options INTERFACE -Wno-ambiguous-reversed-operator)
endif()

if(GAME_SANITIZE)
    set(SANITIZE_FLAGS -fsanitize=address,undefined -fno-omit-frame-pointer
                       -fno-sanitize-recover=undefined)
    add_compile_options(${SANITIZE_FLAGS})
    add_link_options(${SANITIZE_FLAGS})
endif()

# game_folder_library(NAME [DEPS ...]): one static library from every .cpp under
# the folder of the calling CMakeLists.txt, tests and host programs excluded.
function(game_folder_library name)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/(tests|testing|host)/")
    if(NOT sources)
        # A folder whose classes are still to come: an empty library keeps the
        # dependency graph whole.
        set(sources ${PROJECT_BINARY_DIR}/empty_${name}.cpp)
        file(WRITE ${sources} "")
    endif()
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC project_options ${ARG_DEPS})
endfunction()

# game_add_tests(FOLDER LIBS...): one GoogleTest executable per *Test.cpp under
# tests/FOLDER, linked with the given libraries and the shared test helpers.
function(game_add_tests folder)
    file(GLOB_RECURSE tests CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${folder}/*Test.cpp)
    foreach(test_source ${tests})
        get_filename_component(test_name ${test_source} NAME_WE)
        set(target ${folder}_${test_name})
        add_executable(${target} ${test_source})
        target_link_libraries(${target} PRIVATE ${ARGN} test_support GTest::gtest GTest::gmock
                                                GTest::gtest_main)
        set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY
                                                   ${PROJECT_BINARY_DIR}/tests)
        gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST
                             WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                             PROPERTIES ENVIRONMENT "GAME_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
    endforeach()
endfunction()

if(GAME_BUILD_FUZZ)
    # Coverage instrumentation for the libraries the fuzz targets link.
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# game_no_exceptions_check(LIB): compiles LIB's sources once more with
# -fno-exceptions, so game code cannot come to depend on throwing.
function(game_no_exceptions_check lib)
    get_target_property(sources ${lib} SOURCES)
    add_library(${lib}_no_exceptions OBJECT ${sources})
    target_link_libraries(${lib}_no_exceptions PRIVATE ${lib})
    target_compile_options(${lib}_no_exceptions PRIVATE -fno-exceptions)
endfunction()

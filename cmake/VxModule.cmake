# vx_add_module(<target> LABEL <label> [DEPENDS <libs...>] [TEST_DEPENDS <libs...>]
#               [SOURCES <extra sources...>] [GERMAN_LOCALE_TESTS <gtest filter>])
#
# One folder is one static library made of the .cpp/.h files directly in it (plus SOURCES),
# and its tests/ folder one GoogleTest executable registered with CTest under LABEL
# (see vx_add_test_executable).
function(vx_add_module target)
    cmake_parse_arguments(ARG "" "LABEL;GERMAN_LOCALE_TESTS" "DEPENDS;TEST_DEPENDS;SOURCES"
                          ${ARGN})
    file(GLOB module_sources CONFIGURE_DEPENDS
         ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
         ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
    add_library(${target} STATIC ${module_sources} ${ARG_SOURCES})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${ARG_DEPENDS})
    if(VX_BUILD_TESTS)
        file(GLOB test_sources CONFIGURE_DEPENDS
             ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.h
             ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.qrc)
        vx_add_test_executable(${target}_tests LABEL ${ARG_LABEL} SOURCES ${test_sources}
            LIBRARIES ${target} ${ARG_TEST_DEPENDS}
            GERMAN_LOCALE_TESTS "${ARG_GERMAN_LOCALE_TESTS}")
    endif()
endfunction()

# Seconds before CTest stops a test run that hangs: several times the longest run under the
# sanitizers on a loaded machine, so only a hang reaches it.
set(VX_TEST_TIMEOUT 600)

# vx_add_test_executable(<target> LABEL <label> SOURCES <sources...> [LIBRARIES <libs...>]
#                        [GERMAN_LOCALE_TESTS <gtest filter>])
#
# A GoogleTest executable on the shared test main, registered with CTest as one entry under
# LABEL: one process runs all its tests, as starting a process per test costs more than most
# tests take. With --output-on-failure the log shows every test's name, the failed ones with
# their messages, and after a crash or a timeout the test that was running.
# GERMAN_LOCALE_TESTS run once more as an entry of their own under de_DE.UTF-8, whose decimal
# separator is a comma: text that holds numbers must read the same there.
function(vx_add_test_executable target)
    cmake_parse_arguments(ARG "" "LABEL;GERMAN_LOCALE_TESTS" "SOURCES;LIBRARIES" ${ARGN})
    add_executable(${target} ${ARG_SOURCES})
    target_link_libraries(${target} PRIVATE ${ARG_LIBRARIES} vx_test_main)

    add_test(NAME ${target} COMMAND ${target} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    set_tests_properties(${target} PROPERTIES LABELS ${ARG_LABEL} TIMEOUT ${VX_TEST_TIMEOUT}
                         ENVIRONMENT QT_QPA_PLATFORM=offscreen)
    if(ARG_GERMAN_LOCALE_TESTS)
        # The test main refuses to run when the locale is missing (scripts/deps generates it),
        # so these tests cannot pass unnoticed in the C locale.
        add_test(NAME ${target}.de_DE
                 COMMAND ${target} --gtest_filter=${ARG_GERMAN_LOCALE_TESTS}
                 WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
        set_tests_properties(${target}.de_DE PROPERTIES LABELS ${ARG_LABEL}
                             TIMEOUT ${VX_TEST_TIMEOUT}
                             ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=de_DE.UTF-8")
    endif()
endfunction()

# vx_add_module(<target> LABEL <label> [DEPENDS <libs...>] [TEST_DEPENDS <libs...>]
#               [SOURCES <extra sources...>])
#
# One folder is one static library made of the .cpp/.h files directly in it (plus SOURCES),
# and, when tests/ holds sources, one GoogleTest executable registered with CTest under LABEL.
function(vx_add_module target)
    cmake_parse_arguments(ARG "" "LABEL" "DEPENDS;TEST_DEPENDS;SOURCES" ${ARGN})
    file(GLOB module_sources CONFIGURE_DEPENDS
         ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
         ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
    # A module that has no sources yet still has to be a linkable library.
    set(anchor ${CMAKE_CURRENT_BINARY_DIR}/${target}_anchor.cpp)
    if(NOT EXISTS ${anchor})
        file(WRITE ${anchor} "// Keeps an empty module linkable.\n")
    endif()
    add_library(${target} STATIC ${module_sources} ${ARG_SOURCES} ${anchor})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${ARG_DEPENDS})

    if(NOT VX_BUILD_TESTS)
        return()
    endif()
    file(GLOB test_sources CONFIGURE_DEPENDS
         ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.h
         ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.qrc)
    if(NOT test_sources)
        return()
    endif()
    add_executable(${target}_tests ${test_sources})
    target_link_libraries(${target}_tests PRIVATE ${target} vx_test_main ${ARG_TEST_DEPENDS})
    gtest_discover_tests(${target}_tests
        DISCOVERY_MODE PRE_TEST
        WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
        PROPERTIES LABELS ${ARG_LABEL} ENVIRONMENT QT_QPA_PLATFORM=offscreen)
endfunction()

# The desktop program, its HTTP twin, their tests and benchmarks.
harthwick_add_bundle(site ${PROJECT_SOURCE_DIR}/out)

add_executable(harthwick-serve serve/serve_main.cpp)
target_link_libraries(harthwick-serve PRIVATE harthwick_bundle_site)
set_target_properties(harthwick-serve PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
target_link_libraries(harthwick-serve PRIVATE PkgConfig::HTTPLIB)


# Bridge, permissions, context and the host commands: plain C++, unit-tested without a display.
add_library(harthwick_host_core STATIC
  bridge/bridge.cpp bridge/permissions.cpp
  lib/app_description.cpp lib/context.cpp lib/extensions.cpp lib/settings_file_extension.cpp)
target_link_libraries(harthwick_host_core PUBLIC harthwick_bundle_site harthwick_version harthwick_program_file
                                                 nlohmann_json::nlohmann_json)

# Start-up, in two kinds: a program links harthwick_startup (it updates itself) or
# harthwick_startup_packaged (its update commands refuse at once, and neither the update
# library nor libcurl, libzip or libsodium is linked in). Both define lib::updaterExtensions,
# so a program links exactly one.
add_library(harthwick_startup_objects OBJECT lib/startup.cpp)
target_link_libraries(harthwick_startup_objects PUBLIC harthwick_host_core)
add_library(harthwick_startup STATIC lib/updater_extension.cpp $<TARGET_OBJECTS:harthwick_startup_objects>)
target_link_libraries(harthwick_startup PUBLIC harthwick_host_core harthwick_update)
add_library(harthwick_startup_packaged STATIC lib/packaged_updater_extension.cpp
                                              $<TARGET_OBJECTS:harthwick_startup_objects>)
target_link_libraries(harthwick_startup_packaged PUBLIC harthwick_host_core)
if(HARTHWICK_INSTALL_KIND STREQUAL "package")
  set(HARTHWICK_STARTUP harthwick_startup_packaged)
else()
  set(HARTHWICK_STARTUP harthwick_startup)
  # Where releases are announced and the key that signs them (Base64 of the minisign
  # public-key file). Without a key the program never checks for updates.
  set(HARTHWICK_UPDATE_ENDPOINT "https://harthwick.app/downloads/latest.json" CACHE STRING "Update manifest address")
  set(HARTHWICK_UPDATE_PUBLIC_KEY "" CACHE STRING "Release signing public key (Base64 of the minisign .pub file)")
endif()

# The window system: GTK 4 and WebKitGTK 6, only in platform/gtk/.
pkg_check_modules(WEBKIT REQUIRED IMPORTED_TARGET webkitgtk-6.0 gtk4 gtk4-x11 x11)
set(ICON_RESOURCES ${CMAKE_CURRENT_BINARY_DIR}/generated/icon_resources.c)
add_custom_command(
  OUTPUT ${ICON_RESOURCES}
  COMMAND glib-compile-resources --generate-source --manual-register --c-name=harthwick_icons --target=${ICON_RESOURCES}
          --sourcedir=${PROJECT_SOURCE_DIR}/icons ${CMAKE_CURRENT_SOURCE_DIR}/platform/gtk/data/icons.gresource.xml
  DEPENDS platform/gtk/data/icons.gresource.xml ${PROJECT_SOURCE_DIR}/icons/32x32.png ${PROJECT_SOURCE_DIR}/icons/256x256.png
  VERBATIM)
enable_language(C)
set_source_files_properties(${ICON_RESOURCES} PROPERTIES COMPILE_OPTIONS "-Wno-overlength-strings")
# The renderer choice reads only the environment and /dev: tested without a display.
add_library(harthwick_renderer_choice STATIC platform/gtk/renderer_choice.cpp)
target_include_directories(harthwick_renderer_choice PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
add_library(harthwick_platform_gtk STATIC platform/gtk/gtk_window_host.cpp ${ICON_RESOURCES})
target_link_libraries(harthwick_platform_gtk PUBLIC harthwick_host_core harthwick_renderer_choice PkgConfig::WEBKIT)
add_executable(harthwick main.cpp)
target_link_libraries(harthwick PRIVATE harthwick_platform_gtk ${HARTHWICK_STARTUP})
if(HARTHWICK_INSTALL_KIND STREQUAL "package")
  target_compile_definitions(harthwick PRIVATE HARTHWICK_PACKAGED=1)
else()
  target_compile_definitions(harthwick PRIVATE HARTHWICK_PACKAGED=0 HARTHWICK_UPDATE_ENDPOINT="${HARTHWICK_UPDATE_ENDPOINT}"
                                               HARTHWICK_UPDATE_PUBLIC_KEY="${HARTHWICK_UPDATE_PUBLIC_KEY}")
endif()
set_target_properties(harthwick PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

if(HARTHWICK_TESTS)
  file(GLOB HOST_TESTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/test/*_test.cpp)
  add_executable(harthwick_host_tests ${HOST_TESTS})
  target_compile_definitions(harthwick_host_tests PRIVATE HARTHWICK_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    HARTHWICK_PROGRAM="$<TARGET_FILE:harthwick>" HARTHWICK_SERVE_PROGRAM="$<TARGET_FILE:harthwick-serve>")
  target_link_libraries(harthwick_host_tests PRIVATE harthwick_startup harthwick_renderer_choice harthwick_bundle_fixture PkgConfig::HTTPLIB
                        GTest::gtest_main GTest::gmock)
  target_precompile_headers(harthwick_host_tests PRIVATE <gtest/gtest.h> <nlohmann/json.hpp> <filesystem> <string>
                            <vector>)
  add_dependencies(harthwick_host_tests harthwick harthwick-serve)
  harthwick_test_program(harthwick_host_tests)
  gtest_discover_tests(harthwick_host_tests DISCOVERY_TIMEOUT 60)
endif()

# Window tests: the real program under Xvfb, driven by WebKitWebDriver (make test-host).
if(HARTHWICK_TESTS)
  add_executable(harthwick_window_e2e e2e/window_e2e_test.cpp e2e/close_window.cpp e2e/desktop.cpp)
  target_compile_definitions(harthwick_window_e2e PRIVATE
    HARTHWICK_SOURCE_DIR="${PROJECT_SOURCE_DIR}" HARTHWICK_BINARY_DIR="${PROJECT_BINARY_DIR}"
    HARTHWICK_PROGRAM="$<TARGET_FILE:harthwick>")
  target_include_directories(harthwick_window_e2e PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(harthwick_window_e2e PRIVATE PkgConfig::HTTPLIB nlohmann_json::nlohmann_json harthwick_version GTest::gtest_main)
  harthwick_test_program(harthwick_window_e2e)
  add_dependencies(harthwick_window_e2e harthwick)
endif()

# The install-kind window test: the program built as a user install and as a packaged one,
# each asking a loopback update server named at run time.
if(HARTHWICK_TESTS)
  target_sources(harthwick_window_e2e PRIVATE e2e/install_kind_e2e_test.cpp)
  # Each linked as `make package` or the user build links the real program.
  foreach(kind user package)
    add_executable(harthwick_install_kind_${kind} e2e/install_kind_program.cpp)
    target_link_libraries(harthwick_install_kind_${kind} PRIVATE harthwick_platform_gtk
                          $<IF:$<STREQUAL:${kind},package>,harthwick_startup_packaged,harthwick_startup>)
    target_compile_definitions(harthwick_install_kind_${kind} PRIVATE HARTHWICK_PACKAGED=$<STREQUAL:${kind},package>)
    add_dependencies(harthwick_window_e2e harthwick_install_kind_${kind})
  endforeach()
  target_compile_definitions(harthwick_window_e2e PRIVATE
    HARTHWICK_USER_INSTALL_PROGRAM="$<TARGET_FILE:harthwick_install_kind_user>"
    HARTHWICK_PACKAGED_PROGRAM="$<TARGET_FILE:harthwick_install_kind_package>")
endif()

# The packaged kind's own unit tests: its update commands (it cannot share a test program
# with the self-updating ones) and what its program links.
if(HARTHWICK_TESTS)
  add_executable(harthwick_packaged_host_tests test/packaged/packaged_program_test.cpp)
  target_link_libraries(harthwick_packaged_host_tests PRIVATE harthwick_startup_packaged GTest::gtest_main)
  target_compile_definitions(harthwick_packaged_host_tests PRIVATE
    HARTHWICK_USER_INSTALL_PROGRAM="$<TARGET_FILE:harthwick_install_kind_user>"
    HARTHWICK_PACKAGED_PROGRAM="$<TARGET_FILE:harthwick_install_kind_package>")
  add_dependencies(harthwick_packaged_host_tests harthwick_install_kind_user harthwick_install_kind_package)
  harthwick_test_program(harthwick_packaged_host_tests)
  gtest_discover_tests(harthwick_packaged_host_tests DISCOVERY_TIMEOUT 60)
endif()

# The self-update window test: the program built twice with a loopback update server,
# a lower and a higher version (cmake/update_test_program.cmake).
if(HARTHWICK_TESTS)
  include(${PROJECT_SOURCE_DIR}/cmake/update_test_program.cmake)
  harthwick_add_update_test_program(harthwick_update_test_program VERSION ${PROJECT_VERSION})
  harthwick_add_update_test_program(harthwick_update_test_program_next VERSION 0.2.0)
  target_sources(harthwick_window_e2e PRIVATE e2e/update_e2e_test.cpp e2e/update_server.cpp)
  add_dependencies(harthwick_window_e2e harthwick_update_test_program harthwick_update_test_program_next)
  target_compile_definitions(harthwick_window_e2e PRIVATE
    HARTHWICK_UPDATE_TEST_DIR="${HARTHWICK_UPDATE_TEST_DIR}"
    HARTHWICK_TEST_UPDATE_PORT=${HARTHWICK_TEST_UPDATE_PORT}
    HARTHWICK_UPDATE_TEST_PROGRAM="$<TARGET_FILE:harthwick_update_test_program>"
    HARTHWICK_UPDATE_TEST_PROGRAM_NEXT="$<TARGET_FILE:harthwick_update_test_program_next>")
endif()

# The settings backup window test: a test build whose file commands use the file an
# environment variable names (the released program has no such variable and always asks).
if(HARTHWICK_TESTS)
  add_executable(harthwick_settings_file_program e2e/settings_file_program.cpp)
  target_link_libraries(harthwick_settings_file_program PRIVATE harthwick_platform_gtk harthwick_startup)
  target_compile_definitions(harthwick_settings_file_program PRIVATE
    HARTHWICK_TEST_SETTINGS_FILE_VARIABLE="HARTHWICK_TEST_SETTINGS_FILE")
  target_sources(harthwick_window_e2e PRIVATE e2e/settings_file_e2e_test.cpp)
  add_dependencies(harthwick_window_e2e harthwick_settings_file_program)
  target_compile_definitions(harthwick_window_e2e PRIVATE
    HARTHWICK_SETTINGS_FILE_PROGRAM="$<TARGET_FILE:harthwick_settings_file_program>")
endif()

if(HARTHWICK_TESTS)
  add_executable(harthwick_fixture_program e2e/fixture_program.cpp)
  target_link_libraries(harthwick_fixture_program PRIVATE harthwick_platform_gtk harthwick_startup harthwick_bundle_fixture)
  add_dependencies(harthwick_window_e2e harthwick_fixture_program)
  target_compile_definitions(harthwick_window_e2e PRIVATE HARTHWICK_FIXTURE_PROGRAM="$<TARGET_FILE:harthwick_fixture_program>")
  target_link_libraries(harthwick_window_e2e PRIVATE PkgConfig::WEBKIT)
endif()

# Installation: the program, its desktop entry and its icons.
install(TARGETS harthwick harthwick-serve RUNTIME DESTINATION bin)
install(FILES platform/gtk/data/com.harthwick.app.desktop DESTINATION share/applications)
foreach(size 32 128 256)
  install(FILES ${PROJECT_SOURCE_DIR}/icons/${size}x${size}.png
          DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME com.harthwick.app.png)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/icons/crest.svg DESTINATION share/icons/hicolor/scalable/apps RENAME com.harthwick.app.svg)

# Benchmarks (make bench): serving from the bundle, and start-up against a window showing the same home page.
if(HARTHWICK_BENCH)
  add_executable(harthwick_host_bench EXCLUDE_FROM_ALL bench/serve_bench.cpp)
  target_link_libraries(harthwick_host_bench PRIVATE harthwick_bundle_site benchmark::benchmark_main)
  add_executable(harthwick_floor_window EXCLUDE_FROM_ALL bench/floor_window.cpp)
  target_link_libraries(harthwick_floor_window PRIVATE harthwick_bundle_site PkgConfig::WEBKIT)
  target_include_directories(harthwick_floor_window PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  add_executable(harthwick_startup_bench EXCLUDE_FROM_ALL bench/startup_bench.cpp)
endif()

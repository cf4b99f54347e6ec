# The Debian package: manual pages, AppStream metadata, copyright and changelog
# beside the programs, desktop entry and icons, and (in a package build) CPack's
# DEB generator for `make package`.

# The contact e-mail and the site address are the pages' build settings
# (VITE_CONTACT_EMAIL, VITE_SITE_URL); their defaults are read from the pages' sources.
function(harthwick_site_setting out env source pattern)
  set(value "$ENV{${env}}")
  string(STRIP "${value}" value)
  if(value STREQUAL "")
    file(STRINGS ${PROJECT_SOURCE_DIR}/${source} lines REGEX "${pattern}")
    if(NOT lines MATCHES "${pattern}")
      message(FATAL_ERROR "cannot find the default of ${env} in ${source}")
    endif()
    set(value "${CMAKE_MATCH_1}")
  endif()
  set(${out} "${value}" PARENT_SCOPE)
endfunction()
harthwick_site_setting(HARTHWICK_CONTACT_EMAIL VITE_CONTACT_EMAIL ui/shell/site.ts
                       "contactEmail: setting\\(import\\.meta\\.env\\.VITE_CONTACT_EMAIL, \"([^\"]+)\"\\)")
harthwick_site_setting(HARTHWICK_SITE_URL VITE_SITE_URL ui/shell/site-address.ts
                       "DEFAULT_SITE_URL = \"([^\"]+)\"")
string(REGEX REPLACE "/+$" "" HARTHWICK_SITE_URL "${HARTHWICK_SITE_URL}")
set(HARTHWICK_MAINTAINER "the Harthwick developers <${HARTHWICK_CONTACT_EMAIL}>")

if(HARTHWICK_INSTALL_KIND STREQUAL "package")
  set(HARTHWICK_MAN_UPDATES "Updates come from the package manager; the program never checks for them itself.")
else()
  set(HARTHWICK_MAN_UPDATES
      "Once per launch it asks the update server for a newer release and offers to restart into it.")
endif()

set(staging ${PROJECT_BINARY_DIR}/packaging)
set(HARTHWICK_MAN_PAGES)
foreach(program harthwick harthwick-serve harthwick-calc)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/man/${program}.1.in ${staging}/man/${program}.1 @ONLY)
  list(APPEND HARTHWICK_MAN_PAGES ${staging}/man/${program}.1.gz)
endforeach()

# The changelog's newest entry names the release: its version must be the project's,
# and its date is the release date in the AppStream metadata.
configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog.in ${staging}/changelog @ONLY)
file(STRINGS ${staging}/changelog changelog_lines)
list(GET changelog_lines 0 newest)
if(NOT newest MATCHES "^harthwick \\(([^)]+)\\)")
  message(FATAL_ERROR "packaging/changelog.in must start with an entry \"harthwick (VERSION) ...\"")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION AND HARTHWICK_INSTALL_KIND STREQUAL "package")
  message(FATAL_ERROR "packaging/changelog.in's newest entry is ${CMAKE_MATCH_1}; add one for ${PROJECT_VERSION}")
endif()
foreach(line IN LISTS changelog_lines)
  if(line MATCHES "^ -- .*  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    list(FIND months "${CMAKE_MATCH_2}" month)
    math(EXPR month "${month} + 1" OUTPUT_FORMAT DECIMAL)
    string(LENGTH "${CMAKE_MATCH_1}" day_digits)
    set(day "${CMAKE_MATCH_1}")
    if(day_digits EQUAL 1)
      set(day "0${day}")
    endif()
    if(month LESS 10)
      set(month "0${month}")
    endif()
    set(HARTHWICK_RELEASE_DATE "${CMAKE_MATCH_3}-${month}-${day}")
    break()
  endif()
endforeach()
if(NOT HARTHWICK_RELEASE_DATE)
  message(FATAL_ERROR "packaging/changelog.in's newest entry has no \" -- NAME <E-MAIL>  DATE\" line")
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/com.harthwick.app.metainfo.xml.in
               ${staging}/com.harthwick.app.metainfo.xml @ONLY)

# Manual pages and the changelog are installed compressed, without a time stamp inside.
execute_process(COMMAND gzip -9nkf ${staging}/changelog ${staging}/man/harthwick.1 ${staging}/man/harthwick-serve.1
                        ${staging}/man/harthwick-calc.1 COMMAND_ERROR_IS_FATAL ANY)

install(FILES ${HARTHWICK_MAN_PAGES} DESTINATION share/man/man1)
install(FILES ${staging}/com.harthwick.app.metainfo.xml DESTINATION share/metainfo)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright ${staging}/changelog.gz DESTINATION share/doc/harthwick)

if(NOT HARTHWICK_INSTALL_KIND STREQUAL "package")
  return()
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME harthwick)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "the Harthwick developers")
set(CPACK_PACKAGE_CONTACT "${HARTHWICK_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "offline calculators for Old School RuneScape ironman accounts")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                                WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${HARTHWICK_MAINTAINER}")
# Not "games": that section is for packages with games in /usr/games.
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${HARTHWICK_SITE_URL}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# CPack puts the summary above this as the synopsis line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Harthwick answers planning questions for Old School RuneScape ironman
accounts from game data built into the program: banked Herblore XP and
monster herb farming, Blast Furnace and Giants' Foundry planning, and
Woodcutting and Vale Totems rates. Every figure is computed locally.
.
The package holds the window program (harthwick), the same pages served to
a browser on this computer (harthwick-serve) and every calculator operation
from a terminal (harthwick-calc). Updates come from the package manager.")
include(CPack)

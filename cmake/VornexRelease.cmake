# The newest entry of CHANGELOG.md: its version must be the project's, its
# date and items feed the AppStream release notes and the Debian changelog.
#   VORNEX_RELEASE_DATE        2026-12-17
#   VORNEX_RELEASE_NOTES_XML   <li> lines for the metainfo's release
#   VORNEX_DEBIAN_CHANGELOG    the package's changelog, written to the build
set(VORNEX_CHANGELOG ${PROJECT_SOURCE_DIR}/CHANGELOG.md)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${VORNEX_CHANGELOG})
# Read whole and split by hand: a ';' in the text would split a CMake list,
# so it travels as a placeholder until the files are written.
file(READ ${VORNEX_CHANGELOG} vornex_changelog_text)
string(REPLACE ";" "@VORNEX_SEMICOLON@" vornex_changelog_text "${vornex_changelog_text}")
string(REPLACE "\n" ";" vornex_changelog_lines "${vornex_changelog_text}")

set(vornex_in_entry OFF)
set(vornex_items "")
foreach(line IN LISTS vornex_changelog_lines)
    if(line MATCHES "^## ([0-9][0-9.]*) - ([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9])$")
        if(vornex_in_entry)
            break()
        endif()
        set(vornex_in_entry ON)
        set(VORNEX_RELEASE_VERSION ${CMAKE_MATCH_1})
        set(VORNEX_RELEASE_DATE ${CMAKE_MATCH_2})
    elseif(vornex_in_entry AND line MATCHES "^- (.*)$")
        list(APPEND vornex_items "${CMAKE_MATCH_1}")
    elseif(vornex_in_entry AND line MATCHES "^  (.*)$" AND vornex_items)
        # A continued item: the last list element grows by a line.
        list(POP_BACK vornex_items last)
        list(APPEND vornex_items "${last}\n${CMAKE_MATCH_1}")
    endif()
endforeach()
if(NOT VORNEX_RELEASE_VERSION STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "CHANGELOG.md's newest entry is '${VORNEX_RELEASE_VERSION}', "
        "the project's version ${PROJECT_VERSION}: add an entry '## ${PROJECT_VERSION} - DATE'")
endif()
if(NOT vornex_items)
    message(FATAL_ERROR "CHANGELOG.md's entry ${PROJECT_VERSION} lists no items ('- ...')")
endif()

set(VORNEX_RELEASE_NOTES_XML "")
set(vornex_debian_items "")
foreach(item IN LISTS vornex_items)
    string(REPLACE "`" "" item "${item}")
    string(REPLACE "\n" "\n    " debian_item "${item}")
    string(APPEND vornex_debian_items "  * ${debian_item}\n")
    string(REPLACE "&" "&amp;" xml "${item}")
    string(REPLACE "<" "&lt;" xml "${xml}")
    string(REPLACE ">" "&gt;" xml "${xml}")
    string(REPLACE "\n" " " xml "${xml}")
    string(APPEND VORNEX_RELEASE_NOTES_XML "          <li>${xml}</li>\n")
endforeach()
string(STRIP "${VORNEX_RELEASE_NOTES_XML}" VORNEX_RELEASE_NOTES_XML)
string(REPLACE "@VORNEX_SEMICOLON@" ";" VORNEX_RELEASE_NOTES_XML "${VORNEX_RELEASE_NOTES_XML}")
string(REPLACE "@VORNEX_SEMICOLON@" ";" vornex_debian_items "${vornex_debian_items}")

# Debian wants the date as RFC 2822, at noon UTC of the release day.
execute_process(COMMAND date -u -R -d "${VORNEX_RELEASE_DATE} 12:00 UTC"
    OUTPUT_VARIABLE vornex_release_rfc2822 OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE vornex_date_failed)
if(vornex_date_failed)
    message(FATAL_ERROR "CHANGELOG.md's date '${VORNEX_RELEASE_DATE}' is not a date")
endif()
set(VORNEX_DEBIAN_CHANGELOG ${CMAKE_BINARY_DIR}/packaging/changelog.Debian)
# Rewritten only when it changes, so the compressed copy is not remade each configure.
file(WRITE ${VORNEX_DEBIAN_CHANGELOG}.new
    "vornex (${PROJECT_VERSION}-1) unstable; urgency=medium\n\n"
    "${vornex_debian_items}\n"
    " -- ${VORNEX_MAINTAINER}  ${vornex_release_rfc2822}\n")
file(COPY_FILE ${VORNEX_DEBIAN_CHANGELOG}.new ${VORNEX_DEBIAN_CHANGELOG} ONLY_IF_DIFFERENT)

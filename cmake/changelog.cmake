# CHANGELOG.md, the one list of what each version changed: its newest entry must be this version.
# otacky_changelog(FORMAT VARIABLE [awk options]) gives it in a form the packages carry (see
# packaging/changelog.awk). OTACKY_MAINTAINER signs the packages' changelogs.
set(OTACKY_MAINTAINER "The otacky developers <otacky@users.noreply.github.com>")
set(OTACKY_CHANGELOG ${PROJECT_SOURCE_DIR}/CHANGELOG.md)
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${OTACKY_CHANGELOG} ${PROJECT_SOURCE_DIR}/packaging/changelog.awk)

function(otacky_changelog format variable)
    execute_process(
        COMMAND awk -v format=${format} ${ARGN} -f ${PROJECT_SOURCE_DIR}/packaging/changelog.awk
                ${OTACKY_CHANGELOG}
        OUTPUT_VARIABLE text ERROR_VARIABLE error RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "${error}")
    endif()
    set(${variable} "${text}" PARENT_SCOPE)
endfunction()

otacky_changelog(newest newest)
string(REGEX MATCH "^[^ ]+" newest_version "${newest}")
if(NOT newest_version STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "CHANGELOG.md's newest entry is ${newest_version}, the project is "
                        "${PROJECT_VERSION}: say there what this version changes.")
endif()

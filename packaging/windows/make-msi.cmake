# Makes the installer, the same bytes from the same program, icon and version:
#   cmake -DWIXL=wixl -DMSIBUILD=msibuild -DFAKETIME=faketime -DSTAGE=DIR -DVERSION=1.0.0
#         -DEPOCH=SECONDS -DOUTPUT=otacky-1.0.0-x64.msi -P packaging/windows/make-msi.cmake
# STAGE holds otacky.exe (stripped), otacky.ico and otacky.wxs. EPOCH, the last commit's time
# (SOURCE_DATE_EPOCH), is every time the installer carries; empty, they are the time of the build.
#
# wixl would otherwise make an installer of its own each time: a random product and package code,
# the clock's time in the summary information and the files' times (in local time) in the
# cabinet. The product code follows the version alone, so that a newer version is a new product
# that replaces the older one; the package code follows the installer's content. wixl and msibuild
# take the clock's time at no option: they run under faketime at EPOCH.
foreach(variable WIXL MSIBUILD FAKETIME STAGE VERSION OUTPUT)
    if(NOT DEFINED ${variable} OR "${${variable}}" STREQUAL "")
        message(FATAL_ERROR "make-msi.cmake needs -D${variable}=…")
    endif()
endforeach()

set(ENV{TZ} UTC)
set(at_epoch)
if(NOT "${EPOCH}" STREQUAL "")
    # string(TIMESTAMP) gives SOURCE_DATE_EPOCH's time rather than the clock's.
    set(ENV{SOURCE_DATE_EPOCH} "${EPOCH}")
    string(TIMESTAMP stamp "%Y-%m-%d %H:%M:%S" UTC)
    set(at_epoch "${FAKETIME}" -f "${stamp}")
    execute_process(COMMAND touch -d "@${EPOCH}" otacky.exe otacky.ico WORKING_DIRECTORY "${STAGE}"
                    COMMAND_ERROR_IS_FATAL ANY)
endif()

file(STRINGS "${STAGE}/otacky.wxs" upgrade_line REGEX "UpgradeCode=\"[-0-9A-F]+\"")
string(REGEX REPLACE ".*UpgradeCode=\"([-0-9A-F]+)\".*" "\\1" upgrade_code "${upgrade_line}")
string(UUID product_code NAMESPACE "${upgrade_code}" NAME "otacky ${VERSION} x64" TYPE SHA1 UPPER)
set(content "${VERSION}")
foreach(file otacky.exe otacky.ico otacky.wxs)
    file(SHA256 "${STAGE}/${file}" hash)
    string(APPEND content " ${hash}")
endforeach()
string(UUID package_code NAMESPACE "${upgrade_code}" NAME "${content}" TYPE SHA1 UPPER)

file(REMOVE "${STAGE}/otacky.msi")
# wixl takes the sources by names relative to where it runs.
execute_process(
    COMMAND ${at_epoch} "${WIXL}" -a x64 -D "Version=${VERSION}" -D "ProductCode=${product_code}"
            -o otacky.msi otacky.wxs
    WORKING_DIRECTORY "${STAGE}" COMMAND_ERROR_IS_FATAL ANY)
set(MSI "${STAGE}/otacky.msi")
include(${CMAKE_CURRENT_LIST_DIR}/msi-czech-texts.cmake)
# wixl writes a random package code whatever the description says: the summary information is
# written again, with the installer's description in Czech (its subject).
execute_process(
    COMMAND ${at_epoch} "${MSIBUILD}" "${MSI}" -s "${description}" otacky "x64;1033" "{${package_code}}"
    COMMAND_ERROR_IS_FATAL ANY)
file(COPY_FILE "${MSI}" "${OUTPUT}")

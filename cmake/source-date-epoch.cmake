# SOURCE_DATE_EPOCH, when set (tools/release sets it to the last commit's time), is the time that
# what is built carries instead of the build's: the linker writes it into the Windows program,
# CPack into the Debian package, make-msi.cmake into the installer. It is read when CMake runs, and
# kept in a file that what carries it depends on, so that a build made at another epoch is
# re-made rather than taken as it is.
set(OTACKY_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
set(OTACKY_SOURCE_DATE_EPOCH_FILE ${CMAKE_BINARY_DIR}/source-date-epoch)
file(CONFIGURE OUTPUT ${OTACKY_SOURCE_DATE_EPOCH_FILE} CONTENT "${OTACKY_SOURCE_DATE_EPOCH}\n")

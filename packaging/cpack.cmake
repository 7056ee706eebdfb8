# The Debian package: `cpack -G DEB` in a build tree (tools/package does the whole build).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME otacky)
set(CPACK_PACKAGE_VENDOR "The otacky developers")
set(CPACK_PACKAGE_CONTACT "${OTACKY_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "engine speed calculator for the Jawa 20, 21 and 23")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "A desktop calculator, in Czech, for riders and mechanics of the\n"
       "three-speed Jawa 20, 21 and 23 motorcycles. From the road speed, the\n"
       "engaged gear, the wheel circumference, the teeth of the secondary-drive\n"
       "pinion and rear sprocket and the primary ratio it computes the engine\n"
       "speed in revolutions per minute, to a tenth.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY otacky)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://github.com/otacky/otacky")
# Libraries from dpkg-shlibdeps, plus the font the window is laid out for.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The folders the package makes are 0755 whatever the umask of the build (CPack's times are
# SOURCE_DATE_EPOCH's when it is set).
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
    GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)

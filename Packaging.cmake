# `cpack -G DEB` in the build folder makes a Debian package of the installed
# layout (scripts/package.sh does the whole job).
set(CPACK_PACKAGE_NAME "brivo-paint")
set(CPACK_PACKAGE_VENDOR "The Brivo Paint developers")
set(CPACK_PACKAGE_CONTACT "Brivo Paint developers <brivo-paint@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "paint-and-animation program for children")
set(CPACK_PACKAGE_DESCRIPTION
  "Brivo Paint fills the whole screen with big, colourful buttons so that a\n"
  "child can start drawing at once: a pencil in nine shapes, picture brushes,\n"
  "fills, animated erasers, and a library of backgrounds, stickers, stamps,\n"
  "moving pictures and tunes.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION "graphics")
# The Qt libraries and everything else the program links come from
# dpkg-shlibdeps; what it loads at run time without linking is listed here:
# gstreamer plays the tunes and sounds through Qt Multimedia, and Qt needs at
# least one font.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, fonts-dejavu-core")
# Native Wayland windows, sound through the desktop's sound server, and the
# friendly fonts of the text tool.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
  "qt6-wayland, gstreamer1.0-pulseaudio | gstreamer1.0-pipewire, fonts-comic-neue, fonts-lobstertwo, fonts-comfortaa, fonts-sil-andika")

include(CPack)

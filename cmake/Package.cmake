# cpack makes one Debian package of each install component but "debug",
# installed under /usr (docs/packaging.md tells why four):
#   kestra3        the window, its desktop entry, icon and metainfo
#   kestra3-cli    the command line, which needs only Qt Core
#   kestra3-vdev   the virtual reader and kestra3-mkcart, for tests and
#                  script authors
#   kestra3-data   the mapper scripts and catalogues the first two share
# dpkg-shlibdeps finds the libraries each program needs. After the packages,
# packaging/post-build.cmake sets each one's Installed-Size and makes the
# source archive they come from.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VENDOR "${KESTRA3_MAKER}")
set(CPACK_PACKAGE_CONTACT "${KESTRA3_MAKER} <${KESTRA3_MAKER_EMAIL}>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL ${KESTRA3_COMPONENTS})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SOURCE ${PROJECT_NAME})
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${KESTRA3_MAKER_WEB}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(_same_version "(= ${PROJECT_VERSION})")

# One line of a description per line here, as dpkg shows them; the first is
# the synopsis.
string(JOIN "\n" CPACK_DEBIAN_KESTRA3_DESCRIPTION
    "Famicom and NES cartridge reader - desktop program"
    "Kestra 3 is the desktop program of a USB cartridge reader and writer for"
    "Famicom and NES cartridges: it identifies the cartridge, dumps it to an iNES"
    "image, backs up and restores its battery-backed save and flashes an image"
    "onto a rewritable cartridge, with a mapper script per board."
    "."
    "This package holds the window; kestra3-cli runs the same jobs from a shell.")
set(CPACK_DEBIAN_KESTRA3_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_DEBIAN_KESTRA3_PACKAGE_DEPENDS "kestra3-data ${_same_version}")
# Without a CJK font the Japanese titles show as empty boxes.
set(CPACK_DEBIAN_KESTRA3_PACKAGE_RECOMMENDS
    "kestra3-cli ${_same_version}, fonts-noto-cjk | fonts-ipafont-gothic")
set(CPACK_DEBIAN_KESTRA3_PACKAGE_SUGGESTS udisks2)

string(JOIN "\n" CPACK_DEBIAN_CLI_DESCRIPTION
    "Famicom and NES cartridge reader - command line"
    "Kestra 3 is the desktop program of a USB cartridge reader and writer for"
    "Famicom and NES cartridges. kestra3-cli runs its jobs from a shell:"
    "identify the cartridge, dump it to an iNES image, back up and restore its"
    "battery-backed save, flash an image, and look up titles in the catalogue."
    "."
    "It needs only Qt Core, no display.")
set(CPACK_DEBIAN_CLI_PACKAGE_DEPENDS "kestra3-data ${_same_version}")
set(CPACK_DEBIAN_CLI_PACKAGE_SUGGESTS udisks2)

string(JOIN "\n" CPACK_DEBIAN_VDEV_DESCRIPTION
    "Famicom and NES cartridge reader - virtual reader for tests"
    "kestra3-vdev mounts a FUSE filesystem that behaves as the Kestra 3 USB"
    "cartridge reader does, with an emulated cartridge built from an iNES"
    "image in its slot, so the client's jobs run without hardware."
    "kestra3-mkcart writes synthetic cartridge images for it. Both are meant"
    "for tests, demonstrations and the authors of mapper scripts.")
# It mounts and unmounts through fusermount3.
set(CPACK_DEBIAN_VDEV_PACKAGE_RECOMMENDS fuse3)

string(JOIN "\n" CPACK_DEBIAN_DATA_DESCRIPTION
    "Famicom and NES cartridge reader - mapper scripts and translations"
    "The Squirrel mapper scripts, one per board, that drive every transfer of"
    "the Kestra 3 cartridge reader, and the translation catalogues of its"
    "programs, shared by kestra3 and kestra3-cli.")
set(CPACK_DEBIAN_DATA_PACKAGE_ARCHITECTURE all)

set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/packaging/post-build.cmake)
set(CPACK_KESTRA3_SOURCE_DIR ${PROJECT_SOURCE_DIR})
# cpack packs what the build made, as cmake --install does, rather than
# first bringing every target of the tree (the tests' too) up to date.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
include(CPack)

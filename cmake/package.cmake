# The Debian package, made by CPack from the install rules of cmake/install.cmake (scripts/package runs
# it). It installs under /usr; the programs find the fonts in DESIGNER_FONT_DIR, which is absolute. A
# native package: its version is the project's, with no Debian revision, as its changelog says.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${DESIGNER_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${DESIGNER_PACKAGE_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${DESIGNER_PACKAGE_MAINTAINER})
# The ncurses libraries come from dpkg-shlibdeps, which reads what the programs link; the fonts are read
# at run time, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS hershey-fonts-data)
# gather --map writes map.dot without it; Graphviz's dot only draws map.svg from it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS graphviz)
# agt-gather writes GAME.AGX, which Gargoyle's AGT interpreter plays.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS gargoyle-free)
# No Conflicts: the installed names begin with agt-, so that Qt's /usr/bin/designer (qtchooser) and ours
# are installed side by side.

set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "question-and-answer designer for AGT text adventures")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "agt-designer is a full-screen terminal program that asks a fixed series of
questions about one game object at a time (a room, a noun, a creature, a
message, a command or the title screen) and writes the answers as one AGT
source file per object in the current directory. agt-finisher asks four
game-wide numbers and writes game.inf.
agt-gather checks the object files of a game directory, joins them into
the four files that an AGT compiler reads, and compiles them into GAME.AGX,
the game file that AGT interpreters such as gargoyle-free play.")
include(CPack)

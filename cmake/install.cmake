# What `cmake --install` puts where: the programs in bin/ and their manual pages (compressed) in
# share/man/man1 under names that clash with no other package's (agt-designer, agt-finisher,
# agt-gather: Qt has a designer of its own), and the copyright and changelog of the Debian package in
# share/doc/<package>/. The build tree keeps the short names (designer/designer, man/designer.1). The fonts
# themselves are not ours: the programs read them from DESIGNER_FONT_DIR, which the Debian package
# hershey-fonts-data fills.
include(GNUInstallDirs)

set(DESIGNER_PACKAGE_NAME agt-designer CACHE STRING "Name of the installed package (its folder in share/doc)")
set(DESIGNER_PACKAGE_MAINTAINER "The AGT designer authors <maintainers@agt-designer.invalid>"
    CACHE STRING "Maintainer of the Debian package, name and address")
set(DESIGNER_INSTALLED_PREFIX agt- CACHE STRING "What the installed programs' and manual pages' names begin with")
set(DESIGNER_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/${DESIGNER_PACKAGE_NAME})

# A file gzipped into the build's folder `folder` as man-db and Debian expect; -n leaves the name and time
# out of the gzip header, so that the same file always gives the same bytes. Its target builds with ALL.
function(designer_gzipped source folder compressed)
  set(output ${PROJECT_BINARY_DIR}/${folder}/${compressed})
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/${folder}
    COMMAND sh -c "gzip -9 -n -c \"$1\" > \"$2\"" sh ${source} ${output}
    DEPENDS ${source}
    COMMENT "Compressing ${compressed}"
    VERBATIM)
  string(REPLACE "." "_" target ${folder}_${compressed})
  string(REPLACE "-" "_" target ${target})
  add_custom_target(${target} ALL DEPENDS ${output})
endfunction()

# A program and its manual page man/<program>.1, both installed with the prefix before their names.
function(designer_installed_program program)
  set(installed ${DESIGNER_INSTALLED_PREFIX}${program})
  install(PROGRAMS $<TARGET_FILE:${program}> DESTINATION ${CMAKE_INSTALL_BINDIR} RENAME ${installed})
  # `cmake --install --strip` and CPack's CPACK_STRIP_FILES strip only what install(TARGETS) installs, which
  # cannot rename: the renamed copy is stripped here when they ask, as Debian's dh_strip strips.
  install(CODE "if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${installed}\"
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()")
  designer_gzipped(${PROJECT_SOURCE_DIR}/man/${program}.1 man ${installed}.1.gz)
  install(FILES ${PROJECT_BINARY_DIR}/man/${installed}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()

designer_installed_program(designer)
designer_installed_program(finisher)
designer_installed_program(gather)

# Text as the continuation lines of a field of a machine-readable copyright file: each line after a
# space, an empty line as " .".
function(designer_dep5_lines text variable)
  string(REGEX REPLACE "\n+$" "" text "${text}")
  string(REPLACE "\n" "\n " text " ${text}")
  string(REGEX REPLACE "\n \n" "\n .\n" text "${text}")
  string(REGEX REPLACE "\n \n" "\n .\n" text "${text}")
  string(REGEX REPLACE "\n $" "\n ." text "${text}")
  set(${variable} "${text}" PARENT_SCOPE)
endfunction()

# The copyright file: our licence, LICENSE, below its title and copyright line, and the fonts' notice.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence)
string(REGEX MATCH "Copyright \\(c\\) ([^\n]*)" copyright_line "${licence}")
set(DESIGNER_COPYRIGHT ${CMAKE_MATCH_1})
string(FIND "${licence}" "Permission is hereby granted" licence_start)
string(SUBSTRING "${licence}" ${licence_start} -1 licence)
designer_dep5_lines("${licence}" LICENSE_TEXT)
file(READ ${PROJECT_SOURCE_DIR}/HERSHEY-FONTS-NOTICE notice)
designer_dep5_lines("${notice}" HERSHEY_NOTICE)
configure_file(${PROJECT_SOURCE_DIR}/cmake/debian/copyright.in ${PROJECT_BINARY_DIR}/doc/copyright @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/doc/copyright DESTINATION ${DESIGNER_DOC_DIR})

# The changelog, in Debian's format for a native package; its newest entry must be this version.
file(STRINGS ${PROJECT_SOURCE_DIR}/cmake/debian/changelog newest LIMIT_COUNT 1)
if(NOT newest MATCHES "^${DESIGNER_PACKAGE_NAME} \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "cmake/debian/changelog begins \"${newest}\": its newest entry must be for "
                      "${DESIGNER_PACKAGE_NAME} ${PROJECT_VERSION}")
endif()
designer_gzipped(${PROJECT_SOURCE_DIR}/cmake/debian/changelog doc changelog.gz)
install(FILES ${PROJECT_BINARY_DIR}/doc/changelog.gz DESTINATION ${DESIGNER_DOC_DIR})

# What `cmake --install` puts where: the programs in bin/, their manual pages (compressed) in
# share/man/man1, the licence and the fonts' notice in share/doc/<package>/. The fonts themselves are not
# ours: the programs read them from DESIGNER_FONT_DIR, which the Debian package hershey-fonts-data fills.
include(GNUInstallDirs)

set(DESIGNER_PACKAGE_NAME agt-designer CACHE STRING "Name of the installed package (its folder in share/doc)")

# A manual page, gzipped into the build's man/ folder as man-db and Debian expect; -n leaves the name and
# time out of the gzip header, so that the same page always gives the same bytes.
function(designer_manual_page page)
  set(source ${PROJECT_SOURCE_DIR}/man/${page})
  set(compressed ${PROJECT_BINARY_DIR}/man/${page}.gz)
  add_custom_command(
    OUTPUT ${compressed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/man
    COMMAND sh -c "gzip -9 -n -c \"$1\" > \"$2\"" sh ${source} ${compressed}
    DEPENDS ${source}
    COMMENT "Compressing the manual page ${page}"
    VERBATIM)
  string(REPLACE "." "_" target manual_page_${page})
  add_custom_target(${target} ALL DEPENDS ${compressed})
  install(FILES ${compressed} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()

install(TARGETS designer finisher gather RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
designer_manual_page(designer.1)
designer_manual_page(finisher.1)
designer_manual_page(gather.1)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/HERSHEY-FONTS-NOTICE
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${DESIGNER_PACKAGE_NAME})

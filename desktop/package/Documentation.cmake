# What Debian asks of a package's documentation: the copyright in the machine-readable format,
# the Debian changelog and a manual page for the executable (Portuguese, Spanish and English),
# each compressed with gzip -9n as policy wants. Included by ../CMakeLists.txt.
set(package_dir ${CMAKE_CURRENT_LIST_DIR})
set(doc_build_dir ${CMAKE_CURRENT_BINARY_DIR}/package)
set(PACKAGE_VERSION ${PROJECT_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE})
set(VERSION ${PROJECT_VERSION})

# The licence is the one the program's licence window shows, one space in, "." for a blank line.
file(READ ${PROJECT_SOURCE_DIR}/forms/licenca.txt licence)
string(STRIP "${licence}" licence)
string(REGEX REPLACE "\n\n" "\n.\n" licence "${licence}")
string(REGEX REPLACE "\n" "\n " LICENCE_TEXT " ${licence}")
configure_file(${package_dir}/copyright.in ${doc_build_dir}/copyright @ONLY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/forms/licenca.txt)

configure_file(${package_dir}/changelog ${doc_build_dir}/changelog.Debian @ONLY)
configure_file(${package_dir}/Solidos.1 ${doc_build_dir}/en/Solidos.1 @ONLY)
configure_file(${package_dir}/Solidos.pt_BR.1 ${doc_build_dir}/pt_BR/Solidos.1 @ONLY)
configure_file(${package_dir}/Solidos.es.1 ${doc_build_dir}/es/Solidos.1 @ONLY)
# The English page is in American spelling; man shows the British one under the locales whose
# English is British, as the program does.
set(british_english en_GB en_AU en_NZ en_IE en_IN en_ZA)
file(READ ${doc_build_dir}/en/Solidos.1 page)
string(REPLACE "usage license" "usage licence" british_page "${page}")
if(british_page STREQUAL page)
  message(FATAL_ERROR "Solidos.1 no longer says \"usage license\": spell its British page anew")
endif()
file(WRITE ${doc_build_dir}/en_GB/Solidos.1 "${british_page}")

set(compressed)
foreach(file changelog.Debian en/Solidos.1 en_GB/Solidos.1 pt_BR/Solidos.1 es/Solidos.1)
  add_custom_command(
    OUTPUT ${doc_build_dir}/${file}.gz
    COMMAND sh -c "gzip -9n -c \"$0\" > \"$1\"" ${doc_build_dir}/${file} ${doc_build_dir}/${file}.gz
    DEPENDS ${doc_build_dir}/${file}
    VERBATIM)
  list(APPEND compressed ${doc_build_dir}/${file}.gz)
endforeach()
add_custom_target(solidos_documentation ALL DEPENDS ${compressed})

install(FILES ${doc_build_dir}/copyright ${doc_build_dir}/changelog.Debian.gz
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/solidos)
install(FILES ${doc_build_dir}/en/Solidos.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${doc_build_dir}/pt_BR/Solidos.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/pt_BR/man1)
install(FILES ${doc_build_dir}/es/Solidos.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/es/man1)
foreach(locale IN LISTS british_english)
  install(FILES ${doc_build_dir}/en_GB/Solidos.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/${locale}/man1)
endforeach()

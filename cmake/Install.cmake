# Installation under a prefix, and the Debian package made from it by `cpack -G DEB`.
#
#   bin/velor                         launcher: starts the program, in the folder the user is in
#   libexec/velor/velor               the program
#   libexec/velor/libvelor_audio.so   the sound module it loads when sound is first needed
#   libexec/velor/libvelor_network.so the network module it loads when something is first downloaded
#   share/velor/res, share/velor/SES  the data folder, which the program finds from its own place
#   share/applications, share/metainfo, share/icons/hicolor    desktop integration
#   share/bash-completion/completions/velor    completion of the command's options
include(GNUInstallDirs)

# The desktop metadata name the maker as the about window does: the AppStream id is the
# maker's web domain reversed (www.example.org gives org.example.velor) and the package's
# maintainer is the maker's mail address. -DVELOR_APP_ID=... or -DVELOR_MAINTAINER=... overrides.
if(NOT VELOR_APP_ID)
  string(TOLOWER "${VELOR_MAKER_WEB}" velor_domain)
  string(REGEX REPLACE "^[a-z]+://" "" velor_domain "${velor_domain}")
  string(REGEX REPLACE "[/:].*$" "" velor_domain "${velor_domain}")
  string(REGEX REPLACE "^www\\." "" velor_domain "${velor_domain}")
  string(REPLACE "-" "_" velor_domain "${velor_domain}")
  if(NOT velor_domain MATCHES "^[a-z0-9_]+(\\.[a-z0-9_]+)+$")
    set(velor_domain "example.org")
  endif()
  string(REPLACE "." ";" velor_domain_labels "${velor_domain}")
  list(REVERSE velor_domain_labels)
  list(JOIN velor_domain_labels "." velor_reversed_domain)
  set(VELOR_APP_ID "${velor_reversed_domain}.velor")
endif()
if(NOT VELOR_MAINTAINER)
  if(VELOR_MAKER_EMAIL)
    set(VELOR_MAINTAINER "VELOR <${VELOR_MAKER_EMAIL}>")
  else()
    set(VELOR_MAINTAINER "VELOR <velor@example.org>")
  endif()
endif()

set(velor_data_dir "${CMAKE_INSTALL_DATADIR}/velor")
set(velor_program_dir "${CMAKE_INSTALL_LIBEXECDIR}/velor")
set(velor_packaging_dir "${PROJECT_SOURCE_DIR}/packaging")
set(velor_generated_dir "${PROJECT_BINARY_DIR}/packaging")

install(TARGETS velor RUNTIME DESTINATION "${velor_program_dir}")
# The sound and network modules, beside the program that loads them.
install(TARGETS velor_audio velor_network LIBRARY DESTINATION "${velor_program_dir}")

# The launcher finds the program relative to itself, so the same script works under any prefix,
# in the package and in a tree unpacked anywhere.
file(RELATIVE_PATH VELOR_LAUNCHER_TO_PROGRAM "${CMAKE_INSTALL_FULL_BINDIR}"
     "${CMAKE_INSTALL_FULL_LIBEXECDIR}/velor/velor")
configure_file("${velor_packaging_dir}/velor.in" "${velor_generated_dir}/velor" @ONLY)
install(PROGRAMS "${velor_generated_dir}/velor" DESTINATION "${CMAKE_INSTALL_BINDIR}")

# The data folder exists even without pictures: installed recitations go into its SES.
install(DIRECTORY DESTINATION "${velor_data_dir}")
if(VELOR_RES_FILES)
  install(FILES ${VELOR_RES_FILES} DESTINATION "${velor_data_dir}/res")
endif()
if(VELOR_SES_DIR)
  install(DIRECTORY "${VELOR_SES_DIR}/" DESTINATION "${velor_data_dir}/SES"
          FILES_MATCHING PATTERN "*.mp3")
endif()

install(FILES "${velor_packaging_dir}/velor.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${velor_packaging_dir}/velor.bash-completion" DESTINATION "${CMAKE_INSTALL_DATADIR}/bash-completion/completions"
        RENAME velor)
configure_file("${velor_packaging_dir}/velor.metainfo.xml.in"
               "${velor_generated_dir}/${VELOR_APP_ID}.metainfo.xml" @ONLY)
install(FILES "${velor_generated_dir}/${VELOR_APP_ID}.metainfo.xml"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")

# Icons: velor.svg is the scalable one, velor-N.png the one drawn for N × N pixels.
set(velor_icon_dir "${PROJECT_SOURCE_DIR}/assets/icons")
set(velor_hicolor_dir "${CMAKE_INSTALL_DATADIR}/icons/hicolor")
file(GLOB velor_icon_pngs CONFIGURE_DEPENDS "${velor_icon_dir}/velor-*.png")
foreach(icon IN LISTS velor_icon_pngs)
  get_filename_component(icon_name "${icon}" NAME_WE)
  string(REGEX REPLACE "^velor-" "" icon_size "${icon_name}")
  install(FILES "${icon}" DESTINATION "${velor_hicolor_dir}/${icon_size}x${icon_size}/apps"
          RENAME velor.png)
endforeach()
if(EXISTS "${velor_icon_dir}/velor.svg")
  install(FILES "${velor_icon_dir}/velor.svg" DESTINATION "${velor_hicolor_dir}/scalable/apps")
endif()

install(FILES "${PROJECT_SOURCE_DIR}/README.md" "${velor_packaging_dir}/THIRD-PARTY.md"
              "${PROJECT_SOURCE_DIR}/tools/textpictures/ATTRIBUTION.md"
        DESTINATION "${CMAKE_INSTALL_DOCDIR}")
# The Turkish user guide, the text of the program's help window, with the pictures of the buttons
# it shows.
install(FILES "${PROJECT_SOURCE_DIR}/assets/help/KILAVUZ.md" DESTINATION "${CMAKE_INSTALL_DOCDIR}")
install(FILES "${PROJECT_SOURCE_DIR}/assets/pictures/G_ILERI.bmp" "${PROJECT_SOURCE_DIR}/assets/pictures/G_GERI.bmp"
              "${PROJECT_SOURCE_DIR}/assets/pictures/G_YURUT.bmp"
        DESTINATION "${CMAKE_INSTALL_DOCDIR}/resimler")

# The changelog and the manual pages (English, and Turkish for a Turkish locale), compressed
# without a time stamp as Debian wants them. They are made here rather than at build time so
# that installing never depends on which targets were built.
find_program(VELOR_GZIP gzip)
if(VELOR_GZIP)
  configure_file("${velor_packaging_dir}/changelog.in" "${velor_generated_dir}/changelog" @ONLY)
  set_property(DIRECTORY "${PROJECT_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
               "${velor_packaging_dir}/velor.1" "${velor_packaging_dir}/velor.tr.1")
  foreach(doc IN ITEMS "${velor_generated_dir}/changelog" "${velor_packaging_dir}/velor.1"
                       "${velor_packaging_dir}/velor.tr.1")
    get_filename_component(doc_name "${doc}" NAME)
    execute_process(COMMAND "${VELOR_GZIP}" -9nc "${doc}"
                    OUTPUT_FILE "${velor_generated_dir}/${doc_name}.gz" COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
  install(FILES "${velor_generated_dir}/changelog.gz" DESTINATION "${CMAKE_INSTALL_DOCDIR}")
  install(FILES "${velor_generated_dir}/velor.1.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
  install(FILES "${velor_generated_dir}/velor.tr.1.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/tr/man1"
          RENAME velor.1.gz)
endif()

# The Debian package. dpkg-shlibdeps derives every library dependency from the program and its
# modules (libsndfile decodes, libsamplerate converts rates and libpulse plays in the sound module;
# Qt Network downloads in the network module). The fonts are compiled into the
# program; Qt's own texts (message box buttons, the file dialog) come in Turkish from Qt's
# translations.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "velor")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_CONTACT "${VELOR_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "guide to the five daily prayers and to ablution, in Turkish")
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "VELOR walks the five daily prayers of the Hanafi school step by step: the"
  "posture of a man or a woman, the Arabic text as a picture or its reading in"
  "Latin letters, the instruction and, where the recordings are installed, the"
  "recitation. Steps go by hand or run by themselves. A second guide walks the"
  "nine steps of ablution and shows the page on full ablution (gusül).")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CHECKSUM SHA256)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "education")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# libsndfile reads MP3 from 1.1 on; the symbols the program uses are older than that. libarchive
# reads and writes the set files (a whole voice in one zip).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libsndfile1 (>= 1.1.0), libarchive13 (>= 3.6), qt6-translations-l10n")
set(CPACK_DEBIAN_COMPRESSION_TYPE "xz")
include(CPack)

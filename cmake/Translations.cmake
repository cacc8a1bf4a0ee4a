# The interface's translations: translations/morvex_<language>.ts, Russian being the source language, turned into
# .qm files in the translations folder beside the programs, with Qt's own translations of its standard buttons and
# dialogs copied beside them. The tools are the host's Qt Linguist tools, also when the programs are built for Windows.
#
#   update-translations   brings every .ts file up to date with the texts marked in src/ (then translate the new ones)
#   translations_complete (a test) fails naming each text of the sources that a .ts file lacks or leaves unfinished

set(MORVEX_TS_FILES ${CMAKE_CURRENT_SOURCE_DIR}/translations/morvex_en.ts)
set(MORVEX_QM_FOLDER ${CMAKE_BINARY_DIR}/translations)

find_program(MORVEX_LUPDATE NAMES lupdate-qt6 lupdate HINTS ${MORVEX_QT_HOST_TOOLS} /usr/lib/qt6/bin
             NO_CMAKE_FIND_ROOT_PATH)
find_program(MORVEX_LRELEASE NAMES lrelease-qt6 lrelease HINTS ${MORVEX_QT_HOST_TOOLS} /usr/lib/qt6/bin
             NO_CMAKE_FIND_ROOT_PATH)
if(NOT MORVEX_LUPDATE OR NOT MORVEX_LRELEASE)
  message(FATAL_ERROR "Qt's lupdate and lrelease are missing: run scripts/install-deps build")
endif()

# The core marks its texts with MORVEX_TEXT(context, text), which lupdate reads as QT_TRANSLATE_NOOP. Without source
# lines in the .ts files, two engineers' new texts merge without conflicts over line numbers.
set(MORVEX_LUPDATE_OPTIONS -silent -locations none -no-obsolete -source-language ru
                           -tr-function-alias QT_TRANSLATE_NOOP+=MORVEX_TEXT)

add_custom_target(update-translations
                  COMMAND ${MORVEX_LUPDATE} ${MORVEX_LUPDATE_OPTIONS} ${CMAKE_CURRENT_SOURCE_DIR}/src -ts ${MORVEX_TS_FILES}
                  WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
                  COMMENT "Updating the .ts files from the sources' texts"
                  VERBATIM)

set(MORVEX_QM_FILES)
foreach(ts ${MORVEX_TS_FILES})
  get_filename_component(name ${ts} NAME_WE)
  set(qm ${MORVEX_QM_FOLDER}/${name}.qm)
  add_custom_command(OUTPUT ${qm}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${MORVEX_QM_FOLDER}
                     COMMAND ${MORVEX_LRELEASE} -silent ${ts} -qm ${qm}
                     DEPENDS ${ts}
                     VERBATIM)
  list(APPEND MORVEX_QM_FILES ${qm})
endforeach()

# Qt's own texts in the languages we ship, when the host has them (Debian's qt6-translations-l10n).
find_path(MORVEX_QT_TRANSLATIONS qtbase_ru.qm HINTS ${MORVEX_QT_HOST_TRANSLATIONS} /usr/share/qt6/translations
          NO_CMAKE_FIND_ROOT_PATH)
if(MORVEX_QT_TRANSLATIONS)
  foreach(language ru en)
    set(qm ${MORVEX_QM_FOLDER}/qtbase_${language}.qm)
    if(EXISTS ${MORVEX_QT_TRANSLATIONS}/qtbase_${language}.qm)
      add_custom_command(OUTPUT ${qm}
                         COMMAND ${CMAKE_COMMAND} -E make_directory ${MORVEX_QM_FOLDER}
                         COMMAND ${CMAKE_COMMAND} -E copy ${MORVEX_QT_TRANSLATIONS}/qtbase_${language}.qm ${qm}
                         DEPENDS ${MORVEX_QT_TRANSLATIONS}/qtbase_${language}.qm
                         VERBATIM)
      list(APPEND MORVEX_QM_FILES ${qm})
    endif()
  endforeach()
endif()
add_custom_target(morvex_translations ALL DEPENDS ${MORVEX_QM_FILES})

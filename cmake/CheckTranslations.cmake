# Fails when a text marked in the sources is missing from a .ts file or unfinished there, or when a Russian text of the
# sources is not marked at all (neither MORVEX_TEXT nor MORVEX_FIXED_TEXT), naming each such text.
# Run as: cmake -DLUPDATE=... -DSOURCES=<src folder> -DTS_FILES=<a;b> -DWORK=<scratch folder> -P CheckTranslations.cmake
# It updates copies of the .ts files, never the files themselves.

file(MAKE_DIRECTORY ${WORK})
set(failures 0)

# A string literal with a Cyrillic letter (its UTF-8 lead byte is D0 or D1) left once the marked texts and the
# comments are taken out.
string(ASCII 208 lead_d0)
string(ASCII 209 lead_d1)
set(marked_text "MORVEX_TEXT\\([ \t\r\n]*\"[a-z]+\",[ \t\r\n]*(\"([^\"\\\\]|\\\\.)*\"[ \t\r\n]*)+\\)")
set(fixed_text "MORVEX_FIXED_TEXT\\([ \t\r\n]*(\"([^\"\\\\]|\\\\.)*\"[ \t\r\n]*)+\\)")
set(russian_literal "\"([^\"\\\\\n]|\\\\.)*[${lead_d0}${lead_d1}]([^\"\\\\\n]|\\\\.)*\"")
file(GLOB_RECURSE sources ${SOURCES}/*.cpp ${SOURCES}/*.h)
foreach(source ${sources})
  file(READ ${source} content)
  # A list separator inside a text would split it in two.
  string(REPLACE ";" "," content "${content}")
  string(REGEX REPLACE "${marked_text}" "" content "${content}")
  string(REGEX REPLACE "${fixed_text}" "" content "${content}")
  string(REGEX REPLACE "//[^\n]*" "" content "${content}")
  string(REGEX MATCHALL "${russian_literal}" unmarked "${content}")
  foreach(text IN LISTS unmarked)
    file(RELATIVE_PATH name ${SOURCES} ${source})
    message("${name}: not marked for translation: ${text}")
    math(EXPR failures "${failures} + 1")
  endforeach()
endforeach()
foreach(ts ${TS_FILES})
  get_filename_component(name ${ts} NAME)
  set(copy ${WORK}/${name})
  file(COPY_FILE ${ts} ${copy})
  execute_process(COMMAND ${LUPDATE} -silent -locations none -no-obsolete -source-language ru
                          -tr-function-alias QT_TRANSLATE_NOOP+=MORVEX_TEXT ${SOURCES} -ts ${copy}
                  RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(SEND_ERROR "lupdate failed on ${name}")
    math(EXPR failures "${failures} + 1")
    continue()
  endif()
  file(STRINGS ${copy} lines ENCODING UTF-8)
  set(source "")
  foreach(line IN LISTS lines)
    if(line MATCHES "<source>(.*)</source>")
      set(source "${CMAKE_MATCH_1}")
    elseif(line MATCHES "<source>(.*)")
      set(source "${CMAKE_MATCH_1}...")
    endif()
    if(line MATCHES "<translation type=\"unfinished\"" OR line MATCHES "<translation></translation>")
      message("${name}: untranslated: ${source}")
      math(EXPR failures "${failures} + 1")
    endif()
  endforeach()
endforeach()
if(failures GREATER 0)
  message(FATAL_ERROR "${failures} text(s) unmarked or untranslated: mark each with MORVEX_TEXT,\n"
                      "run the update-translations target and translate the new entries")
endif()

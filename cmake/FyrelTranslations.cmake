# The program's translation sources. base_gui compiles them into its resources; adding a file to
# this list is all a new language needs (Qt's own texts for it come from FYREL_LOCALES below).
set(FYREL_TS_FILES
  ${CMAKE_SOURCE_DIR}/resources/translations/translations_bg.ts
  ${CMAKE_SOURCE_DIR}/resources/translations/translations_cs.ts
  ${CMAKE_SOURCE_DIR}/resources/translations/translations_da.ts
  ${CMAKE_SOURCE_DIR}/resources/translations/translations_de.ts
  ${CMAKE_SOURCE_DIR}/resources/translations/translations_el.ts
  ${CMAKE_SOURCE_DIR}/resources/translations/translations_es.ts
  ${CMAKE_SOURCE_DIR}/resources/translations/translations_fa.ts
  ${CMAKE_SOURCE_DIR}/resources/translations/translations_fi.ts
  ${CMAKE_SOURCE_DIR}/resources/translations/translations_fr.ts
  ${CMAKE_SOURCE_DIR}/resources/translations/translations_he.ts
  ${CMAKE_SOURCE_DIR}/resources/translations/translations_hu.ts
  ${CMAKE_SOURCE_DIR}/resources/translations/translations_it.ts
  ${CMAKE_SOURCE_DIR}/resources/translations/translations_ja.ts
  ${CMAKE_SOURCE_DIR}/resources/translations/translations_ko.ts
  ${CMAKE_SOURCE_DIR}/resources/translations/translations_nl.ts
  ${CMAKE_SOURCE_DIR}/resources/translations/translations_no.ts
  ${CMAKE_SOURCE_DIR}/resources/translations/translations_pl.ts
  ${CMAKE_SOURCE_DIR}/resources/translations/translations_pt.ts
  ${CMAKE_SOURCE_DIR}/resources/translations/translations_pt_BR.ts
  ${CMAKE_SOURCE_DIR}/resources/translations/translations_ru.ts
  ${CMAKE_SOURCE_DIR}/resources/translations/translations_sv.ts
  ${CMAKE_SOURCE_DIR}/resources/translations/translations_tr.ts
  ${CMAKE_SOURCE_DIR}/resources/translations/translations_uk.ts
  ${CMAKE_SOURCE_DIR}/resources/translations/translations_zh_CN.ts
  ${CMAKE_SOURCE_DIR}/resources/translations/translations_zh_TW.ts
)

# Every locale the program offers. English is the language of the source texts and has none.
set(FYREL_LOCALES
  bg cs da de el es fa fi fr he hu it ja ko nl no pl pt pt_BR ru sv tr uk zh_CN zh_TW)

# Qt's own texts (file dialog, input dialog, button boxes ...) of each locale: the system's
# qtbase_<code>.qm (Debian: qt6-translations-l10n). They sit beside the program's translation of
# the same code, and the application installs all files of a code together. Sets
# FYREL_QT_QM_FILES to the files found and FYREL_QT_QM_DIR to their folder.
set(FYREL_QT_QM_DIR "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_TRANSLATIONS}")
set(FYREL_QT_QM_FILES "")
set(_fyrel_no_qt_translation "")
foreach(code ${FYREL_LOCALES})
  if(EXISTS "${FYREL_QT_QM_DIR}/qtbase_${code}.qm")
    list(APPEND FYREL_QT_QM_FILES "${FYREL_QT_QM_DIR}/qtbase_${code}.qm")
  else()
    list(APPEND _fyrel_no_qt_translation ${code})
  endif()
endforeach()
if(NOT FYREL_QT_QM_FILES)
  message(FATAL_ERROR "No Qt translations in ${FYREL_QT_QM_DIR}: install qt6-translations-l10n "
                      "(scripts/bootstrap)")
endif()
if(_fyrel_no_qt_translation)
  message(STATUS "Qt has no translation of its own texts for: ${_fyrel_no_qt_translation}")
endif()

# A translation source in the folder but not in FYREL_TS_FILES would be silently left out.
file(GLOB _fyrel_ts_in_tree ${CMAKE_SOURCE_DIR}/resources/translations/*.ts)
foreach(ts ${_fyrel_ts_in_tree})
  if(NOT ts IN_LIST FYREL_TS_FILES)
    message(WARNING "${ts} is not listed in FYREL_TS_FILES (cmake/FyrelTranslations.cmake)")
  endif()
endforeach()

# Collects the sources (.cc, .h, .ui) of every library and program target defined in |dir| and
# below it, test executables and test files left out.
function(_fyrel_collect_translatable dir out_var)
  set(result "")
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    if(target MATCHES "(_tests|_test_child|_bench)$")
      continue()
    endif()
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    foreach(source ${sources})
      if(source MATCHES "\\$<" OR NOT source MATCHES "\\.(cc|h|ui)$" OR source MATCHES "_test\\.cc$")
        continue()
      endif()
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir} NORMALIZE)
      # Generated files (the build tree may sit inside the source tree) carry no user texts.
      cmake_path(IS_PREFIX CMAKE_BINARY_DIR ${source} generated)
      if(NOT generated AND source MATCHES "^${CMAKE_SOURCE_DIR}/" AND EXISTS ${source})
        list(APPEND result ${source})
      endif()
    endforeach()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir ${subdirs})
    _fyrel_collect_translatable(${subdir} sub_result)
    list(APPEND result ${sub_result})
  endforeach()
  set(${out_var} ${result} PARENT_SCOPE)
endfunction()

# The update_translations target: runs lupdate over the sources of the given areas (top-level
# folders) into FYREL_TS_FILES.
function(fyrel_add_update_translations)
  set(all_sources "")
  foreach(area ${ARGN})
    if(EXISTS ${CMAKE_SOURCE_DIR}/${area}/CMakeLists.txt)
      _fyrel_collect_translatable(${CMAKE_SOURCE_DIR}/${area} sources)
      list(APPEND all_sources ${sources})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES all_sources)
  list(SORT all_sources)
  qt_add_lupdate(fyrel
    TS_FILES ${FYREL_TS_FILES}
    SOURCES ${all_sources}
    INCLUDE_DIRECTORIES ${CMAKE_SOURCE_DIR}
    OPTIONS -locations none -no-obsolete)
endfunction()

# The program's translation sources. base_gui compiles them into its resources.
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

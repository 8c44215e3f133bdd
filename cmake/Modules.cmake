# What every target that holds app code is compiled with.
add_library(korvel_common INTERFACE)
target_include_directories(korvel_common INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(korvel_common INTERFACE Qt6::Core Qt6::Gui Qt6::Network Qt6::Qml Qt6::Quick Boost::headers)

# A precompiled header records the paths of its checkout, so it is never cached, and ccache is given the list of its
# headers to hash in its place.
function(korvel_precompile target)
  target_precompile_headers(${target} PRIVATE ${ARGN})
  set_target_properties(${target} PROPERTIES CXX_COMPILER_LAUNCHER "")
  file(GENERATE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${target}.dir/cmake_pch.hxx.pch.sum
       CONTENT "${Qt6_VERSION} ${ARGN}")
endfunction()

add_library(korvel_pch OBJECT ${CMAKE_CURRENT_LIST_DIR}/pch.cpp)
target_link_libraries(korvel_pch PRIVATE korvel_common)
korvel_precompile(korvel_pch
  <algorithm> <array> <coroutine> <deque> <functional> <map> <memory> <optional> <ranges> <set> <unordered_map>
  <variant> <vector> <boost/describe.hpp> <boost/mp11.hpp>
  <QColor> <QDateTime> <QDebug> <QImage> <QJsonArray> <QJsonDocument> <QJsonObject> <QPointer> <QQmlComponent>
  <QQmlEngine> <QQuickItem> <QRegularExpression> <QString> <QStringList> <QUrl> <QUrlQuery>)

# The whole app. Modules are linked whole, since a QML module that is merely linked loses its types.
add_library(korvel_app INTERFACE)

function(korvel_common_setup target)
  target_link_libraries(${target} PRIVATE korvel_common)
  target_precompile_headers(${target} REUSE_FROM korvel_pch)
endfunction()

# One library and one QML module, `Korvel.<name>`, of everything under the given folders of src/ but the files whose
# paths match the regular expression EXCLUDE.
function(korvel_module name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "EXCLUDE" FOLDERS)
  set(sources)
  set(templates)
  foreach(folder ${arg_FOLDERS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS src/${folder}/*.cpp src/${folder}/*.h)
    list(APPEND sources ${found})
    if(arg_EXCLUDE)
      list(FILTER sources EXCLUDE REGEX ${arg_EXCLUDE})
    endif()
    file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} src/${folder}/*.qml)
    list(APPEND templates ${found})
  endforeach()

  # A module is flat to QML, so its files see each other without imports.
  foreach(template ${templates})
    cmake_path(GET template FILENAME alias)
    file(STRINGS ${template} singleton REGEX "^pragma Singleton" LIMIT_COUNT 1)
    set_source_files_properties(${template} PROPERTIES QT_RESOURCE_ALIAS ${alias})
    if(singleton)
      set_source_files_properties(${template} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
    endif()
  endforeach()

  string(TOLOWER korvel_${name} target)
  add_library(${target} STATIC ${sources})
  set_target_properties(${target} PROPERTIES AUTOMOC ON AUTOGEN_ORIGIN_DEPENDS OFF)
  # moc's step knows only the files that it has seen, so it would overlook a new header.
  if(NOT sources STREQUAL "${${target}_KNOWN_SOURCES}")
    set(${target}_KNOWN_SOURCES "${sources}" CACHE INTERNAL "")
    file(REMOVE ${PROJECT_BINARY_DIR}/${target}_autogen/timestamp)
  endif()
  korvel_common_setup(${target})
  qt_add_qml_module(${target} URI Korvel.${name} VERSION 1.0 RESOURCE_PREFIX /qml
    OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml/Korvel/${name}
    DEPENDENCIES QtQuick NO_PLUGIN NO_CACHEGEN NO_LINT QML_FILES ${templates})

  # The generated type registration includes headers by base name.
  list(TRANSFORM sources REPLACE "/[^/]*$" "" OUTPUT_VARIABLE folders)
  list(REMOVE_DUPLICATES folders)
  set_source_files_properties(${PROJECT_BINARY_DIR}/${target}_qmltyperegistrations.cpp
    PROPERTIES INCLUDE_DIRECTORIES "${folders}")

  target_link_libraries(korvel_app INTERFACE $<LINK_LIBRARY:WHOLE_ARCHIVE,${target}>)
endfunction()

# An executable that holds the whole app.
function(korvel_executable target)
  add_executable(${target} ${ARGN})
  korvel_common_setup(${target})
  target_link_libraries(${target} PRIVATE korvel_app)
endfunction()

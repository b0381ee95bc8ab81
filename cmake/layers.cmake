# The layers, enforced by the compiler: each library's include path holds
# its own headers and, through the libraries it links, theirs; nothing
# else of src/. A header that reaches across the layers is not found.
#
# A library's headers are those its sources list, and the header beside
# each listed source file (foo.h beside foo.cpp). Each is reached through a
# forwarding header in a tree of the library's own in the build directory
# (include/<library>/), kept as src/ lays them out so that every include
# keeps its spelling: one line that includes the real file by its full
# path. Without symbolic links the layers hold on any file system, and the
# compiler's messages, its dependency lists and an editor's jumps name the
# file in src/. A forwarding header is written only when its line changes,
# so configuring again rebuilds nothing.

set(CORVANEL_HEADER_TREES ${CMAKE_BINARY_DIR}/include)

# Makes <tree> hold exactly the forwarding headers named by the paths
# <relatives>, each to the file of the same path under <real_root>; what
# else the tree holds leaves it.
function(corvanel_forwarding_tree tree real_root relatives)
  # A build made when the trees were links: links go, never written through.
  file(GLOB_RECURSE present LIST_DIRECTORIES true ${tree}/*)
  foreach(path IN LISTS present)
    if(IS_SYMLINK ${path})
      file(REMOVE ${path})
    endif()
  endforeach()
  file(GLOB_RECURSE present RELATIVE ${tree} ${tree}/*)
  foreach(relative IN LISTS present)
    if(NOT relative IN_LIST relatives)
      file(REMOVE ${tree}/${relative})
    endif()
  endforeach()
  foreach(relative IN LISTS relatives)
    set(header ${tree}/${relative})
    set(line "#include \"${real_root}/${relative}\"\n")
    if(EXISTS ${header})
      file(READ ${header} written)
      if(written STREQUAL line)
        continue()
      endif()
    endif()
    file(WRITE ${header} "${line}")
  endforeach()
endfunction()

# Qt as the drawing layers see it: Qt Core and Qt Gui and nothing else, so
# that no Qt Widgets header (<QWidget>, <QtWidgets/QWidget>) is found there.
# Qt's own targets put the whole Qt header folder on the include path; this
# one links Qt Gui with the two modules' own folders (<QPainter>) and a tree
# of forwarding headers that holds only them (<QtGui/QPainter>).
function(corvanel_add_qt_gui_only name)
  set(root ${CORVANEL_HEADER_TREES}/qt_gui_only)
  # Qt's header folder: where Qt Core's own folder lies.
  get_target_property(core_dirs Qt6::Core INTERFACE_INCLUDE_DIRECTORIES)
  list(FILTER core_dirs INCLUDE REGEX "/QtCore$")
  list(GET core_dirs 0 core_dir)
  cmake_path(GET core_dir PARENT_PATH qt_headers)
  set(dirs ${root})
  set(headers)
  foreach(module QtCore QtGui)
    file(GLOB_RECURSE module_headers RELATIVE ${qt_headers} ${qt_headers}/${module}/*)
    list(APPEND headers ${module_headers})
    list(APPEND dirs ${qt_headers}/${module})
  endforeach()
  corvanel_forwarding_tree(${root} ${qt_headers} "${headers}")
  foreach(qt Qt6::Platform Qt6::Core Qt6::Gui)
    get_target_property(qt_dirs ${qt} INTERFACE_INCLUDE_DIRECTORIES)
    foreach(dir IN LISTS qt_dirs)
      # Only the platform's own settings (mkspecs) beside the two modules.
      if(dir MATCHES "/mkspecs/")
        list(APPEND dirs ${dir})
      endif()
    endforeach()
  endforeach()
  add_library(${name} INTERFACE)
  target_include_directories(${name} SYSTEM INTERFACE ${dirs})
  target_compile_definitions(${name} INTERFACE
    $<TARGET_PROPERTY:Qt6::Core,INTERFACE_COMPILE_DEFINITIONS>
    $<TARGET_PROPERTY:Qt6::Gui,INTERFACE_COMPILE_DEFINITIONS>)
  target_compile_options(${name} INTERFACE
    $<TARGET_PROPERTY:Qt6::Core,INTERFACE_COMPILE_OPTIONS>
    $<TARGET_PROPERTY:Qt6::Gui,INTERFACE_COMPILE_OPTIONS>)
  target_link_libraries(${name} INTERFACE $<LINK_ONLY:Qt6::Gui>)
endfunction()

# Writes each library's tree of forwarding headers and puts the tree on its
# include path. Call once every library has listed its sources.
function(corvanel_header_trees)
  set(src ${PROJECT_SOURCE_DIR}/src)
  set(owned)
  foreach(library IN LISTS ARGN)
    set(tree ${CORVANEL_HEADER_TREES}/${library})
    get_target_property(library_dir ${library} SOURCE_DIR)
    get_target_property(sources ${library} SOURCES)
    # Listed afresh on every configure: a header taken off a list leaves
    # the tree.
    set(relatives)
    foreach(source IN LISTS sources)
      if(source MATCHES "^\\$<")
        continue()
      endif()
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${library_dir} NORMALIZE)
      cmake_path(REPLACE_EXTENSION source LAST_ONLY .h OUTPUT_VARIABLE header)
      if(NOT source MATCHES "\\.h$" AND NOT EXISTS ${header})
        continue()
      endif()
      cmake_path(IS_PREFIX src ${header} NORMALIZE in_src)
      if(NOT in_src)
        continue()
      endif()
      cmake_path(RELATIVE_PATH header BASE_DIRECTORY ${src} OUTPUT_VARIABLE relative)
      list(APPEND relatives ${relative})
      list(APPEND owned ${header})
    endforeach()
    list(REMOVE_DUPLICATES relatives)
    corvanel_forwarding_tree(${tree} ${src} "${relatives}")
    # An include that climbs out of its folder ("../") would find a header
    # beside the real one in src/, whatever the include path holds.
    foreach(file IN LISTS sources owned)
      cmake_path(ABSOLUTE_PATH file BASE_DIRECTORY ${library_dir} NORMALIZE)
      if(EXISTS ${file})
        file(STRINGS ${file} climbing REGEX "^#include [\"<][^\">]*\\.\\./")
        if(climbing)
          message(FATAL_ERROR "${file}: an include climbs out of its folder: ${climbing}")
        endif()
      endif()
    endforeach()
    target_include_directories(${library} PUBLIC ${tree})
  endforeach()

  # Every header of src/ belongs to a library: one that none lists would be
  # found by no source.
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${src}/*.h)
  foreach(header IN LISTS headers)
    if(NOT header IN_LIST owned)
      cmake_path(RELATIVE_PATH header BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE shown)
      message(FATAL_ERROR "${shown} belongs to no library: list it beside its sources in its "
                          "folder's CMakeLists.txt")
    endif()
  endforeach()
endfunction()

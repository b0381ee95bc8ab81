# Preprocesses one-line sources with the very command the build compiles
# each library's sources with (from compile_commands.json): an include
# across the layers must fail because its header is not found, and the
# includes a library may use must be found.
#   cmake -DBUILD_DIR=<build folder> -DWORK_DIR=<scratch folder> -P crossing_includes.cmake

# library | include line | "found" or "not found"
set(cases
  "corvanel_diagrams|#include \"content/teaching_texts.h\"|not found"
  "corvanel_diagrams|#include <content/teaching_texts.h>|not found"
  "corvanel_diagrams|#include \"app/corvanel_window.h\"|not found"
  "corvanel_diagrams|#include <controls/steppers.h>|not found"
  "corvanel_diagrams|#include \"platform/vector_pictures.h\"|not found"
  "corvanel_diagrams|#include <platform/canvas.h>|not found"
  "corvanel_diagrams|#include <QtWidgets/QWidget>|not found"
  "corvanel_diagrams|#include <QWidget>|not found"
  "corvanel_diagrams|#include <QtWidgets>|not found"
  "corvanel_diagrams|#include <QtPrintSupport/QPrinter>|not found"
  "corvanel_diagrams|#include \"drawing/graphics.h\"|found"
  "corvanel_diagrams|#include \"model/solar_model.h\"|found"
  "corvanel_diagrams|#include <diagrams/shared/palette.h>|found"
  "corvanel_diagrams|#include <QtGui/QImage>|found"
  "corvanel_model|#include \"drawing/graphics.h\"|not found"
  "corvanel_model|#include <QtCore/QString>|not found"
  "corvanel_model|#include \"model/bounded_array.h\"|found"
  "corvanel_drawing|#include \"model/solar_model.h\"|not found"
  "corvanel_drawing|#include \"platform/canvas.h\"|not found"
  "corvanel_drawing|#include <QtWidgets/QWidget>|not found"
  "corvanel_drawing|#include <QPainter>|found"
  "corvanel_platform|#include \"diagrams/shared/palette.h\"|not found"
  "corvanel_platform|#include \"app/control_table.h\"|not found"
  "corvanel_platform|#include <QtWidgets/QWidget>|found"
  "corvanel_controls|#include \"app/corvanel_window.h\"|not found"
  "corvanel_controls|#include \"tabs/tab_definition.h\"|not found"
  "corvanel_controls|#include \"content/teaching_texts.h\"|not found"
  "corvanel_controls|#include \"diagrams/shared/palette.h\"|not found"
  "corvanel_controls|#include \"model/solar_model.h\"|found"
  "corvanel_content|#include \"app/big_ideas_window.h\"|not found"
  "corvanel_content|#include \"controls/tab_host.h\"|not found"
  "corvanel_content|#include \"tabs/tab_registry.h\"|not found"
  "corvanel_content|#include \"platform/text_area.h\"|found"
  "corvanel_tabs|#include \"app/corvanel_window.h\"|not found"
  "corvanel_tabs|#include \"app/control_table.h\"|not found"
  "corvanel_tabs|#include \"controls/tab_host.h\"|found"
  "corvanel_tabs|#include \"content/teaching_texts.h\"|found"
  "corvanel_tabs|#include \"diagrams/earth_view/earth_view_diagram.h\"|found"
  "corvanel_window|#include \"content/teaching_texts.h\"|found"
  "corvanel_window|#include \"tabs/tab_registry.h\"|found"
)

file(READ ${BUILD_DIR}/compile_commands.json commands)
string(JSON count LENGTH "${commands}")
math(EXPR last "${count} - 1")

# The command that compiles a source of each library, with the source and
# its outputs left out: command_<library> and dir_<library>.
set(libraries)
foreach(case IN LISTS cases)
  string(REGEX MATCH "^[^|]+" library "${case}")
  list(APPEND libraries ${library})
endforeach()
list(REMOVE_DUPLICATES libraries)
foreach(i RANGE ${last})
  string(JSON entry GET "${commands}" ${i})
  string(JSON command GET "${entry}" command)
  foreach(library IN LISTS libraries)
    # The object the command writes lies in the library's own folder.
    if(DEFINED command_${library} OR NOT command MATCHES " -o [^ ]*/${library}\\.dir/")
      continue()
    endif()
    string(JSON dir_${library} GET "${entry}" directory)
    separate_arguments(words UNIX_COMMAND "${command}")
    set(kept)
    set(skip_next FALSE)
    foreach(word IN LISTS words)
      if(skip_next)
        set(skip_next FALSE)
      elseif(word MATCHES "^-(o|c|MF|MT)$")
        set(skip_next TRUE)
      elseif(NOT (word STREQUAL "-MD" OR word MATCHES "ccache$"))
        list(APPEND kept "${word}")
      endif()
    endforeach()
    set(command_${library} "${kept}")
  endforeach()
  # Each entry is read from the whole text again: stop once every library
  # has its command.
  set(all_found TRUE)
  foreach(library IN LISTS libraries)
    if(NOT DEFINED command_${library})
      set(all_found FALSE)
    endif()
  endforeach()
  if(all_found)
    break()
  endif()
endforeach()
foreach(library IN LISTS libraries)
  if(NOT DEFINED command_${library})
    message(FATAL_ERROR "no source of ${library} in ${BUILD_DIR}/compile_commands.json")
  endif()
endforeach()

file(MAKE_DIRECTORY ${WORK_DIR})
set(failures 0)
set(n 0)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 library)
  list(GET parts 1 line)
  list(GET parts 2 expected)
  math(EXPR n "${n} + 1")
  set(source ${WORK_DIR}/case_${n}.cpp)
  file(WRITE ${source} "${line}\n")
  execute_process(COMMAND ${command_${library}} -E -o /dev/null ${source}
                  WORKING_DIRECTORY ${dir_${library}} RESULT_VARIABLE result
                  ERROR_VARIABLE errors)
  string(REGEX MATCH "[\"<]([^\">]+)[\">]" header "${line}")
  set(header ${CMAKE_MATCH_1})
  if(expected STREQUAL "found")
    if(NOT result EQUAL 0)
      message(SEND_ERROR "${library}: '${line}' should be found:\n${errors}")
      math(EXPR failures "${failures} + 1")
    endif()
  elseif(result EQUAL 0)
    message(SEND_ERROR "${library}: '${line}' was found; it crosses the layers")
    math(EXPR failures "${failures} + 1")
  elseif(NOT errors MATCHES "${header}: No such file or directory")
    message(SEND_ERROR "${library}: '${line}' failed, but not for want of its header:\n${errors}")
    math(EXPR failures "${failures} + 1")
  endif()
endforeach()
if(failures GREATER 0)
  message(FATAL_ERROR "${failures} of ${n} include cases went wrong")
endif()
message(STATUS "${n} include cases as the layers allow")

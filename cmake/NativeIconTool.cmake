# SPDX-License-Identifier: GPL-2.0-or-later
# The icon tool for the machine that builds, in a cross build (Windows,
# another architecture), whose own programs cannot run there: built from these
# sources (the engine alone) in a folder of its own, native-tools/.
# -DORVOKKI_ICON_TOOL=PATH takes one built already instead.
# Usage: orvokki_native_icon_tool(OUT) sets OUT to the tool's path; a rule
# that runs it depends on that path and on the target orvokki_native_icon_tool.
set(ORVOKKI_ICON_TOOL "" CACHE FILEPATH
  "A native orvokki-icon for a cross build to draw its icons with; built here when empty")
function(orvokki_native_icon_tool out)
  set(dir ${PROJECT_BINARY_DIR}/native-tools)
  set(tool ${dir}/tools/icon/orvokki-icon)
  if(ORVOKKI_ICON_TOOL)
    set(tool ${ORVOKKI_ICON_TOOL})
    if(NOT TARGET orvokki_native_icon_tool)
      add_custom_target(orvokki_native_icon_tool)
    endif()
  elseif(NOT TARGET orvokki_native_icon_tool)
    include(ExternalProject)
    set(launchers)
    foreach(language C CXX)
      if(CMAKE_${language}_COMPILER_LAUNCHER)
        list(APPEND launchers -DCMAKE_${language}_COMPILER_LAUNCHER=${CMAKE_${language}_COMPILER_LAUNCHER})
      endif()
    endforeach()
    ExternalProject_Add(orvokki_native_icon_tool
      SOURCE_DIR ${PROJECT_SOURCE_DIR}
      BINARY_DIR ${dir}
      CMAKE_ARGS -DORVOKKI_CORE_ONLY=ON -DORVOKKI_TESTS=OFF -DCMAKE_BUILD_TYPE=Release
                 -DORVOKKI_WERROR=${ORVOKKI_WERROR} ${launchers}
      BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR> --target orvokki-icon
      INSTALL_COMMAND ""
      BUILD_BYPRODUCTS ${tool}
      BUILD_ALWAYS ON)
  endif()
  set(${out} ${tool} PARENT_SCOPE)
endfunction()

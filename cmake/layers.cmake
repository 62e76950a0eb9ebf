# The layers are kept by the build, not by review: there is no include folder
# for the whole tree. Each library gets an include root of its own in the build
# tree, holding links to its own headers only, at their paths from the top of
# the tree (build/include/framework_core/framework/core/display.h). Includes
# stay written from the top ("framework/core/display.h"), and a header is found
# only by code that links its library, directly or through a PUBLIC link. An
# include from a lower layer to a higher one fails with "No such file".
#
#   vt_headers(target)                  every header of the current folder
#   vt_headers(target HEADERS a.h ...)  only these (a folder with two libraries)
#   vt_headers(target EXCEPT a.h ...)   every header but these
#
# Subfolders are not part of a folder's headers: each has its own libraries.
# An executable or a test gets its folder's headers PRIVATE.
function(vt_headers target)
  cmake_parse_arguments(H "" "" "HEADERS;EXCEPT" ${ARGN})
  file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  if(H_HEADERS)
    set(headers ${H_HEADERS})
  else()
    file(GLOB headers CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
         ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    if(H_EXCEPT)
      list(REMOVE_ITEM headers ${H_EXCEPT})
    endif()
  endif()
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root}/${folder})
  foreach(header IN LISTS headers)
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${header} ${root}/${folder}/${header} SYMBOLIC)
  endforeach()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE")
    target_include_directories(${target} PRIVATE ${root})
  elseif(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()

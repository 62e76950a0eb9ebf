# The splash picture lives in the last 64768 bytes of the program file.
#
#   vt_append_splash(target [INSTALL_DESTINATION dir])
#
# After every link of target, appends the picture block to its file. With
# INSTALL_DESTINATION (the folder the target is installed to, relative to the
# install prefix; call it after the target's install()), an install puts the
# block back onto the installed file when stripping or rewriting removed it.
set(VT_SPLASH_BLOCK ${CMAKE_BINARY_DIR}/splash_picture.bin CACHE INTERNAL "The drawn splash picture block")

function(vt_append_splash target)
  cmake_parse_arguments(S "" "INSTALL_DESTINATION" "" ${ARGN})
  add_dependencies(${target} splash_block)
  # A new picture relinks the program, so the block on it is never stale.
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${VT_SPLASH_BLOCK})
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND splash_picture append ${VT_SPLASH_BLOCK} $<TARGET_FILE:${target}>
    COMMENT "Appending the splash picture to ${target}"
    VERBATIM)
  if(S_INSTALL_DESTINATION)
    install(CODE "execute_process(COMMAND \"$<TARGET_FILE:splash_picture>\" append-if-missing
      \"${VT_SPLASH_BLOCK}\"
      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${S_INSTALL_DESTINATION}/$<TARGET_FILE_NAME:${target}>\"
      COMMAND_ERROR_IS_FATAL ANY)")
  endif()
endfunction()

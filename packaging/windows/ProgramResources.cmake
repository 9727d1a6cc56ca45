# The Windows program's icon and version resource, compiled into quorvane.exe. The icon file is
# rendered from the scalable emblem by the Linux build's renderer.
add_custom_command(OUTPUT ${QV_WINDOWS_ICON}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging/windows
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${QV_HOST_TOOLS}/render_icons
          ${CMAKE_SOURCE_DIR}/packaging/org.example.quorvane.svg ${QV_WINDOWS_ICON} 16 24 32 48 64 256
  DEPENDS ${CMAKE_SOURCE_DIR}/packaging/org.example.quorvane.svg
  COMMENT "Rendering the emblem as the Windows icon"
  VERBATIM)
configure_file(${CMAKE_CURRENT_LIST_DIR}/quorvane.rc.in ${CMAKE_CURRENT_BINARY_DIR}/quorvane.rc @ONLY)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/quorvane.rc PROPERTIES OBJECT_DEPENDS ${QV_WINDOWS_ICON})
target_sources(quorvane PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/quorvane.rc ${QV_WINDOWS_ICON})
set_target_properties(quorvane PROPERTIES WIN32_EXECUTABLE ON)

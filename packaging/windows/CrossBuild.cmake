# What a Windows build made on Linux shares between its folders: the program's icon file, the DLLs
# it ships, and Wine to run its programs.
set(QV_WINDOWS_ICON ${CMAKE_BINARY_DIR}/packaging/windows/quorvane.ico)

# Runs the Windows programs of a cross build under Wine, through wine-run (made here), which gives
# them the Qt and MinGW DLLs, a Wine prefix of the build's own and the QT_* variables of its
# environment: every add_test of a target and every build-time renderer goes through it.
get_filename_component(qv_qt_bin ${Qt6Core_DIR}/../../../bin ABSOLUTE)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
                OUTPUT_VARIABLE qv_libstdcxx OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libwinpthread-1.dll
                OUTPUT_VARIABLE qv_winpthread OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(qv_gcc_dlls ${qv_libstdcxx} DIRECTORY)
get_filename_component(qv_pthread_dlls ${qv_winpthread} DIRECTORY)
# The DLLs that every program of ours needs beside the system's: the portable folder and the
# installer ship them.
set(QV_MINGW_RUNTIME ${qv_gcc_dlls}/libstdc++-6.dll ${qv_gcc_dlls}/libgcc_s_seh-1.dll ${qv_winpthread})
set(QV_QT_PREFIX ${qv_qt_bin}/..)
set(QV_WINEPREFIX ${CMAKE_BINARY_DIR}/wineprefix)
set(QV_WINE_FONT_DIR /usr/share/fonts/truetype/liberation)
set(QV_WINE_DLL_PATH "${qv_qt_bin};${qv_gcc_dlls};${qv_pthread_dlls}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.in ${CMAKE_BINARY_DIR}/wine-run @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run)

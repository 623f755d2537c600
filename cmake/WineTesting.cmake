# Runs the tests of a Windows build under Wine, in a Wine prefix of the build
# folder's own, with the DLLs of Qt and of the MinGW runtime on its search path.
# Every test of the build is labelled `wine`.
find_program(WINE wine REQUIRED)
set_property(DIRECTORY PROPERTY LABELS wine)

set(WINE_TEST_PREFIX ${CMAKE_BINARY_DIR}/wine)
# Wine writes menu entries and file types for the desktop into the home and
# its XDG folders; it gets a home of its own here, so the user's stays as it is.
set(WINE_TEST_HOME ${CMAKE_BINARY_DIR}/wine_home)
file(MAKE_DIRECTORY ${WINE_TEST_HOME})
if(NOT EXISTS ${WINE_TEST_PREFIX}/system.reg)
  message(STATUS "Creating the Wine prefix for the tests")
  # Without Wine's .NET and HTML engines, which wineboot would offer to download.
  execute_process(COMMAND ${CMAKE_COMMAND} -E env WINEPREFIX=${WINE_TEST_PREFIX} WINEDEBUG=-all
                    HOME=${WINE_TEST_HOME} --unset=XDG_CONFIG_HOME --unset=XDG_DATA_HOME
                    --unset=XDG_CACHE_HOME --unset=XDG_STATE_HOME
                    WINEDLLOVERRIDES=mscoree,mshtml=
                    wineboot -i
                  COMMAND_ERROR_IS_FATAL ANY)
endif()

# Wine sees the Unix root as drive Z:.
get_filename_component(qt_bin_dir ${Qt6_DIR}/../../../bin ABSOLUTE)
include(${CMAKE_CURRENT_LIST_DIR}/MinGWRuntime.cmake)
quillomar_mingw_runtime(mingw_dlls)
set(WINE_TEST_PATH "Z:${qt_bin_dir}")
foreach(dll IN LISTS mingw_dlls)
  get_filename_component(dir ${dll} DIRECTORY)
  string(APPEND WINE_TEST_PATH ";Z:${dir}")
endforeach()

# The Song and Hei faces, and a Latin face for the user-interface texts.
set(WINE_TEST_FONT_DIR ${CMAKE_BINARY_DIR}/wine_fonts)
file(MAKE_DIRECTORY ${WINE_TEST_FONT_DIR})
foreach(font IN ITEMS arphic/uming.ttc wqy/wqy-zenhei.ttc dejavu/DejaVuSans.ttf)
  get_filename_component(name ${font} NAME)
  file(CREATE_LINK /usr/share/fonts/truetype/${font} ${WINE_TEST_FONT_DIR}/${name} SYMBOLIC)
endforeach()
set(WINE_TEST_FONT_DIR "Z:${WINE_TEST_FONT_DIR}")

configure_file(${CMAKE_CURRENT_LIST_DIR}/wine_run.sh.in wine_run.sh @ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR sh ${CMAKE_BINARY_DIR}/wine_run.sh)

# The Qt test programs, all in tests/window, find Qt's plugins in Qt's folder
# and Qt's own Chinese texts in Debian's, where the Windows Qt has none.
get_filename_component(qt_prefix ${qt_bin_dir} DIRECTORY)
file(WRITE ${CMAKE_BINARY_DIR}/tests/window/qt.conf
  "[Paths]\nPrefix = Z:${qt_prefix}\nTranslations = Z:/usr/share/qt6/translations\n")

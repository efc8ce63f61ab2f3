# Test programs of a cross build for Windows run under Wine, each in a Wine
# prefix of its own copied from a template made once in the build tree
# (wine.py): CMake puts the runner before every test command that names a
# program of the build. The Qt variables of a test's environment reach the
# program renamed as Wine wants them (WINEQT_*).
find_program(WINE wine)
if(NOT WINE)
    message(WARNING "wine not found (packages wine64, wine): the tests of this Windows build cannot run")
endif()
find_package(Python3 REQUIRED COMPONENTS Interpreter)
include(${PROJECT_SOURCE_DIR}/packaging/windows/Runtime.cmake)
set(DRUVELLE_WINE_TEMPLATE ${PROJECT_BINARY_DIR}/wine/template)
set(wine_runner ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/wine.py --template ${DRUVELLE_WINE_TEMPLATE})
foreach(folder IN LISTS DRUVELLE_WINDOWS_DLL_FOLDERS)
    list(APPEND wine_runner --path ${folder})
endforeach()
set(CMAKE_CROSSCOMPILING_EMULATOR ${wine_runner})

# Qt's offscreen platform on Windows reads its fonts from Qt's own lib/fonts
# folder, which holds none: texts would be measured without fonts. The
# widget tests run on the Windows platform instead, the one the program has,
# on wine.py's private 800 x 600 display (the offscreen screen's size) with
# a window manager. Runs when this folder's CMakeLists.txt ends, so that it
# sees every test.
function(druvelle_wine_platforms)
    get_property(tests DIRECTORY PROPERTY TESTS)
    foreach(test IN LISTS tests)
        get_test_property(${test} LABELS labels)
        if("widget" IN_LIST labels)
            set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT DRUVELLE_WINE_QPA_PLATFORM=windows)
        endif()
    endforeach()
endfunction()
cmake_language(DEFER CALL druvelle_wine_platforms)

# The folders of the DLLs a program of the cross build loads: Qt's, and the
# compiler's runtime (libstdc++ and libgcc beside the compiler's libraries,
# libwinpthread in the MinGW tree). Sets DRUVELLE_WINDOWS_DLL_FOLDERS.
get_target_property(qt_core Qt6::Core IMPORTED_LOCATION_RELEASE)
if(NOT qt_core)
    get_target_property(qt_core Qt6::Core IMPORTED_LOCATION)
endif()
get_filename_component(qt_dlls ${qt_core} DIRECTORY)
set(DRUVELLE_WINDOWS_DLL_FOLDERS ${qt_dlls})
foreach(dll libstdc++-6.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll} OUTPUT_VARIABLE found
                    OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${found}")
        message(FATAL_ERROR "${CMAKE_CXX_COMPILER} does not know where ${dll} is")
    endif()
    get_filename_component(dll_folder ${found} DIRECTORY)
    get_filename_component(dll_folder ${dll_folder} REALPATH)
    list(APPEND DRUVELLE_WINDOWS_DLL_FOLDERS ${dll_folder})
endforeach()
list(REMOVE_DUPLICATES DRUVELLE_WINDOWS_DLL_FOLDERS)

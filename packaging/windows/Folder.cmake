# Lays out the program's folder (cmake -P, from packaging/windows/CMakeLists.txt):
# the program, its plugins, and every DLL that they import and that is not
# the system's, found in DLL_FOLDERS. Also writes FILE_LIST, the installer's
# list of files to install and to remove.
#   FOLDER, FILE_LIST, STAMP, PROGRAM, OBJDUMP
#   PLUGINS      subfolder=plugin-file pairs
#   DLL_FOLDERS  where Qt's and the compiler's DLLs are
file(REMOVE_RECURSE ${FOLDER})
file(MAKE_DIRECTORY ${FOLDER})
file(COPY ${PROGRAM} DESTINATION ${FOLDER})
get_filename_component(program_name ${PROGRAM} NAME)
set(laid_out ${program_name})
set(modules)
foreach(pair IN LISTS PLUGINS)
    string(REPLACE "=" ";" pair "${pair}")
    list(GET pair 0 subfolder)
    list(GET pair 1 plugin)
    file(COPY ${plugin} DESTINATION ${FOLDER}/${subfolder})
    get_filename_component(name ${plugin} NAME)
    list(APPEND laid_out ${subfolder}/${name})
    list(APPEND modules ${plugin})
endforeach()

# Windows' own DLLs are in none of DLL_FOLDERS, so they stay unresolved:
# nothing of the system is shipped.
set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM windows+pe)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL objdump)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND ${OBJDUMP})
file(GET_RUNTIME_DEPENDENCIES
     EXECUTABLES ${PROGRAM}
     MODULES ${modules}
     DIRECTORIES ${DLL_FOLDERS}
     RESOLVED_DEPENDENCIES_VAR dlls
     UNRESOLVED_DEPENDENCIES_VAR system_dlls
     PRE_EXCLUDE_REGEXES "^api-ms-" "^ext-ms-")
foreach(dll IN LISTS dlls)
    file(COPY ${dll} DESTINATION ${FOLDER})
    get_filename_component(name ${dll} NAME)
    list(APPEND laid_out ${name})
endforeach()
list(SORT laid_out)

# The installer's lists: files by name, so that uninstalling removes what
# was installed and nothing else.
set(install "!macro DruvelleInstallFiles\n")
set(remove "!macro DruvelleRemoveFiles\n")
set(subfolders)
set(size 0)
foreach(file IN LISTS laid_out)
    get_filename_component(subfolder ${file} DIRECTORY)
    string(REPLACE "/" "\\" windows_file "${file}")
    string(REPLACE "/" "\\" windows_subfolder "${subfolder}")
    if(subfolder)
        string(APPEND install "    SetOutPath \"$INSTDIR\\${windows_subfolder}\"\n")
        list(APPEND subfolders ${windows_subfolder})
    else()
        string(APPEND install "    SetOutPath \"$INSTDIR\"\n")
    endif()
    string(APPEND install "    File \"${FOLDER}/${file}\"\n")
    string(APPEND remove "    Delete \"$INSTDIR\\${windows_file}\"\n")
    file(SIZE ${FOLDER}/${file} bytes)
    math(EXPR size "${size} + ${bytes}")
endforeach()
list(REMOVE_DUPLICATES subfolders)
foreach(subfolder IN LISTS subfolders)
    string(APPEND remove "    RMDir \"$INSTDIR\\${subfolder}\"\n")
endforeach()
string(APPEND install "    SetOutPath \"$INSTDIR\"\n!macroend\n")
string(APPEND remove "!macroend\n")
math(EXPR size_kb "(${size} + 1023) / 1024")
file(WRITE ${FILE_LIST} "; Written by Folder.cmake from ${FOLDER}.\n!define SIZE_KB ${size_kb}\n\n${install}\n${remove}")
list(JOIN laid_out "\n  " shown)
message(STATUS "Druvelle/ (${size_kb} KiB):\n  ${shown}")
file(TOUCH ${STAMP})

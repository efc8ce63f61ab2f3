# Run by the build before each library compiles (see src/CMakeLists.txt):
#   cmake -DLIBRARY=druvelle_core -DFILES_LIST=<file> -DSTAMP=<file> -P CheckIncludes.cmake
#
# The include roots decide what a library's includes can reach, but only for
# includes that name a header by its path under a root ("oracle/Random.h").
# A header next to the including file ("Random.h"), or one reached from it
# ("../ui/Form.h"), is found in the source tree whatever the roots say, so
# the files of a library may include only by root path; the one header at
# the top of the roots, ProgramIdentity.h, and moc's output are the
# exceptions.
include(${FILES_LIST})
set(wrong "")
foreach(file IN LISTS files)
    file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS lines)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*$" "\\1" header "${line}")
        if(header STREQUAL "ProgramIdentity.h" OR header MATCHES "\\.moc$")
            continue()
        endif()
        if(header MATCHES "(^|/)\\.\\.?/" OR NOT header MATCHES "^[A-Za-z0-9_]+/[^/]+$")
            string(APPEND wrong "\n  ${file}: #include \"${header}\"")
        endif()
    endforeach()
endforeach()
if(wrong)
    message(FATAL_ERROR "${LIBRARY}: include project headers by their path under an include root, "
                        "e.g. #include \"oracle/TreeCatalogue.h\":${wrong}")
endif()
file(TOUCH ${STAMP})

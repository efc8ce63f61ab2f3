# The version as Windows writes it, four numbers (1.10 is 1,10,0,0), for the
# program's version information and the installer's.
set(DRUVELLE_VERSION_QUAD ${PROJECT_VERSION_MAJOR})
foreach(part MINOR PATCH TWEAK)
    if("${PROJECT_VERSION_${part}}" STREQUAL "")
        string(APPEND DRUVELLE_VERSION_QUAD ",0")
    else()
        string(APPEND DRUVELLE_VERSION_QUAD ",${PROJECT_VERSION_${part}}")
    endif()
endforeach()

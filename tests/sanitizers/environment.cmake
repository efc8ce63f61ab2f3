# In a sanitized build every test runs with these options: the first report
# ends the process with status 23, which fails the test; the end-to-end
# scripts pass them on to the program they start and look for the same status
# and report on its output.
if(NOT DRUVELLE_SANITIZE)
    return()
endif()

set(sanitizer_status 23)
# intercept_tls_get_addr=0: the leak checker of GCC 12 guesses the bounds of
# a thread's dynamically allocated TLS block (a library loaded at run time,
# such as a Qt plugin's) from its address: a block that starts 16 bytes into
# a page is taken to follow a header of old glibc versions. Since glibc 2.25
# such blocks come from the sanitizer's own malloc, and one that lands there
# makes it read the heap's chunk header as bounds and scan a range that is not
# mapped: "Tracer caught signal 11" at the program's end, as often as the
# allocations of a run (locale, D-Bus, ...) put the block there. Without the
# guess the blocks are still scanned, as heap chunks reached from the
# thread's TLS vector.
set(sanitizer_environment
    "ASAN_OPTIONS=halt_on_error=1:exitcode=${sanitizer_status}:detect_leaks=1:check_initialization_order=1:detect_stack_use_after_return=1:intercept_tls_get_addr=0"
    "LSAN_OPTIONS=exitcode=${sanitizer_status}:suppressions=${CMAKE_CURRENT_LIST_DIR}/lsan.supp:print_suppressions=0"
    "UBSAN_OPTIONS=halt_on_error=1:exitcode=${sanitizer_status}:print_stacktrace=1")

# Runs when this folder's CMakeLists.txt ends, so that it sees every test.
function(druvelle_sanitizer_environment)
    get_property(tests DIRECTORY PROPERTY TESTS)
    foreach(test IN LISTS tests)
        set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT ${sanitizer_environment})
        set_property(TEST ${test} APPEND PROPERTY LABELS checked)
    endforeach()
    # The package test checks what is shipped: an instrumented program names
    # its build folder, so the sanitized suite joined to the plain run leaves
    # it out (tests/joined).
    if(TEST e2e_package)
        set_property(TEST e2e_package APPEND PROPERTY LABELS plain_build_only)
    endif()
endfunction()
cmake_language(DEFER CALL druvelle_sanitizer_environment)

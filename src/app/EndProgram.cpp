#include "app/EndProgram.h"

#include "app/SingleInstance.h"

#include "ui/Form.h"

#include <cstdio>
#include <cstdlib>

// GCC says __SANITIZE_ADDRESS__, clang __has_feature (which Qt defines as 0
// for compilers that lack it).
#if defined(__SANITIZE_ADDRESS__)
#define DRUVELLE_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DRUVELLE_LEAK_CHECK 1
#endif
#endif
#ifdef DRUVELLE_LEAK_CHECK
#include <sanitizer/lsan_interface.h>
#endif

namespace modHelp {
namespace {

bool ending = false;

std::function<void(int)>& processEnd()
{
    static std::function<void(int)> end = [](int status) {
        SingleInstance::releaseHeld();
        std::fflush(nullptr);
#ifdef DRUVELLE_LEAK_CHECK
        // _Exit skips the leak checker's exit hook; a sanitized build checks
        // here, and a leak ends the process with the checker's status.
        __lsan_do_leak_check();
#endif
        // At once: no later statement and no queued event runs.
        std::_Exit(status);
    };
    return end;
}

} // namespace

void EndProgram()
{
    if (ending)
        return;
    ending = true;
    for (Form* form : Form::loadedForms())
        form->unload();
    processEnd()(0);
}

bool isEnding()
{
    return ending;
}

void setProcessEnd(std::function<void(int)> end)
{
    processEnd() = std::move(end);
}

void resetEnding()
{
    ending = false;
}

} // namespace modHelp

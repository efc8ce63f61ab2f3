#include "EndProgram.h"

#include "SingleInstance.h"

#include "../ui/Form.h"

#include <cstdio>
#include <cstdlib>

namespace modHelp {
namespace {

bool ending = false;

std::function<void(int)>& processEnd()
{
    static std::function<void(int)> end = [](int status) {
        SingleInstance::releaseHeld();
        std::fflush(nullptr);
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

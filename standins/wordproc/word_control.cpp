/*
 * Keeps hold of the Word that runs on a machine and lets other tasks reach it. The program calls
 * attach and detach around its run, and the processor pointer set between them is what running()
 * tests, so start, task and inWord all depend on it. start launches a program file, while inWord
 * has the scheduler run a function on Word's stack.
 */
#include "standins/wordproc/word_control.h"

#include "standins/wordproc/wordproc_program.h"
#include "standins/wordproc/word_processor.h"

#include "platform/kernel/kernel.h"
#include "platform/kernel/machine.h"

namespace standin::wordproc {

WordControl& WordControl::of(platform::Machine& machine) { return machine.service<WordControl>(); }

std::string WordControl::start(int show) { return start(show, kProgramPath); }

std::string WordControl::start(int show, const std::string& programPath)
{
    if (running())
        return {};
    UINT result = WinExec(programPath.c_str(), static_cast<UINT>(show));
    // WinExec reports failure by a value below 32, so 31 is an error and 32 a start.
    if (result < 32)
        return "cannot start " + programPath + " (error " + std::to_string(result) + ")";
    // wordMain returns before attach when it gets no window, so a successful WinExec alone does
    // not prove that Word runs.
    if (!running())
        return programPath + " ended as it started";
    return {};
}

platform::Task* WordControl::task() const { return running() ? machine_.scheduler().find(task_) : nullptr; }

bool WordControl::inWord(const std::function<void(WordProcessor&)>& fn, const std::string& what)
{
    platform::Task* word = task();
    if (!word)
        return false;
    // The processor is looked up again on Word's stack: it may have ended
    // while the work waited.
    bool ran = false;
    bool reached = machine_.scheduler().callIn(
        *word,
        [this, &fn, &ran] {
            if (processor_) {
                fn(*processor_);
                ran = true;
            }
        },
        what);
    return reached && ran;
}

void WordControl::attach(WordProcessor* processor, HWND window, HTASK task)
{
    processor_ = processor;
    window_ = window;
    task_ = task;
}

void WordControl::detach()
{
    processor_ = nullptr;
    window_ = 0;
    task_ = 0;
    dde_ = nullptr;
}

}  // namespace standin::wordproc

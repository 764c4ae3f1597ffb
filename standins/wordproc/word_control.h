// Reaching the running Word stand-in from outside its window procedure: the
// Lua host runs a script's macro inside Word's task and acts on Word's
// active document (Doc.*); tests start Word and look at it. One per
// machine.
#pragma once

#include "platform/kernel/types.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {
class Machine;
class Task;
}  // namespace platform

namespace standin::wordproc {

class WordProcessor;
class WordDdeServer;

// An execute Word's DDE service received: its text, and "" when every
// statement was carried out, else why not.
struct ReceivedExecute {
    std::string text;
    std::string outcome;
};

class WordControl {
public:
    explicit WordControl(platform::Machine& machine) : machine_(machine) {}
    static WordControl& of(platform::Machine& machine);

    // Starts Word from its program file (WinExec) unless it runs already;
    // "" once Word reads its messages, or why it could not start. From a
    // task of the machine.
    std::string start(int show);
    // The same from another program file of Word (Word 2.0's MSWORD.EXE).
    std::string start(int show, const std::string& programPath);

    bool running() const { return processor_ != nullptr; }
    HWND window() const { return window_; }
    platform::Task* task() const;

    // Runs `fn` on Word's stack, as a macro runs inside the program: at
    // once from Word's own task, otherwise while the caller waits (the way a
    // message sent to another task's window runs). False when Word does not
    // run or ended before `fn` could run.
    bool inWord(const std::function<void(WordProcessor&)>& fn, const std::string& what);

    // For the program: the Word that runs, from its start to its end.
    void attach(WordProcessor* processor, HWND window, HTASK task);
    void detach();
    WordProcessor* processor() { return processor_; }

    // The executes Word's DDE service received, in order, over every run of
    // Word on this machine.
    const std::vector<ReceivedExecute>& executes() const { return executes_; }
    void record(ReceivedExecute received) { executes_.push_back(std::move(received)); }
    // For the program: its DDE service while it runs.
    void attachDde(WordDdeServer* server) { dde_ = server; }
    WordDdeServer* dde() { return dde_; }

private:
    platform::Machine& machine_;
    WordProcessor* processor_ = nullptr;
    HWND window_ = 0;
    HTASK task_ = 0;
    WordDdeServer* dde_ = nullptr;
    std::vector<ReceivedExecute> executes_;
};

}  // namespace standin::wordproc

// A Machine is one whole emulated Windows 3.1 session: virtual clock, tasks,
// modules, global memory, DOS drives and environment, the event log, the
// resource accounting and the services of the other platform layers
// (windows, DDE, drawing). Two machines never see each other; a test makes a
// fresh one. The only ambient state is the current task (thread-local), from
// which a platform function finds its machine.
#pragma once

#include "platform/kernel/accounting.h"
#include "platform/kernel/clock.h"
#include "platform/kernel/event_log.h"
#include "platform/kernel/faults.h"
#include "platform/kernel/handle_numbers.h"
#include "platform/kernel/scheduler.h"
#include "platform/kernel/type_key.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Dos;
class GlobalMemory;
class ModuleTable;
class ImageCatalog;

struct MachineOptions {
    // Host folder holding the machine's drives (C: is <root>/c). Empty: a
    // fresh temporary folder, removed with the machine unless keepRoot.
    std::filesystem::path root;
    bool keepRoot = false;
};

class Machine {
public:
    explicit Machine(MachineOptions options = {});
    ~Machine();
    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;

    // The machine of the task running on this thread; throws NoMachineError
    // outside every machine's tasks.
    static Machine& current();
    static Machine* currentOrNull();

    // Runs `entry` as the main task and drives the machine until it returns
    // (see Scheduler::run). From the thread that owns the machine.
    void run(const std::string& taskName, std::function<void()> entry);
    // A new task, e.g. a program started by WinExec or a scripted user.
    Task& startTask(const std::string& name, std::function<void()> entry);

    Clock& clock() { return clock_; }
    Scheduler& scheduler() { return scheduler_; }
    Accounting& accounting() { return accounting_; }
    EventLog& events() { return events_; }
    Faults& faults() { return faults_; }
    HandleNumbers<uint16_t>& handles() { return handles16_; }
    HandleNumbers<uint32_t>& handles32() { return handles32_; }
    Dos& dos() { return *dos_; }
    GlobalMemory& memory() { return *memory_; }
    ModuleTable& modules() { return *modules_; }
    ImageCatalog& images() { return *images_; }
    const std::filesystem::path& root() const { return root_; }

    // Per-machine state of another platform layer, made on first use and
    // destroyed with the machine (after every task has been stopped).
    // The service when it was made already, else null.
    template <typename T>
    T* madeService() const
    {
        return static_cast<T*>(services_.find(typeKey<T>()));
    }
    template <typename T>
    T& service()
    {
        if (void* p = services_.find(typeKey<T>()))
            return *static_cast<T*>(p);
        auto made = std::make_shared<T>(*this);
        T* raw = made.get();
        services_.insert(typeKey<T>(), std::move(made));
        return *raw;
    }

private:
    std::filesystem::path root_;
    bool removeRoot_ = false;
    Clock clock_;
    Accounting accounting_;
    EventLog events_;
    Faults faults_;
    HandleNumbers<uint16_t> handles16_{0x0100, 2, 64};
    HandleNumbers<uint32_t> handles32_{0x00010000, 4, 64};
    std::unique_ptr<ImageCatalog> images_;
    std::unique_ptr<Dos> dos_;
    std::unique_ptr<GlobalMemory> memory_;
    std::unique_ptr<ModuleTable> modules_;
    TypeSlots services_;
    Scheduler scheduler_{*this};  // last: its tasks are stopped before the rest goes
};

}  // namespace platform

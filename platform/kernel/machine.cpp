/*
 * Builds a machine around its root folder, ties the cleanup of an ending task to the subsystem
 * tables, and takes everything down in a fixed order. Platform functions reach their machine
 * through the current task, so code outside a task has none. Task handles are drawn from the same
 * 16-bit numbers that modules and program instances use.
 */
#include "platform/kernel/machine.h"

#include "platform/kernel/dos.h"
#include "platform/kernel/errors.h"
#include "platform/kernel/global_memory.h"
#include "platform/kernel/image.h"
#include "platform/kernel/modules.h"

#include <chrono>
#include <random>

namespace platform {

namespace {

std::filesystem::path makeTempRoot()
{
    std::random_device rd;
    auto base = std::filesystem::temp_directory_path();
    for (int i = 0; i < 100; ++i) {
        auto p = base / ("tessaline-" + std::to_string(rd()));
        std::error_code ec;
        // create_directory returns false for a folder that already exists, so a taken name leads
        // to another try and a foreign folder is not adopted.
        if (std::filesystem::create_directory(p, ec))
            return p;
    }
    throw std::runtime_error("cannot make a temporary folder for the machine's drives");
}

}  // namespace

Machine::Machine(MachineOptions options)
{
    if (options.root.empty()) {
        root_ = makeTempRoot();
        // Only a folder made here is ever removed; with a root given by the caller removeRoot_
        // stays false.
        removeRoot_ = !options.keepRoot;
    } else {
        root_ = options.root;
        std::filesystem::create_directories(root_);
    }
    clock_.setTimeOfDay(
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count());
    images_ = std::make_unique<ImageCatalog>();
    dos_ = std::make_unique<Dos>(*this, root_);
    memory_ = std::make_unique<GlobalMemory>(*this);
    modules_ = std::make_unique<ModuleTable>(*this);
    scheduler_.onTaskExit([this](Task& t) {
        // Modules go first: a library's exit procedure may run here and still need the task's open
        // files and memory blocks.
        modules_->taskEnded(t);
        dos_->closeOwnedBy(t.handle());
        memory_->freeOwnedBy(t.handle());
    });
}

Machine::~Machine()
{
    // Tasks must stop while the tables exist, because the exit hook set in the constructor uses
    // modules_, dos_ and memory_.
    scheduler_.terminateAll();
    // Later layers go first: they may still use the earlier ones.
    services_.clear();
    modules_.reset();
    memory_.reset();
    dos_.reset();
    if (removeRoot_) {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
}

Machine& Machine::current()
{
    Task* t = Task::current();
    if (!t)
        throw NoMachineError("a platform function was called outside the machine's tasks");
    return t->machine();
}

Machine* Machine::currentOrNull()
{
    Task* t = Task::current();
    return t ? &t->machine() : nullptr;
}

void Machine::run(const std::string& taskName, std::function<void()> entry)
{
    scheduler_.run(handles16_.allocate(), taskName, std::move(entry));
}

Task& Machine::startTask(const std::string& name, std::function<void()> entry)
{
    return scheduler_.spawn(handles16_.allocate(), name, std::move(entry));
}

}  // namespace platform

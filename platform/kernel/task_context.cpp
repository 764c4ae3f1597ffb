#include "platform/kernel/task_context.h"

#include <cxxabi.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <system_error>

#if defined(TESSALINE_ADDRESS_SANITIZER)
#include <sanitizer/common_interface_defs.h>
#endif

#if !defined(__x86_64__)
#include <ucontext.h>
#endif

namespace platform {

namespace {

// The runtime's per-thread exception records, laid out as the Itanium C++
// ABI defines them: the chain of exceptions being caught, and how many are
// thrown and not yet caught.
struct RuntimeExceptions {
    void* caught;
    unsigned int uncaught;
};

RuntimeExceptions& runtimeExceptions() { return *reinterpret_cast<RuntimeExceptions*>(abi::__cxa_get_globals()); }

size_t pageBytes()
{
    static const size_t bytes = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    return bytes;
}

}  // namespace

#if defined(__x86_64__)
// Saves the callee-saved registers and the floating-point control words on
// the running stack, stores its pointer in *save, and resumes the stack at
// load the same way. A new stack is prepared so that its first resume
// "returns" into startOnNewStack, which calls start(arg) (kept in r13 and r12).
extern "C" void tessalineSwitchStack(void** save, void* load);
extern "C" void tessalineStartOnNewStack();
asm(R"(
    .text
    .globl tessalineSwitchStack
    .type tessalineSwitchStack, @function
    .p2align 4
tessalineSwitchStack:
    .cfi_startproc
    pushq %rbp
    pushq %rbx
    pushq %r12
    pushq %r13
    pushq %r14
    pushq %r15
    subq $8, %rsp
    stmxcsr (%rsp)
    fnstcw 4(%rsp)
    movq %rsp, (%rdi)
    movq %rsi, %rsp
    ldmxcsr (%rsp)
    fldcw 4(%rsp)
    addq $8, %rsp
    popq %r15
    popq %r14
    popq %r13
    popq %r12
    popq %rbx
    popq %rbp
    ret
    .cfi_endproc
    .size tessalineSwitchStack, .-tessalineSwitchStack

    .globl tessalineStartOnNewStack
    .type tessalineStartOnNewStack, @function
    .p2align 4
tessalineStartOnNewStack:
    .cfi_startproc
    .cfi_undefined rip
    movq %r12, %rdi
    callq *%r13
    ud2
    .cfi_endproc
    .size tessalineStartOnNewStack, .-tessalineStartOnNewStack
)");
#endif

#if !defined(__x86_64__)
void TaskContext::startFromHalves(unsigned high, unsigned low)
{
    auto* self = reinterpret_cast<TaskContext*>((uintptr_t{high} << 32) | low);
    self->start_(self->arg_);
}
#endif

TaskContext::TaskContext(void (*start)(void*), void* arg, size_t stackBytes)
{
    const size_t page = pageBytes();
    stackBytes = (stackBytes + page - 1) / page * page;
    mappingBytes_ = stackBytes + page;
    mapping_ = mmap(nullptr, mappingBytes_, PROT_READ | PROT_WRITE,
                    MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_STACK, -1, 0);
    if (mapping_ == MAP_FAILED) {
        mapping_ = nullptr;
        throw std::system_error(errno, std::generic_category(), "no address space for a task's stack");
    }
    // The lowest page stays unmapped for access: running off the stack faults
    // at once instead of writing into whatever lies below.
    mprotect(mapping_, page, PROT_NONE);
    char* bottom = static_cast<char*>(mapping_) + page;
    stackBottom_ = bottom;
    stackSize_ = stackBytes;
    start_ = start;
    arg_ = arg;

#if defined(__x86_64__)
    auto top = reinterpret_cast<uintptr_t>(bottom + stackBytes) & ~uintptr_t{15};
    auto* frame = reinterpret_cast<uint64_t*>(top) - 8;
    uint32_t mxcsr = 0;
    uint16_t fpuControl = 0;
    asm volatile("stmxcsr %0" : "=m"(mxcsr));
    asm volatile("fnstcw %0" : "=m"(fpuControl));
    frame[0] = mxcsr | (uint64_t{fpuControl} << 32);
    frame[1] = 0;                                   // r15
    frame[2] = 0;                                   // r14
    frame[3] = reinterpret_cast<uint64_t>(start_);  // r13
    frame[4] = reinterpret_cast<uint64_t>(arg_);    // r12
    frame[5] = 0;                                   // rbx
    frame[6] = 0;                                   // rbp
    frame[7] = reinterpret_cast<uint64_t>(&tessalineStartOnNewStack);
    sp_ = frame;
#else
    // Elsewhere the platform's own context switch carries the stacks.
    auto* context = new ucontext_t{};
    native_ = context;
    getcontext(context);
    context->uc_stack.ss_sp = bottom;
    context->uc_stack.ss_size = stackBytes;
    context->uc_link = nullptr;
    // makecontext passes int arguments: this context goes in two halves.
    auto self = reinterpret_cast<uintptr_t>(this);
    makecontext(context, reinterpret_cast<void (*)()>(&startFromHalves), 2, static_cast<unsigned>(self >> 32),
                static_cast<unsigned>(self));
#endif
}

TaskContext::~TaskContext()
{
#if !defined(__x86_64__)
    delete static_cast<ucontext_t*>(native_);
#endif
    if (mapping_)
        munmap(mapping_, mappingBytes_);
}

void TaskContext::switchTo(TaskContext& from, TaskContext& to)
{
    RuntimeExceptions& runtime = runtimeExceptions();
    from.exceptions_ = {runtime.caught, runtime.uncaught};
    runtime.caught = to.exceptions_.caught;
    runtime.uncaught = to.exceptions_.uncaught;
    to.cameFrom_ = &from;
#if defined(TESSALINE_ADDRESS_SANITIZER)
    __sanitizer_start_switch_fiber(&from.fakeStack_, to.stackBottom_, to.stackSize_);
#endif
#if defined(__x86_64__)
    tessalineSwitchStack(&from.sp_, to.sp_);
#else
    if (!from.native_)
        from.native_ = new ucontext_t{};
    swapcontext(static_cast<ucontext_t*>(from.native_), static_cast<ucontext_t*>(to.native_));
#endif
    from.arrived();
}

void TaskContext::switchForGood(TaskContext& from, TaskContext& to)
{
    RuntimeExceptions& runtime = runtimeExceptions();
    runtime.caught = to.exceptions_.caught;
    runtime.uncaught = to.exceptions_.uncaught;
    to.cameFrom_ = &from;
#if defined(TESSALINE_ADDRESS_SANITIZER)
    // No fake stack to keep: the sanitizer frees this stack's at once.
    __sanitizer_start_switch_fiber(nullptr, to.stackBottom_, to.stackSize_);
#endif
#if defined(__x86_64__)
    void* unused = nullptr;
    tessalineSwitchStack(&unused, to.sp_);
#else
    setcontext(static_cast<ucontext_t*>(to.native_));
#endif
    std::abort();  // nothing resumes an ended context
}

void TaskContext::started()
{
#if defined(TESSALINE_ADDRESS_SANITIZER)
    // The thread's own stack is learnt here, the first time it is left.
    __sanitizer_finish_switch_fiber(nullptr, &cameFrom_->stackBottom_, &cameFrom_->stackSize_);
#endif
}

void TaskContext::arrived()
{
#if defined(TESSALINE_ADDRESS_SANITIZER)
    __sanitizer_finish_switch_fiber(fakeStack_, &cameFrom_->stackBottom_, &cameFrom_->stackSize_);
#endif
}

}  // namespace platform

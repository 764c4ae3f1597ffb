/*
 * Finds module files, loads and counts them, and puts the Win16 module calls on top. A file name
 * goes through search to a full path, from there to the image name in the file's first line, and
 * on to the catalogue; load brings in the imports before it enters the module itself. Each
 * successful load adds one usage, and release takes one back and tears the module down at zero.
 * Programs also get an instance record per run, tied to their task, while loadedBy_ notes which
 * task loaded which library, so that taskEnded can give back what is left.
 */
#include "platform/kernel/modules.h"

#include "platform/kernel/dos.h"
#include "platform/kernel/machine.h"
#include "platform/kernel/ansi/blanks.h"

#include <cctype>
#include <cstring>
#include <fstream>
#include <sstream>

namespace platform {

namespace {

std::string upper(std::string s)
{
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::string trim(std::string_view s) { return std::string(platform::ansi::trimmed(s, " \t\r\n")); }

std::string baseName(const std::string& dosPath)
{
    // Without a separator find_last_of gives npos, and npos + 1 is 0, so the whole string is kept.
    // C:\WINDOWS\SYSTEM\TABSHEET.DLL becomes TABSHEET.
    std::string name = dosPath.substr(dosPath.find_last_of("\\:") + 1);
    if (auto dot = name.find('.'); dot != std::string::npos)
        name = name.substr(0, dot);
    return upper(name);
}

// The last backslash is dropped too: C:\WINDOWS\WIN.INI gives C:\WINDOWS. Callers that build a new
// path from the result add it back.
std::string directoryOf(const std::string& dosPath) { return dosPath.substr(0, dosPath.find_last_of('\\')); }

// The image name a module file holds: its first line reads "IMAGE <name>".
std::optional<std::string> readImageName(const std::filesystem::path& host)
{
    std::ifstream in(host, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string line;
    std::getline(in, line);
    // getline leaves the \r of a \r\n ending, which goes here. A line with nothing after the
    // keyword shrinks to "IMAGE" and fails the six-character test below, so an empty name is never
    // returned.
    line = trim(line);
    if (upper(line.substr(0, 6)) != "IMAGE ")
        return std::nullopt;
    return trim(line.substr(6));
}

}  // namespace

// The catalogue holds the address, not a copy, so the image must stay alive. A later image whose
// name differs only in case replaces the earlier one.
void ImageCatalog::add(const Image& image) { images_[upper(image.name)] = &image; }

const Image* ImageCatalog::find(const std::string& name) const
{
    auto it = images_.find(upper(name));
    return it == images_.end() ? nullptr : it->second;
}

ModuleTable::~ModuleTable() = default;

// Gives the full DOS path of a module file, or nothing with the reason in error. The not-found
// code is set in advance and stays there on success, so error means something only when no path
// comes back.
std::optional<std::string> ModuleTable::search(const std::string& fileIn, UINT& error)
{
    Dos& dos = machine_.dos();
    std::string file = trim(fileIn);
    error = kLoadFileNotFound;
    if (file.empty())
        return std::nullopt;
    auto exists = [&](const std::string& full) {
        auto host = dos.hostPath(full);
        std::error_code ec;
        return host && std::filesystem::is_regular_file(*host, ec);
    };
    // A name with a separator or drive is looked for in that one place. If it is missing, its
    // folder decides the error: file not found when the folder exists, path not found otherwise.
    if (file.find_first_of("\\/:") != std::string::npos) {
        std::string full = dos.fullPath(file);
        if (!full.empty() && exists(full))
            return full;
        auto host = dos.hostPath(directoryOf(full));
        std::error_code ec;
        error = (host && std::filesystem::is_directory(*host, ec)) ? kLoadFileNotFound : kLoadPathNotFound;
        return std::nullopt;
    }
    // A bare name is tried in the current, Windows and system directories, then beside the current
    // task's program, then along PATH. The first hit wins, so a copy in the current directory
    // hides one in the system directory.
    std::vector<std::string> dirs{dos.currentDirectory(), dos.windowsDirectory(), dos.systemDirectory()};
    if (Task* t = Task::current())
        for (auto& [h, p] : programs_)
            if (p.task == t->handle())
                if (Module* m = find(p.module))
                    dirs.push_back(directoryOf(m->path));
    if (auto path = dos.getenv("PATH")) {
        std::stringstream ss(*path);
        std::string d;
        while (std::getline(ss, d, ';'))
            if (!trim(d).empty())
                dirs.push_back(trim(d));
    }
    for (auto& d : dirs) {
        std::string full = dos.fullPath(d + "\\" + file);
        if (exists(full))
            return full;
    }
    return std::nullopt;
}

// Returns a handle with one usage added, or 0 with error set. Imports are loaded by recursion, and
// a failure gives back the usages taken on the way.
HMODULE ModuleTable::load(const std::string& fullPath, ImageKind expected, UINT& error)
{
    for (auto& [h, m] : modules_)
        if (Dos::key(m.path) == Dos::key(fullPath)) {
            if (m.image->kind != expected) {
                error = kLoadBadFormat;
                return 0;
            }
            // The imports gain no usage here: the module holds one on each of them for its whole
            // life, however many users it has.
            ++m.usage;
            return h;
        }
    auto host = machine_.dos().hostPath(fullPath);
    auto imageName = host ? readImageName(*host) : std::nullopt;
    const Image* image = imageName ? machine_.images().find(*imageName) : nullptr;
    if (!image || image->kind != expected) {
        error = kLoadBadFormat;
        return 0;
    }
    // Module names are unique on the machine: a second file of a loaded
    // module gives the loaded one.
    if (Module* same = findByName(image->moduleName)) {
        ++same->usage;
        return same->handle;
    }
    // A module enters the table only after its imports, so if A imports B and B imports A, neither
    // is ever found loaded and only this limit ends the recursion. A straight chain of imports is
    // cut at the same depth.
    if (depth_ > 16) {
        error = kLoadBadFormat;  // an import cycle
        return 0;
    }
    ++depth_;
    std::vector<HMODULE> imports;
    for (auto& imp : image->imports) {
        UINT e = 0;
        std::string dir = directoryOf(fullPath);
        std::optional<std::string> path;
        // An import named without a backslash is taken from the importer's own directory if it is
        // there; only then does the usual search order apply.
        if (imp.file.find('\\') == std::string::npos) {
            std::string beside = machine_.dos().fullPath(dir + "\\" + imp.file);
            auto h = machine_.dos().hostPath(beside);
            std::error_code ec;
            if (h && std::filesystem::is_regular_file(*h, ec))
                path = beside;
        }
        if (!path)
            path = search(imp.file, e);
        HMODULE dep = path ? load(*path, ImageKind::Library, e) : 0;
        bool complete = dep != 0;
        if (complete) {
            for (auto& n : imp.names)
                complete = complete && procAddress(dep, n.c_str()) != nullptr;
            for (auto o : imp.ordinals)
                complete = complete && procAddress(dep, MAKEINTRESOURCE(o)) != nullptr;
            // The library loaded but lacks a wanted export. It is not in imports yet, so the
            // rollback below would miss it and its usage is returned here.
            if (!complete) {
                e = kLoadBadFormat;
                release(dep);
            }
        }
        if (!complete) {
            for (auto it = imports.rbegin(); it != imports.rend(); ++it)
                release(*it);
            // The failure path must lower depth_ as well, or every later load would start closer
            // to the limit.
            --depth_;
            error = e ? e : kLoadFileNotFound;
            return 0;
        }
        imports.push_back(dep);
    }
    --depth_;
    HMODULE h = machine_.handles().allocate();
    Module& m = modules_[h];
    m.handle = h;
    m.image = image;
    m.path = fullPath;
    m.usage = 1;
    m.imports = std::move(imports);
    // The module is in the table and its data made before libMain runs, so start-up code can
    // already reach both, for example through instanceOf. A program's data is made per run, in
    // winExec.
    if (image->kind == ImageKind::Library) {
        if (image->makeInstance)
            m.instance = image->makeInstance();
        if (image->libMain && !image->libMain(h)) {
            m.instance.reset();
            // Copied because erase destroys the module's own list. The module has not been counted
            // in the accounting yet, so nothing is taken off there.
            auto deps = m.imports;
            modules_.erase(h);
            machine_.handles().release(h);
            for (auto it = deps.rbegin(); it != deps.rend(); ++it)
                release(*it);
            error = kLoadInitFailed;
            return 0;
        }
    }
    machine_.accounting().add(Counted::Module);
    return h;
}

void ModuleTable::release(HMODULE h)
{
    auto it = modules_.find(h);
    if (it == modules_.end())
        return;
    if (--it->second.usage > 0)
        return;
    // The exit procedure runs while the module, its data and its imports are all still in place.
    Module& m = it->second;
    if (m.image->kind == ImageKind::Library && m.image->wep)
        m.image->wep();
    // The exit procedure may free other libraries; find ours again.
    it = modules_.find(h);
    // The data is destroyed while the module is still in the table. The imports are released last
    // and in reverse order of loading, so they outlive whatever may still call into them.
    auto instance = std::move(it->second.instance);
    auto deps = it->second.imports;
    instance.reset();
    modules_.erase(h);
    machine_.accounting().remove(Counted::Module);
    machine_.handles().release(h);
    for (auto d = deps.rbegin(); d != deps.rend(); ++d)
        release(*d);
}

HINSTANCE ModuleTable::loadLibrary(const std::string& file)
{
    UINT error = 0;
    std::string name = trim(file);
    // An already loaded module is found by its module name too.
    if (name.find_first_of("\\/:.") == std::string::npos)
        if (Module* m = findByName(name)) {
            ++m->usage;
            // The count per task lets taskEnded return loads that were never freed. Without a
            // current task the usage is recorded for no one.
            if (Task* t = Task::current())
                ++loadedBy_[t->handle()][m->handle];
            return m->handle;
        }
    if (name.find('.') == std::string::npos)
        name += ".DLL";
    auto path = search(name, error);
    if (!path)
        return static_cast<HINSTANCE>(error);
    HMODULE h = load(*path, ImageKind::Library, error);
    if (!h)
        return static_cast<HINSTANCE>(error);
    if (Task* t = Task::current())
        ++loadedBy_[t->handle()][h];
    return h;
}

bool ModuleTable::freeLibrary(HINSTANCE h)
{
    Module* m = find(h);
    if (!m || m->image->kind != ImageKind::Library)
        return false;
    auto take = [&](HTASK task) {
        auto it = loadedBy_.find(task);
        if (it == loadedBy_.end())
            return false;
        auto c = it->second.find(h);
        if (c == it->second.end())
            return false;
        if (--c->second == 0)
            it->second.erase(c);
        return true;
    };
    // The current task's record is charged first; otherwise the first task found holding the
    // library is. take changes only the inner counts, not loadedBy_ itself, so the loop over it
    // stays valid.
    Task* t = Task::current();
    if (!(t && take(t->handle())))
        for (auto& [task, counts] : loadedBy_)
            if (take(task))
                break;
    release(h);
    return true;
}

UINT ModuleTable::winExec(const std::string& commandLine, int show)
{
    std::string line = trim(commandLine);
    // "NOTEPAD A.TXT" splits at the first space into NOTEPAD and A.TXT. Without a space the
    // program is the whole line and the arguments are empty.
    std::string program = line.substr(0, line.find(' '));
    std::string args = program.size() < line.size() ? line.substr(program.size() + 1) : std::string();
    std::string name = program;
    // Only the last path component is checked for a dot, so C:\APP.1\EDIT still becomes
    // C:\APP.1\EDIT.EXE.
    if (name.substr(name.find_last_of("\\:") + 1).find('.') == std::string::npos)
        name += ".EXE";
    UINT error = 0;
    auto path = search(name, error);
    UINT result = 0;
    if (path) {
        HMODULE mod = load(*path, ImageKind::Program, error);
        if (mod) {
            Module& m = modules_[mod];
            // A program already running keeps its one module and gets a further instance. The last
            // matching one in table order is passed as the previous instance, 0 on a first run.
            HINSTANCE previous = 0;
            for (auto& [h, p] : programs_)
                if (p.module == mod)
                    previous = h;
            HINSTANCE inst = machine_.handles().allocate();
            ProgramInstance& pi = programs_[inst];
            pi.handle = inst;
            pi.module = mod;
            if (m.image->makeInstance)
                pi.instance = m.image->makeInstance();
            const Image* image = m.image;
            // winMain takes a writable string; the shared copy provides one that lives as long as
            // the task's entry function.
            auto argsCopy = std::make_shared<std::string>(args);
            Task& task = machine_.startTask(image->moduleName, [image, inst, previous, argsCopy, show] {
                if (image->winMain)
                    image->winMain(inst, previous, argsCopy->data(), show);
            });
            // programOfTask and taskEnded find the instance by this handle, which is known only
            // once the task is made.
            pi.task = task.handle();
            result = inst;
        } else {
            result = error;
        }
    } else {
        result = error;
    }
    machine_.events().record({"exec", {{"commandline", commandLine}, {"result", std::to_string(result)}}});
    // Win16 keeps values below 32 for errors, and the machine's handles start at 0x0100, so this
    // tells an instance from an error code.
    if (result >= 32) {
        HTASK child = programs_[static_cast<HINSTANCE>(result)].task;
        Scheduler& s = machine_.scheduler();
        // The caller waits until the child has started reading or is gone. The child is looked up
        // by handle at each test, since it may end during the wait.
        s.wait(TaskState::Event, "WinExec of " + program, [&s, child] {
            Task* t = s.find(child);
            return !t || t->startedReading();
        });
    }
    return result;
}

Module* ModuleTable::find(HMODULE h)
{
    auto it = modules_.find(h);
    return it == modules_.end() ? nullptr : &it->second;
}

Module* ModuleTable::findByName(const std::string& name)
{
    // Module names are compared over the whole table before file names get a chance. The second
    // pass also accepts a path: C:\WINDOWS\SYSTEM\TABSHEET.DLL matches a module loaded from any
    // TABSHEET file.
    std::string n = upper(trim(name));
    for (auto& [h, m] : modules_)
        if (upper(m.image->moduleName) == n)
            return &m;
    for (auto& [h, m] : modules_)
        if (baseName(m.path) == n || baseName(m.path) == baseName(n))
            return &m;
    return nullptr;
}

Module* ModuleTable::findByImage(const Image* image)
{
    for (auto& [h, m] : modules_)
        if (m.image == image)
            return &m;
    return nullptr;
}

ProgramInstance* ModuleTable::program(HINSTANCE h)
{
    auto it = programs_.find(h);
    return it == programs_.end() ? nullptr : &it->second;
}

ProgramInstance* ModuleTable::programOfTask(HTASK task, const Image* image)
{
    // A null image accepts whichever program the task runs.
    for (auto& [h, p] : programs_)
        if (p.task == task && (!image || (find(p.module) && find(p.module)->image == image)))
            return &p;
    return nullptr;
}

Module* ModuleTable::moduleOf(HANDLE h)
{
    // Module and instance handles are drawn from the same numbers, so a live value is never both.
    if (Module* m = find(h))
        return m;
    if (ProgramInstance* p = program(h))
        return find(p->module);
    return nullptr;
}

FARPROC ModuleTable::procAddress(HMODULE h, LPCSTR name)
{
    Module* m = moduleOf(h);
    if (!m || !name)
        return nullptr;
    if (IS_INTRESOURCE(name)) {
        auto ordinal = static_cast<uint16_t>(reinterpret_cast<uintptr_t>(name));
        // Ordinal 0 marks an export without a fixed number, so it is skipped here and can be found
        // only by name.
        for (auto& e : m->image->exports)
            if (e.ordinal && e.ordinal == ordinal)
                return e.proc;
        return nullptr;
    }
    std::string n = upper(name);
    for (auto& e : m->image->exports)
        if (upper(e.name) == n)
            return e.proc;
    return nullptr;
}

void ModuleTable::taskEnded(Task& task)
{
    for (auto it = programs_.begin(); it != programs_.end();) {
        if (it->second.task == task.handle()) {
            HMODULE mod = it->second.module;
            // The instance's data goes before the module's usage does, and the record is erased
            // before release, so exit procedures run from there no longer find the ended program.
            auto instance = std::move(it->second.instance);
            instance.reset();
            machine_.handles().release(it->first);
            it = programs_.erase(it);
            release(mod);
        } else {
            ++it;
        }
    }
    auto loaded = loadedBy_.find(task.handle());
    if (loaded != loadedBy_.end()) {
        // Moved out first, because release can run exit procedures that load or free libraries and
        // so change loadedBy_. A library loaded twice and freed once still has count 1 and is
        // released once.
        auto counts = std::move(loaded->second);
        loadedBy_.erase(loaded);
        for (auto it = counts.rbegin(); it != counts.rend(); ++it)
            for (int i = 0; i < it->second; ++i)
                release(it->first);
    }
}

// The pointers are borrowed and hold only until the module in question is unloaded.
std::vector<const Module*> ModuleTable::loaded() const
{
    std::vector<const Module*> out;
    for (auto& [h, m] : modules_)
        out.push_back(&m);
    return out;
}

// Gives the data that belongs to the running code: a library has one instance shared by all tasks,
// a program one for each task running it. Images are matched by address, so the caller must pass
// the object that was put in the catalogue.
ModuleInstance& instanceOf(const Image& image)
{
    Machine& machine = Machine::current();
    Module* m = machine.modules().findByImage(&image);
    if (m && image.kind == ImageKind::Library && m->instance)
        return *m->instance;
    if (m && image.kind == ImageKind::Program)
        if (auto* p = machine.modules().programOfTask(Task::current()->handle(), &image); p && p->instance)
            return *p->instance;
    throw std::logic_error("module " + image.moduleName + " is not loaded here");
}

HINSTANCE instanceHandleOf(const Image& image)
{
    Machine& machine = Machine::current();
    Module* m = machine.modules().findByImage(&image);
    if (!m)
        return 0;
    // A task that does not run this program falls through to the module's own handle.
    if (image.kind == ImageKind::Program)
        if (auto* p = machine.modules().programOfTask(Task::current()->handle(), &image))
            return p->handle;
    return m->handle;
}

}  // namespace platform

using platform::Machine;

HINSTANCE LoadLibrary(LPCSTR file) { return Machine::current().modules().loadLibrary(file ? file : ""); }
void FreeLibrary(HINSTANCE h) { Machine::current().modules().freeLibrary(h); }

HMODULE GetModuleHandle(LPCSTR name)
{
    if (!name)
        return 0;
    // No usage is added, so the handle is good only while someone else keeps the module loaded.
    auto* m = Machine::current().modules().findByName(name);
    return m ? m->handle : 0;
}

int GetModuleUsage(HINSTANCE h)
{
    auto* m = Machine::current().modules().moduleOf(h);
    // An instance handle counts for its module: two running copies of a program give 2.
    return m ? m->usage : 0;
}

int GetModuleFileName(HINSTANCE h, LPSTR buffer, int size)
{
    auto* m = Machine::current().modules().moduleOf(h);
    if (!m || !buffer || size <= 0)
        return 0;
    int n = static_cast<int>(std::min<size_t>(m->path.size(), static_cast<size_t>(size - 1)));
    std::memcpy(buffer, m->path.data(), static_cast<size_t>(n));
    buffer[n] = '\0';
    return n;
}

FARPROC GetProcAddress(HINSTANCE h, LPCSTR name) { return Machine::current().modules().procAddress(h, name); }
// No thunk is needed to bind a procedure to its data, since instanceOf finds that through the
// current task; the procedure itself comes back and there is nothing to free.
FARPROC MakeProcInstance(FARPROC proc, HINSTANCE) { return proc; }
void FreeProcInstance(FARPROC) {}
UINT WinExec(LPCSTR commandLine, UINT show)
{
    return Machine::current().modules().winExec(commandLine ? commandLine : "", show);
}

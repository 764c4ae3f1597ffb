#include "formatter/format_call.h"

#include "formatter/line_end_preparation.h"
#include "formatter/line_reader.h"
#include "formatter/main_pass.h"
#include "formatter/message_pump.h"
#include "formatter/output.h"
#include "formatter/prepass_while_copying.h"
#include "formatter/running_head_prepass.h"
#include "formatter/running_head_table.h"
#include "platform/kernel/crt.h"

#include <optional>

namespace formatter {

namespace {

// The output must be creatable or appendable: a missing one is created and
// deleted again at once, an existing one opened for appending and closed.
void checkOutput(const std::string& path)
{
    if (path.size() > kLongestName)
        throw Failure{kOutputUnusable};
    bool exists = crt::_access(path.c_str(), 0) == 0;
    crt::UniqueFile probe(crt::fopen(path.c_str(), exists ? "a" : "w"));
    if (!probe)
        throw Failure{kOutputUnusable};
    probe.reset();
    if (!exists)
        crt::remove(path.c_str());
}

// Two names of one file (a link, or one folder on two drives): writing the
// output would destroy the input while it is read.
bool sameFile(const std::string& a, const std::string& b)
{
    struct crt::_stat first, second;
    return crt::_stat(a.c_str(), &first) == 0 && crt::_stat(b.c_str(), &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

// The prepared input is read in binary: its line reader applies the DOS
// text rules itself (LineReader::Reading::DosText).
crt::UniqueFile openPrepared(const std::string& path)
{
    crt::UniqueFile in(crt::fopen(path.c_str(), "rb"));
    if (!in)
        throw Failure{kCannotOpen};
    return in;
}

ResultCode run(const Settings& settings, bool& reflowAtLineStart)
{
    RunningHeadTable heads;
    const std::string& input = settings.inputPath;
    const std::string& output = settings.outputPath;
    if (input.empty())
        return kInputNameEmpty;
    if (output.empty())
        return kOutputNameEmpty;
    if (input == output || sameFile(input, output))
        return kSameName;
    if (input.size() > kLongestName)
        return kCannotOpen;

    // Declared first, so the copy is deleted after every stream on it is closed.
    TemporaryCopy copy;
    std::string prepared = input;
    std::optional<PrepassResult> prepassOnCopy;
    {
        crt::UniqueFile in(crt::fopen(input.c_str(), "r"));
        if (!in)
            return kCannotOpen;
        checkOutput(output);
        bool earlyEmptyLine = hasEarlyEmptyLine(in.get());
        if (crt::ferror(in.get()))
            return kCannotOpen;
        if (earlyEmptyLine) {
            if (settings.dropRunningHeads) {
                copy.start(input, output);
                prepassOnCopy = collectRunningHeadsWhileCopying(copy, heads);
            } else {
                copy.make(input, output);
            }
            prepared = copy.name();
        }
    }

    if (settings.dropRunningHeads) {
        // The pass holds the prepared input open while it pumps, read already or not.
        crt::UniqueFile in = openPrepared(prepared);
        ResultCode code = kSuccess;
        if (prepassOnCopy) {
            pumpMessages(prepassOnCopy->linesRead);
            code = prepassOnCopy->code;
        } else {
            LineReader reader(in.get(), LineReader::Reading::DosText);
            code = collectRunningHeads(reader, heads);
        }
        if (code != kSuccess)
            return code;
    }

    crt::UniqueFile in = openPrepared(prepared);
    crt::UniqueFile out(crt::fopen(output.c_str(), settings.append ? "a" : "w"));
    if (!out)
        return kCannotOpen;
    LineReader reader(in.get(), LineReader::Reading::DosText);
    Output writer(out.get());
    MainPass(settings, reader, writer, heads, reflowAtLineStart).run();
    if (crt::fclose(out.release()) != 0)
        return kWriteFailed;
    return kSuccess;
}

}  // namespace

ResultCode formatDownload(const Settings& settings, bool& reflowAtLineStart)
{
    try {
        return run(settings, reflowAtLineStart);
    } catch (const Failure& failure) {
        return failure.code;
    }
}

}  // namespace formatter

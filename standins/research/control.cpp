/*
 * Lets scripts read and steer the research client whether or not it is running. Each setting goes
 * to the running client if there is one; otherwise it is kept here and handed over by attach(),
 * which the program calls at the start, with detach() at the end. Changes to screen or status then
 * pass through screenMayHaveChanged(), which repaints the window if needed.
 */
#include "standins/research/control.h"

#include "platform/kernel/ansi/charset.h"
#include "platform/kernel/dos.h"
#include "platform/kernel/machine.h"
#include "platform/user/message_api.h"
#include "platform/user/window_api.h"

#include <fstream>
#include <sstream>

namespace standin::research {

ResearchClientControl::ResearchClientControl(platform::Machine& machine) : machine_(machine), corpus_(sampleCorpus())
{
    // The corpus accounts are noted at once, so their IDs are masked before any client has run.
    for (auto& a : corpus_->accounts)
        noteLogonId(a.logonId);
}

void ResearchClientControl::noteLogonId(const std::string& id)
{
    transcript_.noteLogonId(id);
    machine_.events().addSecret(id);
}

ResearchClientControl& ResearchClientControl::of(platform::Machine& machine)
{
    return machine.service<ResearchClientControl>();
}

uint64_t ResearchClientControl::now() const { return machine_.clock().elapsed(); }

std::vector<std::string> ResearchClientControl::screen()
{
    if (running_)
        return running_->screen(now());
    if (startScreen_)
        return *startScreen_;
    // With nothing running or scripted, a temporary client on the same corpus and memory shows
    // what a start would look like.
    ResearchClient fresh(corpus_, memory_);
    return fresh.screen(0);
}

std::string ResearchClientControl::setScreen(std::vector<std::string> lines)
{
    if (lines.size() > static_cast<size_t>(kScreenLines))
        return "a screen has at most 24 lines, not " + std::to_string(lines.size());
    if (running_)
        running_->setScreen(now(), std::move(lines));
    else
        startScreen_ = std::move(lines);
    screenMayHaveChanged();
    return {};
}

Status ResearchClientControl::status()
{
    if (running_)
        return running_->status(now());
    return startStatus_.value_or(Status::Offline);
}

void ResearchClientControl::setStatus(Status status)
{
    if (running_)
        running_->setStatus(now(), status);
    else
        startStatus_ = status;
    screenMayHaveChanged();
}

void ResearchClientControl::refuseLibrary(const std::string& name)
{
    // Stored in capitals, in the memory that outlives a single client run.
    memory_.refusedLibraries.insert(platform::ansi::toUpperCopy(name));
}

std::string ResearchClientControl::loadCorpusText(std::string_view text)
{
    auto parsed = parseCorpus(text);
    // Nothing has been changed yet, so a failed parse leaves the old corpus in use.
    if (auto* error = std::get_if<CorpusError>(&parsed))
        return error->text();
    // A new object replaces the pointer; holders of the old corpus keep theirs until they let go.
    corpus_ = std::make_shared<const Corpus>(std::move(std::get<Corpus>(parsed)));
    for (auto& a : corpus_->accounts)
        noteLogonId(a.logonId);
    if (running_)
        running_->setCorpus(corpus_);
    return {};
}

std::string ResearchClientControl::loadCorpus(const std::string& dosPath)
{
    platform::Dos& dos = machine_.dos();
    std::string full = dos.fullPath(dosPath);
    auto host = full.empty() ? std::nullopt : dos.hostPath(full);
    std::error_code ec;
    if (!host || !std::filesystem::is_regular_file(*host, ec))
        return "no corpus file " + dosPath;
    if (std::filesystem::file_size(*host, ec) > kMaxCorpusBytes)
        return "the corpus file " + dosPath + " is larger than 16 MB";
    std::ifstream in(*host, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file sets the fail bit on text, not on in, so it passes this test and is left to
    // the parser.
    if (!in && !in.eof())
        return "cannot read " + dosPath;
    std::string error = loadCorpusText(text.str());
    return error.empty() ? error : dosPath + ", " + error;
}

void ResearchClientControl::setLogonId(std::string id)
{
    logonId_ = std::move(id);
    noteLogonId(logonId_);
}

void ResearchClientControl::setTimeoutMinutes(unsigned minutes)
{
    timeoutMinutes_ = minutes;
    if (running_)
        running_->setTimeoutMinutes(now(), minutes);
}

void ResearchClientControl::screenMayHaveChanged()
{
    if (!running_ || !window_)
        return;
    const std::vector<std::string>& now = running_->screen(this->now());
    // Compares with the screen at the last invalidation, so repeated calls without a change cause
    // no repaint.
    if (now == shownInWindow_)
        return;
    shownInWindow_ = now;
    InvalidateRect(window_, nullptr, TRUE);
}

void ResearchClientControl::close()
{
    // Only posted: running() stays true until the program calls detach().
    if (window_)
        PostMessage(window_, WM_CLOSE, 0, 0);
}

bool ResearchClientControl::openDownloadDialog()
{
    return window_ && PostMessage(window_, WM_COMMAND, kDownloadToFileCommand, 0);
}

void ResearchClientControl::setAnswerTime(std::optional<uint32_t> ms)
{
    answerTimeMs_ = ms;
    if (running_)
        running_->setAnswerTime(ms);
}

// The client is not owned here, so it must stay alive until detach().
void ResearchClientControl::attach(ResearchClient* client, HWND window)
{
    running_ = client;
    window_ = window;
    client->setTimeoutMinutes(now(), timeoutMinutes_);
    client->setAnswerTime(answerTimeMs_);
    if (startScreen_)
        client->setScreen(now(), *startScreen_);
    if (startStatus_)
        client->setStatus(now(), *startStatus_);
}

void ResearchClientControl::detach()
{
    running_ = nullptr;
    window_ = 0;
    // Forgotten so that the next window isn't compared with what the old one showed.
    shownInWindow_.clear();
}

}  // namespace standin::research

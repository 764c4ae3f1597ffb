// Word's DDE service, as other programs reach a running Word: service
// "WINWORD" with the topic "System" (a connection that names no topic gets
// "System"), where an execute carries WordBasic statements in brackets:
//
//   [FileOpen("C:\NOTES\MEMO.DOC",0)]          the form Word 6.0 takes
//   [FileOpen .Name="C:\NOTES\MEMO.DOC"]        the form Word 2.0 takes
//   [ToolsOptionsGeneral .ConfirmConversions=0] no questions when opening
//
// Opening reads the file's text into a new document that becomes the
// active one. An execute whose statements are not all understood (or whose
// file cannot be read) is answered "not processed"; the statements before
// the bad one have run, as in Word. Every execute is kept in the control's
// record (word_control.h) with what came of it.
#pragma once

#include "standins/common/dde_service.h"

#include "platform/ddeml/ddeml.h"

#include <string>
#include <vector>

namespace standin::wordproc {

class WordProcessor;

constexpr const char* kDdeService = "WINWORD";
constexpr const char* kDdeTopic = "System";

// One WordBasic statement from an execute.
struct WordStatement {
    std::string command;   // "FileOpen", "ToolsOptionsGeneral"
    std::string fileName;  // FileOpen's file, either form
    std::string text;      // as received, without its brackets
};

// The statements of an execute's text; false (with `why`) when it is not a
// list of bracketed statements whose quoted texts are closed.
bool parseStatements(const std::string& text, std::vector<WordStatement>& statements, std::string& why);

class WordDdeServer {
public:
    explicit WordDdeServer(WordProcessor& word) : word_(word) {}
    ~WordDdeServer() { stop(); }
    WordDdeServer(const WordDdeServer&) = delete;
    WordDdeServer& operator=(const WordDdeServer&) = delete;

    // Registers the service; the callback must lead to onCallback.
    bool start(PFNCALLBACK callback);
    void stop();

    HDDEDATA onCallback(UINT type, HSZ hsz1, HSZ hsz2, HDDEDATA data);

private:
    HDDEDATA execute(HDDEDATA data);
    // "" when done, else why not.
    std::string carryOut(const WordStatement& statement);

    WordProcessor& word_;
    DdeService dde_;
};

}  // namespace standin::wordproc

#include "standins/research/service_screens.h"

namespace standin::research::screens {

namespace {

constexpr int kClientColumn = 50;
constexpr int kListFirstLine = 5;
constexpr int kListLastLine = 20;

}  // namespace

void putHeader(Screen& screen, const std::string& client)
{
    screen.put(1, 1, "QUIRA-MERVA");
    if (!client.empty())
        screen.put(1, kClientColumn, "Client: " + client);
}

Screen offline()
{
    Screen s;
    s.centre(3, "QUIRA-MERVA Research Software Version 4.0");
    s.centre(6, "Not connected to the QUIRA-MERVA online services.");
    s.centre(8, "Choose Sign On to connect.");
    return s;
}

Screen dialing()
{
    Screen s;
    s.centre(3, "QUIRA-MERVA Research Software Version 4.0");
    s.centre(6, "Dialing the QUIRA-MERVA online services...");
    s.centre(8, "Please wait.");
    return s;
}

Screen checkingLogon()
{
    Screen s;
    s.centre(3, "QUIRA-MERVA Research Software Version 4.0");
    s.centre(6, "Connected. Checking your user ID...");
    return s;
}

Screen signingOff()
{
    Screen s;
    s.centre(3, "QUIRA-MERVA Research Software Version 4.0");
    s.centre(6, "Logging off the QUIRA-MERVA online services...");
    return s;
}

// The minutes are only printed; the caller measures the idle time and does the logging off.
Screen timedOut(unsigned minutes)
{
    Screen s;
    s.centre(3, "QUIRA-MERVA Research Software Version 4.0");
    s.centre(6, "There was no activity for " + std::to_string(minutes) + " minutes.");
    s.centre(8, "QUIRA-MERVA has logged you off.");
    return s;
}

Screen invalidLogon(const std::string& logonId)
{
    Screen s;
    putHeader(s, {});
    s.put(3, 1, "Welcome to the QUIRA-MERVA online research services.");
    s.put(20, 1, "Please check the user ID in the QUIRA-MERVA Setup dialog and sign on again.");
    // An empty ID gets its own sentence, since the other message would begin with a blank where
    // the ID belongs.
    if (logonId.empty())
        s.put(kInvalidLogonLine, 1, "A user ID must be given to sign on.");
    else
        s.put(kInvalidLogonLine, 1, logonId + " does not appear in the list of valid QUIRA-MERVA user IDs.");
    return s;
}

Screen deferredNotice(const Account& account)
{
    Screen s;
    putHeader(s, {});
    s.put(3, 1, "Welcome, " + account.name + ".");
    s.put(kDeferredNoticeLine, kDeferredNoticeColumn, kDeferredNoticeText);
    size_t count = account.deferredDocuments.size();
    s.put(8, 1,
          "You have " + std::to_string(count) + (count == 1 ? " document" : " documents") + " waiting for delivery:");
    int line = 10;
    for (auto& d : account.deferredDocuments) {
        if (line > 18)
            break;
        s.put(line++, 3, d);
    }
    s.put(20, 1, "Type Y to have them delivered now, or N to keep them for later,");
    s.put(21, 1, "and press the ENTER key.");
    return s;
}

Screen pricingMenu(const Account& account)
{
    Screen s;
    putHeader(s, {});
    s.centre(kPricingHeadingLine, kPricingHeading);
    s.put(5, 1, "Your organisation offers these pricing options for this session:");
    int line = 7;
    // The number typed by the user is the option's position in account.pricingOptions, counted
    // from 1. Reordering that vector changes what each number means.
    int number = 1;
    for (auto& option : account.pricingOptions)
        s.put(line++, 3, std::to_string(number++) + "  " + option);
    s.put(18, 1, "Type the number of the option you want and press the ENTER key.");
    return s;
}

Screen clientPrompt(const Account& account)
{
    Screen s;
    putHeader(s, {});
    s.put(3, 1, "Welcome, " + account.name + ".");
    s.put(6, 1, "Please type your client identifier (up to 32 characters)");
    s.put(7, 1, "and press the ENTER key:");
    return s;
}

Screen libraries(const Corpus& corpus, const Account& account, const std::string& client, const std::string& refusal)
{
    Screen s;
    putHeader(s, client);
    if (!refusal.empty())
        s.put(1, 1, repeated(' ', kScreenColumns)).put(1, 1, refusal);
    s.put(3, 1, "LIBRARIES -- PAGE 1 OF 1");
    int line = kListFirstLine;
    for (auto& l : corpus.libraries) {
        // An account with no library list may use every library; a list that is not empty
        // restricts it to the exact names given.
        bool allowed = account.libraries.empty();
        for (auto& name : account.libraries)
            allowed = allowed || name == l.name;
        if (!allowed || line > kListLastLine)
            continue;
        s.put(line, 3, l.name);
        // The line advances only here, after both columns are written, so name and title share a
        // row.
        s.put(line++, 14, l.title);
    }
    s.put(22, 1, "Please type the name of the library you want and press the ENTER key.");
    return s;
}

// Unlike the library list, this one takes no account and filters nothing: the library's files
// appear in their stored order until the list area is full.
Screen files(const Library& library, const std::string& client, const std::string& refusal)
{
    Screen s;
    putHeader(s, client);
    if (!refusal.empty())
        s.put(1, 1, repeated(' ', kScreenColumns)).put(1, 1, refusal);
    s.put(2, 1, "Library: " + library.name + "  " + library.title);
    s.put(3, 1, "FILES - PAGE 1 OF 1");
    int line = kListFirstLine;
    for (auto& f : library.files) {
        if (line > kListLastLine)
            break;
        s.put(line, 3, f.name);
        s.put(line++, 14, f.description);
    }
    s.put(22, 1, "Please type the names of the files you want, separated by commas,");
    s.put(23, 1, "and press the ENTER key.");
    return s;
}

Screen searchPrompt(const std::string& sourceText, const std::string& client)
{
    Screen s;
    putHeader(s, client);
    if (!sourceText.empty())
        s.put(2, 1, "Source: " + sourceText);
    s.put(4, 1, "Please type your search request and press the ENTER key.");
    s.put(6, 1, "Type .bo for a search with terms and connectors, .fr for a search in");
    s.put(7, 1, "plain English (PROSA).");
    s.put(22, 1, "For further explanation, press the H key (for HELP) and then the ENTER key.");
    return s;
}

Screen prosaOptions(const std::string& description, const std::string& mandatory, const std::string& date, int maximum)
{
    Screen s;
    putHeader(s, {});
    s.put(2, 1, "PROSA SEARCH");
    s.put(4, 1, "Description: " + description);
    s.put(6, 1, "Options (type =n and press ENTER; press ENTER alone to search):");
    s.put(8, 3, "=2  Mandatory terms: " + (mandatory.empty() ? std::string("(none)") : mandatory));
    s.put(9, 3, "=3  Date restriction: " + (date.empty() ? std::string("(none)") : date));
    s.put(10, 3, "=5  Number of documents: " + std::to_string(maximum));
    return s;
}

Screen prosaDateMenu()
{
    Screen s;
    putHeader(s, {});
    s.put(2, 1, "PROSA DATE RESTRICTION");
    s.put(4, 3, "=1  Restrict by date (AFT date, BEF date, AFT date AND BEF date, IS date)");
    return s;
}

// The command list is fixed text, so a command added or renamed elsewhere must be changed here by
// hand.
Screen help()
{
    Screen s;
    putHeader(s, {});
    s.put(3, 1, "QUIRA-MERVA commands:");
    s.put(5, 3, ".cl  choose a library and file        .ns  new search");
    s.put(6, 3, ".bo  terms and connectors search      .fr  plain English (PROSA) search");
    s.put(7, 3, ".fp  first page   .np  next page      .pp  previous page   .nd  next document");
    s.put(8, 3, ".ci .fu .kw .sk  views of the documents found");
    s.put(9, 3, ".aco .acp  Riru-Viva    .ruz  RUZARUV'U    .quirasee  .quirastat");
    s.put(10, 3, ".ss  stop    .es  end the service");
    return s;
}

}  // namespace standin::research::screens

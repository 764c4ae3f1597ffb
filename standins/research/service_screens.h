// The service's screens outside the citation and search displays: the
// connection screens, sign-on answers, menus and refusals. Texts that
// programs reading the screen look for stand at fixed lines and columns;
// their constants are here.
#pragma once

#include "standins/research/corpus.h"
#include "standins/research/screen.h"

#include <string>

namespace standin::research {

// The deferred delivery notice: line 6, columns 28 to 53.
constexpr int kDeferredNoticeLine = 6;
constexpr int kDeferredNoticeColumn = 28;
constexpr const char* kDeferredNoticeText = "Deferred Document Delivery";
// An unknown logon ID is named on line 22, followed by " does not appear".
constexpr int kInvalidLogonLine = 22;
constexpr const char* kPricingHeading = "PREFERRED PRICING OPTIONS";
constexpr int kPricingHeadingLine = 3;
constexpr int kMessageLine = 24;

namespace screens {

Screen offline();
Screen dialing();
Screen checkingLogon();
Screen signingOff();
Screen timedOut(unsigned minutes);

Screen invalidLogon(const std::string& logonId);
Screen deferredNotice(const Account& account);
Screen pricingMenu(const Account& account);
Screen clientPrompt(const Account& account);

// The library menu; `refusal`, when given, is shown on line 1.
Screen libraries(const Corpus& corpus, const Account& account, const std::string& client,
                 const std::string& refusal = {});
Screen files(const Library& library, const std::string& client, const std::string& refusal = {});
Screen searchPrompt(const std::string& sourceText, const std::string& client);
Screen prosaOptions(const std::string& description, const std::string& mandatory, const std::string& date, int maximum);
Screen prosaDateMenu();
Screen help();

// The service's own header: "QUIRA-MERVA" and the client.
void putHeader(Screen& screen, const std::string& client);

}  // namespace screens

}  // namespace standin::research

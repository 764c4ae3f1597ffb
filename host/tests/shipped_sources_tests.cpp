// The sources a fresh installation offers (the favourite sources of
// QUIRA-VK.INI and every entry of the source catalogue QUIRASRC.INI) must be
// libraries and files the sample service really has, so that a user who picks
// one in the demo gets documents; the favourites must also be open to the
// demo's account.
#include "core/resources/install/default_files.h"
#include "standins/research/corpus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct ShippedSource {
    std::string file;  // the configuration file it stands in
    std::string line;
    std::string library;
    std::vector<std::string> files;
};

std::string shippedText(const std::string& dosPath)
{
    const platform::Manifest manifest = core::configurationManifest();
    for (const platform::ManifestEntry& entry : manifest.entries()) {
        if (entry.dosPath == dosPath)
            return entry.text;
    }
    ADD_FAILURE() << dosPath << " is not in the default installation";
    return {};
}

// Every "LIBRARY;FILE[,FILE]" a line names, as a key or as an old-style
// File<n> key's value, before its "@description".
std::vector<ShippedSource> sourcesIn(const std::string& dosPath)
{
    static const std::regex kSource(R"(^(?:File[0-9]+=)?([A-Za-z0-9]+);([A-Za-z0-9,]+))");
    std::vector<ShippedSource> sources;
    std::istringstream lines(shippedText(dosPath));
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::smatch match;
        if (!std::regex_search(line, match, kSource))
            continue;
        ShippedSource source{dosPath, line, match[1].str(), {}};
        std::istringstream files(match[2].str());
        for (std::string file; std::getline(files, file, ',');)
            source.files.push_back(file);
        sources.push_back(source);
    }
    return sources;
}

constexpr const char* kDemoLogonId = "QMV100A";

}  // namespace

TEST(ShippedSources, NameLibrariesAndFilesOfTheSampleService)
{
    const auto corpus = standin::research::sampleCorpus();
    ASSERT_TRUE(corpus);
    const standin::research::Account* demoAccount = corpus->account(kDemoLogonId);
    ASSERT_NE(demoAccount, nullptr);

    const std::vector<ShippedSource> favourites = sourcesIn("C:\\WINDOWS\\QUIRA-VK.INI");
    const std::vector<ShippedSource> catalogue = sourcesIn("C:\\WINDOWS\\QUIRASRC.INI");
    EXPECT_GE(favourites.size(), 3u) << "the favourite sources of a fresh installation";
    EXPECT_GE(catalogue.size(), 3u) << "the source catalogue of a fresh installation";

    auto check = [&](const ShippedSource& source, bool openToTheDemo) {
        SCOPED_TRACE(source.file + ": " + source.line);
        const standin::research::Library* library = corpus->library(source.library);
        ASSERT_NE(library, nullptr) << "the sample service has no library " << source.library;
        for (const std::string& file : source.files) {
            EXPECT_NE(library->file(file), nullptr) << source.library << " has no file " << file;
        }
        if (openToTheDemo && !demoAccount->libraries.empty()) {
            EXPECT_NE(std::find(demoAccount->libraries.begin(), demoAccount->libraries.end(), source.library),
                      demoAccount->libraries.end())
                << "the demo's account may not use " << source.library;
        }
    };
    for (const ShippedSource& source : favourites)
        check(source, true);
    for (const ShippedSource& source : catalogue)
        check(source, false);
}

// A larger sample service, generated: the shipped sample corpus followed
// by hundreds of invented decisions of the Ardenian and Northvale courts
// (reporters ARD, ARD APP and NVR, some with parallel citations), their
// RUZARUV'U citing references with history and treatment codes (some
// decisions affirmed or reversed, some overruled, criticised or
// questioned), a title of the Ardenian Revised Code and news items, in the
// corpus format of README.md.
//
// The same seed and size always give the same text, on every machine: the
// generator draws from its own small random number generator, not from the
// standard library's distributions, whose results differ between
// implementations.
//
// A handful of decisions are planted with fixed citations and fixed
// citing references whatever the seed, so a sample brief can cite one
// authority of each kind (plantedAuthorities).
#pragma once

#include <cstdint>
#include <string_view>
#include <string>
#include <vector>

namespace standin::research {

inline constexpr uint32_t kDefaultCorpusSeed = 1994;
inline constexpr int kDefaultGeneratedCases = 400;

struct CorpusSize {
    uint32_t seed = kDefaultCorpusSeed;
    int cases = kDefaultGeneratedCases;  // besides the planted ones
};

std::string generatedCorpusText(const CorpusSize& size = {});

// The planted decisions, by what a check of them must show.
struct PlantedAuthority {
    const char* citation;
    const char* parallel;  // or empty
    const char* name;
    const char* kind;  // "good law", "parallel", "overruled", "reversed", "criticised", "never cited"
};
const std::vector<PlantedAuthority>& plantedAuthorities();

// The sample brief of the default installation, written against the
// generated corpus: citations of every kind (good law, negative history and
// treatment, unknown, parallel, short forms).
std::string_view sampleBriefText();

// Where the default installation keeps the two: the generated corpus
// (default seed and size), for Quira.LoadCorpus, and the brief, for Word.
inline constexpr const char kLargeCorpusPath[] = "C:\\QUIRA\\LARGE.COR";
inline constexpr const char kSampleBriefFolder[] = "C:\\DOCS";
inline constexpr const char kSampleBriefPath[] = "C:\\DOCS\\BRIEF.DOC";

}  // namespace standin::research

#pragma once

#include <string>
#include <vector>

namespace textkeys {

// What the lister knows beyond the code's literals, read from a rules file of
// one rule a line ("#" starts a comment line):
//   lookup NAME                  a call NAME(slug, ...) looks a slug up
//   direct NAME                  a call NAME(text, ...) translates a whole source text
//   wrapper PATH NAME PREFIX [N] in files under PATH, NAME("key") looks up PREFIX + key
//                                (the key being NAME's argument N, the first by default)
//   join PATH NAME PREFIX        in files under PATH, NAME + "key" in a lookup is PREFIX + key
//   built PREFIX KEY...          a slug built at run time from PREFIX takes these values
//                                ("-": server data gives them, left to the runs' tree dumps)
//   key SLUG                     a slug that server data or a run-time rule asks for
//   object NAME...               these slug-shaped constants name display objects, not texts
//   ignore PREFIX                literals beginning with PREFIX are no slugs (nothing can hold them)
// A PREFIX of "-" is empty. NAME may be qualified with "->" or "::" ("localizationManager->direct").
struct Rules {
    struct Wrapper {
        std::string path;
        std::string name;
        std::string prefix;
        int argument = 1;
    };
    struct Built {
        std::string prefix;
        std::vector<std::string> keys;
        std::string where;
    };
    std::vector<std::string> lookups;
    std::vector<std::string> directs;
    std::vector<Wrapper> wrappers;
    std::vector<Wrapper> joins;
    std::vector<Built> built;
    std::vector<std::pair<std::string, std::string>> keys;  // slug, where
    std::vector<std::string> ignored;
    std::vector<std::string> objects;
    std::vector<std::string> errors;

    bool isIgnored(const std::string& literal) const;
    const Built* builtFor(const std::string& prefix) const;
    // The prefix that NAME stands for in the file at `path`, if a join rule says so.
    const std::string* joinedPrefix(const std::string& path, const std::string& name) const;
};

Rules parseRules(const std::string& text, const std::string& fileName);

}  // namespace textkeys

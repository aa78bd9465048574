/*
 * Parses the rules file into a Rules value and answers the questions that the source scan and the
 * final check put to it. Each line is split into a verb and its words, and the verb decides how
 * many words are allowed and which list they go to. A bad line adds a message to `errors` and the
 * parsing goes on, so the caller has to look at that list.
 */
#include "rules.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace textkeys {

bool Rules::isIgnored(const std::string& literal) const {
    // Object names must match whole, while ignore rules match by their beginning.
    if (std::find(objects.begin(), objects.end(), literal) != objects.end()) return true;
    for (const auto& prefix : ignored) {
        if (literal.compare(0, prefix.size(), prefix) == 0) return true;
    }
    return false;
}

const Rules::Built* Rules::builtFor(const std::string& prefix) const {
    for (const auto& rule : built) {
        if (rule.prefix == prefix) return &rule;
    }
    return nullptr;
}

// Null means that no rule applies, which differs from a pointer to an empty prefix. The first
// matching rule wins. The path is compared as plain text, so "src/ui" also covers
// "src/uikit/a.cpp".
const std::string* Rules::joinedPrefix(const std::string& path, const std::string& name) const {
    for (const auto& rule : joins) {
        if (rule.name == name && path.compare(0, rule.path.size(), rule.path) == 0) return &rule.prefix;
    }
    return nullptr;
}

Rules parseRules(const std::string& text, const std::string& fileName) {
    Rules rules;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        // Blank and comment lines are counted too, so that `where` gives the real line of the
        // file.
        ++number;
        std::istringstream words(line);
        std::string verb;
        // A "#" starts a comment only as the first word; after a rule it would count as a further
        // argument.
        if (!(words >> verb) || verb[0] == '#') continue;
        std::vector<std::string> args;
        for (std::string word; words >> word;) args.push_back(word);
        const std::string where = fileName + ":" + std::to_string(number);
        // Checks the number of words and records the error itself, so callers just skip the rule
        // on false.
        auto need = [&](std::size_t count, bool more) {
            if (args.size() == count || (more && args.size() > count)) return true;
            rules.errors.push_back(where + ": \"" + verb + "\" takes " + std::to_string(count) +
                                   (more ? " or more" : "") + " words");
            return false;
        };
        if (verb == "lookup") {
            if (need(1, false)) rules.lookups.push_back(args[0]);
        } else if (verb == "direct") {
            if (need(1, false)) rules.directs.push_back(args[0]);
        } else if (verb == "wrapper") {
            // atoi gives 0 for a word that is no number. A fourth word such as "x" or "0"
            // therefore falls through to the three-word check and is reported there.
            if (args.size() == 4 && std::atoi(args[3].c_str()) >= 1) {
                rules.wrappers.push_back({args[0], args[1], args[2] == "-" ? "" : args[2], std::atoi(args[3].c_str())});
            } else if (need(3, false)) {
                rules.wrappers.push_back({args[0], args[1], args[2] == "-" ? "" : args[2]});
            }
        } else if (verb == "join") {
            if (need(3, false)) rules.joins.push_back({args[0], args[1], args[2] == "-" ? "" : args[2]});
        } else if (verb == "built") {
            // "built PREFIX -": the values come from server data and only the runs' tree dumps can check them.
            if (need(2, true)) {
                // A lone "-" leaves the key list empty, yet the rule is still stored so that
                // builtFor finds the prefix.
                const bool fromServer = args.size() == 2 && args[1] == "-";
                rules.built.push_back({args[0], fromServer ? std::vector<std::string>{} : std::vector<std::string>{args.begin() + 1, args.end()}, where});
            }
        } else if (verb == "key") {
            if (need(1, false)) rules.keys.emplace_back(args[0], where);
        } else if (verb == "object") {
            if (need(1, true)) rules.objects.insert(rules.objects.end(), args.begin(), args.end());
        } else if (verb == "ignore") {
            if (need(1, false)) rules.ignored.push_back(args[0]);
        } else {
            rules.errors.push_back(where + ": unknown rule \"" + verb + "\"");
        }
    }
    return rules;
}

}  // namespace textkeys

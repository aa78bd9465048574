#include "source_scan.h"

#include <algorithm>
#include <cctype>

namespace textkeys {
namespace {

struct Token {
    enum class Kind { word, literal, punct };
    Kind kind;
    std::string text;
    int line;
};

bool isWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The text of a literal's body with its simple escapes resolved.
std::string unescaped(const std::string& body) {
    std::string out;
    for (std::size_t i = 0; i < body.size(); ++i) {
        if (body[i] != '\\' || i + 1 == body.size()) {
            out += body[i];
            continue;
        }
        const char next = body[++i];
        out += next == 'n' ? '\n' : next == 't' ? '\t' : next;
    }
    return out;
}

// Words, punctuation and string literals, without comments and character
// literals; adjacent literals are joined as the compiler joins them.
std::vector<Token> tokenize(const std::string& code) {
    std::vector<Token> tokens;
    int line = 1;
    std::size_t i = 0;
    while (i < code.size()) {
        const char c = code[i];
        if (c == '\n') {
            ++line;
            ++i;
        } else if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else if (code.compare(i, 2, "//") == 0) {
            while (i < code.size() && code[i] != '\n') ++i;
        } else if (code.compare(i, 2, "/*") == 0) {
            const auto end = code.find("*/", i + 2);
            const auto stop = end == std::string::npos ? code.size() : end + 2;
            line += static_cast<int>(std::count(code.begin() + static_cast<long>(i), code.begin() + static_cast<long>(stop), '\n'));
            i = stop;
        } else if (c == 'R' && code.compare(i, 2, "R\"") == 0 && (i == 0 || !isWordChar(code[i - 1]))) {
            // A raw literal holds no slug the lister reads; skip it whole.
            const auto open = code.find('(', i);
            const std::string close = ")" + code.substr(i + 2, open == std::string::npos ? 0 : open - i - 2) + "\"";
            const auto end = open == std::string::npos ? std::string::npos : code.find(close, open);
            const auto stop = end == std::string::npos ? code.size() : end + close.size();
            line += static_cast<int>(std::count(code.begin() + static_cast<long>(i), code.begin() + static_cast<long>(stop), '\n'));
            i = stop;
        } else if (c == '"' || c == '\'') {
            std::size_t j = i + 1;
            while (j < code.size() && code[j] != c && code[j] != '\n') j += code[j] == '\\' ? 2 : 1;
            const std::string body = code.substr(i + 1, std::min(j, code.size()) - i - 1);
            if (c == '"') {
                if (!tokens.empty() && tokens.back().kind == Token::Kind::literal) {
                    tokens.back().text += unescaped(body);
                } else {
                    tokens.push_back({Token::Kind::literal, unescaped(body), line});
                }
            }
            i = j + 1;
        } else if (isWordChar(c)) {
            std::size_t j = i;
            while (j < code.size() && isWordChar(code[j])) ++j;
            tokens.push_back({Token::Kind::word, code.substr(i, j - i), line});
            i = j;
        } else {
            const bool pair = code.compare(i, 2, "->") == 0 || code.compare(i, 2, "::") == 0;
            tokens.push_back({Token::Kind::punct, code.substr(i, pair ? 2 : 1), line});
            i += pair ? 2 : 1;
        }
    }
    return tokens;
}

// "a->b::c" as the words and separators a call's name is made of.
std::vector<std::string> nameParts(const std::string& name) {
    std::vector<std::string> parts;
    std::size_t i = 0;
    while (i < name.size()) {
        if (name.compare(i, 2, "->") == 0 || name.compare(i, 2, "::") == 0) {
            parts.push_back(name.substr(i, 2));
            i += 2;
            continue;
        }
        std::size_t j = i;
        while (j < name.size() && isWordChar(name[j])) ++j;
        if (j == i) ++j;
        parts.push_back(name.substr(i, j - i));
        i = j;
    }
    return parts;
}

// Whether the tokens just before `open` (a "(") spell the call's name, not
// as the tail of a longer qualified name of another object (a.text(...)).
bool callsName(const std::vector<Token>& tokens, std::size_t open, const std::vector<std::string>& parts) {
    if (open < parts.size()) return false;
    for (std::size_t k = 0; k < parts.size(); ++k) {
        if (tokens[open - parts.size() + k].text != parts[k]) return false;
    }
    if (parts.size() == 1 && open >= 2) {
        const std::string& before = tokens[open - 2].text;
        if (before == "." || before == "->") return false;
    }
    return true;
}

// The index just past the argument of the call whose "(" or preceding
// argument's "," is at `open`.
std::size_t argumentEnd(const std::vector<Token>& tokens, std::size_t open) {
    int depth = 0;
    for (std::size_t i = open + 1; i < tokens.size(); ++i) {
        const std::string& t = tokens[i].text;
        if (tokens[i].kind != Token::Kind::punct) continue;
        if (t == "(" || t == "[" || t == "{") ++depth;
        if (t == ")" || t == "]" || t == "}") {
            if (depth == 0) return i;
            --depth;
        }
        if (t == "," && depth == 0) return i;
    }
    return tokens.size();
}

bool isSlugShaped(const std::string& text) {
    if (text.empty() || !std::isalpha(static_cast<unsigned char>(text[0]))) return false;
    bool dot = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.') {
            if (i + 1 == text.size() || text[i + 1] == '.') return false;
            dot = true;
        } else if (!isWordChar(c) && c != '-') {
            return false;
        }
    }
    return dot;
}

// The part after the first dot, as far as the next one.
std::string keyOf(const std::string& slug) {
    const auto dot = slug.find('.');
    if (dot == std::string::npos) return {};
    return slug.substr(dot + 1, slug.find('.', dot + 1) - dot - 1);
}

bool isFileExtension(const std::string& key) {
    static const char* const kExtensions[] = {"png", "jpg", "jpeg", "json", "mp3", "ogg", "wav", "atlas", "ttf", "otf",
                                              "ini", "mo", "po", "zip", "txt", "html", "plist", "fnt", "skel", "lua",
                                              "cpp", "h", "csv", "xml", "webp", "gif", "svg", "mp4", "pem", "jsonl"};
    return std::any_of(std::begin(kExtensions), std::end(kExtensions), [&](const char* e) { return key == e; });
}

// A constant that holds a log context: kContext, or k...Context where
// neighbouring sources compile as one and each needs a name of its own.
bool isLogContextName(const std::string& name) {
    return name.size() > 1 && name[0] == 'k' && name.ends_with("Context");
}

// Whether the "(" at `open` groups an expression rather than calling
// something; std::string("...") counts as grouping.
bool isGrouping(const std::vector<Token>& tokens, std::size_t open) {
    if (open == 0) return true;
    const Token& before = tokens[open - 1];
    if (before.kind == Token::Kind::word) return before.text == "string" && open >= 2 && tokens[open - 2].text == "::";
    return before.text != ")" && before.text != "]" && before.text != ">";
}

// The literals of a lookup call's first argument [begin, end): whole slugs,
// and the prefixes that a slug built at run time starts with. Literals given
// to calls inside the argument are those calls' business.
void readArgument(const std::vector<Token>& tokens, std::size_t begin, std::size_t end, const std::string& prefix,
                  bool sourceText, const Rules& rules, const std::string& path, std::vector<Request>& out,
                  std::vector<bool>& seen) {
    auto text = [&](std::size_t k) { return k < tokens.size() ? tokens[k].text : std::string(); };
    // For each open parenthesis: whether it calls something, and whether a "+" joins it to what came before.
    struct Open {
        bool call;
        bool tail;
        std::string joinedTo;  // the word before the "+" that joins this bracket on
    };
    std::vector<Open> opens;
    auto wordBeforePlus = [&](std::size_t plus) {
        return plus > begin && tokens[plus - 1].kind == Token::Kind::word ? tokens[plus - 1].text : std::string();
    };
    for (std::size_t i = begin; i < end; ++i) {
        const Token& t = tokens[i];
        if (t.kind == Token::Kind::punct && (t.text == "(" || t.text == "[" || t.text == "{")) {
            const bool joined = i > begin && text(i - 1) == "+";
            opens.push_back({t.text != "(" || !isGrouping(tokens, i), joined, joined ? wordBeforePlus(i - 1) : ""});
        } else if (t.kind == Token::Kind::punct && (t.text == ")" || t.text == "]" || t.text == "}")) {
            if (!opens.empty()) opens.pop_back();
        }
        if (t.kind != Token::Kind::literal) continue;
        if (std::any_of(opens.begin(), opens.end(), [](const Open& o) { return o.call; })) continue;
        seen[i] = true;
        const auto tail = std::find_if(opens.begin(), opens.end(), [](const Open& o) { return o.tail; });
        const bool joinedBefore = tail != opens.end() || (i > begin && text(i - 1) == "+");
        const bool wrappedThenJoined = text(i + 1) == ")" && text(i + 2) == "+" && i > begin && text(i - 1) == "(";
        const bool joinedAfter = text(i + 1) == "+" || wrappedThenJoined;
        const std::string literal = prefix + t.text;
        const std::string where = path + ":" + std::to_string(t.line);
        if (joinedBefore) {
            // The tail of a slug built at run time, whole when a rule knows what it is joined to.
            const std::string word = tail != opens.end() ? tail->joinedTo : wordBeforePlus(i - 1);
            const std::string* head = rules.joinedPrefix(path, word);
            if (head && !joinedAfter) out.push_back({Request::Kind::slug, *head + t.text, where});
            continue;
        }
        if (literal.empty() || rules.isIgnored(literal)) continue;
        if (sourceText) {
            out.push_back({Request::Kind::source_text, literal, where});
        } else if (joinedAfter) {
            out.push_back({Request::Kind::built_prefix, literal, where});
        } else if (literal.find('.') == std::string::npos) {
            out.push_back({Request::Kind::no_group, literal, where});
        } else {
            out.push_back({Request::Kind::slug, literal, where});
        }
    }
}

}  // namespace

std::string groupOf(const std::string& slug) {
    std::string group = slug.substr(0, slug.find('.'));
    std::replace(group.begin(), group.end(), '-', '_');
    return group;
}

std::vector<Request> scanSource(const std::string& code, const std::string& relativePath, const Rules& rules) {
    const std::vector<Token> tokens = tokenize(code);
    std::vector<Request> out;
    std::vector<bool> seen(tokens.size(), false);

    struct Call {
        std::vector<std::string> parts;
        std::string prefix;
        bool sourceText;
        int argument;
    };
    std::vector<Call> calls;
    for (const auto& name : rules.lookups) calls.push_back({nameParts(name), "", false, 1});
    for (const auto& name : rules.directs) calls.push_back({nameParts(name), "", true, 1});
    for (const auto& w : rules.wrappers) {
        if (relativePath.compare(0, w.path.size(), w.path) == 0) {
            calls.push_back({nameParts(w.name), w.prefix, false, w.argument});
        }
    }

    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].text != "(" || tokens[i].kind != Token::Kind::punct) continue;
        for (const auto& call : calls) {
            if (!callsName(tokens, i, call.parts)) continue;
            std::size_t begin = i;
            for (int n = 1; n < call.argument && begin < tokens.size() && tokens[begin].text != ")"; ++n) {
                begin = argumentEnd(tokens, begin);
            }
            if (begin >= tokens.size() || (call.argument > 1 && tokens[begin].text != ",")) continue;
            readArgument(tokens, begin + 1, argumentEnd(tokens, begin), call.prefix, call.sourceText, rules, relativePath,
                         out, seen);
        }
    }

    // Slugs kept in constants and tables, or handed to a screen's own text
    // helper, before they reach a lookup.
    std::vector<std::string> callee(1, "");  // per open bracket: the name it calls, "" when none
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        if (t.kind == Token::Kind::punct && (t.text == "(" || t.text == "[" || t.text == "{")) {
            const bool call = t.text == "(" && !isGrouping(tokens, i);
            callee.push_back(call ? tokens[i - 1].text : callee.back());
            continue;
        }
        if (t.kind == Token::Kind::punct && (t.text == ")" || t.text == "]" || t.text == "}")) {
            if (callee.size() > 1) callee.pop_back();
            continue;
        }
        if (seen[i] || t.kind != Token::Kind::literal) continue;
        // Names given to display objects and timers are no texts.
        if (callee.back() == "setName" || callee.back() == "timerId") continue;
        const std::string& literal = t.text;
        if (!isSlugShaped(literal) || isFileExtension(keyOf(literal)) || rules.isIgnored(literal)) continue;
        // A slug built from this literal is the business of the rules' "built" lines.
        if ((i > 0 && tokens[i - 1].text == "+") || (i + 1 < tokens.size() && tokens[i + 1].text == "+")) continue;
        if (i + 2 < tokens.size() && tokens[i + 1].text == ")" && tokens[i + 2].text == "+") continue;
        // Display objects and log contexts are named "group.part.part" or kept in a
        // constant named kContext or k...Context (each source its own).
        if (std::count(literal.begin(), literal.end(), '.') != 1) continue;
        if (i >= 2 && tokens[i - 1].text == "=" && isLogContextName(tokens[i - 2].text)) continue;
        out.push_back({Request::Kind::candidate, literal, relativePath + ":" + std::to_string(tokens[i].line)});
    }
    return out;
}

}  // namespace textkeys

// The program the reference reading is tried on: each function's name says
// whether anything the program runs can call it.
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {
int calledHelper(int x) { return x + 1; }
int helperOfDeadCode(int x) { return x * 2; }
int registeredAtStart() { return 3; }
int inTable() { return 4; }

std::vector<int (*)()>& registry() {
    static std::vector<int (*)()> entries;
    return entries;
}
const bool registered = (registry().push_back(&registeredAtStart), true);
int (*const table[])() = {&inTable};
}  // namespace

struct MadeByLiveCode {
    virtual ~MadeByLiveCode() = default;
    virtual int reachedThroughVtable() { return 1; }
};

struct MadeOnlyByDeadCode {
    virtual ~MadeOnlyByDeadCode() = default;
    virtual int unreachedOverride() { return 2; }
};

// Only ever a base: its own vtable dispatches nothing, since every object
// with it is one of a class that overrides its default.
struct OnlyABase {
    virtual ~OnlyABase() = default;
    virtual int overriddenDefault() { return 0; }
    virtual int inheritedDefault() { return 1; }
};

struct MadeDerived : OnlyABase {
    int overriddenDefault() override { return 5; }
};

// Held by a global holder whose clean-up names its destructor.
struct NeverMade {
    NeverMade();
    ~NeverMade();
};
NeverMade::NeverMade() = default;
NeverMade::~NeverMade() { std::puts("gone"); }
std::unique_ptr<NeverMade> neverFilled;

struct Filled {
    Filled();
    ~Filled();
};
Filled::Filled() = default;
Filled::~Filled() { std::puts("gone"); }
std::unique_ptr<Filled> filled;

struct Box {
    int reachedMember();
    int unreachedMember();
};
int Box::reachedMember() { return calledHelper(1); }
int Box::unreachedMember() { return helperOfDeadCode(1); }

int unreachedWithLambda() {
    MadeOnlyByDeadCode made;
    std::function<int()> f = [] { return 7; };
    return f() + made.unreachedOverride();
}

int reachedWithLambda() {
    std::function<int()> f = [] { return 8; };
    return f();
}

int main() {
    MadeByLiveCode made;
    MadeByLiveCode* any = &made;
    MadeDerived derived;
    OnlyABase* base = &derived;
    filled = std::make_unique<Filled>();
    std::printf("%d %d\n", base->overriddenDefault(), base->inheritedDefault());
    Box box;
    std::printf("%d %d %d %d %d\n", any->reachedThroughVtable(), box.reachedMember(), reachedWithLambda(),
                registry().front()(), table[0]());
}

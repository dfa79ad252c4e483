/*
 * Checks that ListenerHolder keeps its walk in step when listeners add or remove listeners,
 * including themselves, while being called. Holder::notifyAll walks the listeners with
 * callListeners, appending each listener's name and running its onCall. Each case installs onCall
 * actions on three listeners, A, B and C, added in that order. It then compares the names called
 * in two successive walks, so the effect of a change on the walk in progress and on the next walk
 * are both checked.
 */
#include "base/ListenerHolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace solmira::test
{
namespace
{
struct Named
{
    std::string name;
    std::function<void()> onCall;
    // Set when onCall is to run on the first call only; calls counts every call.
    bool onFirstCallOnly = false;
    int calls = 0;
};

class Holder : public base::ListenerHolder<Named>
{
public:
    std::string notifyAll()
    {
        std::string called;
        callListeners(
            [&](Named& listener)
            {
                called += listener.name;
                // calls advances only for listeners with an onCall. On the first call the left
                // operand is true; after that, onFirstCallOnly alone decides, so a one-shot action
                // runs on the first walk only.
                if (listener.onCall && (++listener.calls == 1 || !listener.onFirstCallOnly))
                    listener.onCall();
            });
        return called;
    }
};

struct WalkCase
{
    const char* what;
    // Installs what A, B or C do when called, given the holder and the three listeners.
    std::function<void(Holder&, Named&, Named&, Named&)> arrange;
    std::string firstWalk;
    std::string secondWalk;
};

TEST(ListenerHolderTest, ChangesDuringAWalkNeitherSkipNorRepeatAnotherListener)
{
    // Each case gives the expected names of the first walk, during which the changes happen, and
    // of the second walk, which sees their result.
    const std::vector<WalkCase> cases = {
        {"nothing changes", [](Holder&, Named&, Named&, Named&) {}, "ABC", "ABC"},
        {"A removes itself", [](Holder& h, Named& a, Named&, Named&) { a.onCall = [&h, &a] { h.removeListener(&a); }; },
         "ABC", "BC"},
        {"B removes itself", [](Holder& h, Named&, Named& b, Named&) { b.onCall = [&h, &b] { h.removeListener(&b); }; },
         "ABC", "AC"},
        {"C removes itself", [](Holder& h, Named&, Named&, Named& c) { c.onCall = [&h, &c] { h.removeListener(&c); }; },
         "ABC", "AB"},
        {"A removes B before its turn",
         [](Holder& h, Named& a, Named& b, Named&) { a.onCall = [&h, &b] { h.removeListener(&b); }; }, "AC", "AC"},
        {"B removes A after its turn",
         [](Holder& h, Named& a, Named& b, Named&) { b.onCall = [&h, &a] { h.removeListener(&a); }; }, "ABC", "BC"},
        {"C removes A and B after their turns",
         [](Holder& h, Named& a, Named& b, Named& c)
         {
             c.onCall = [&h, &a, &b]
             {
                 h.removeListener(&a);
                 h.removeListener(&b);
             };
         },
         "ABC", "C"},
        {"A adds B again, called from the next walk on",
         [](Holder& h, Named& a, Named& b, Named&)
         {
             a.onCall = [&h, &b] { h.addListener(&b); };
             // Without this, A would add B again on every walk. ABCB shows that the holder keeps
             // the duplicate at the end and does not call the entry added during the walk until
             // the next walk.
             a.onFirstCallOnly = true;
         },
         "ABC", "ABCB"},
        {"B removes itself and adds itself back at the end",
         [](Holder& h, Named&, Named& b, Named&)
         {
             b.onCall = [&h, &b]
             {
                 h.removeListener(&b);
                 h.addListener(&b);
             };
             // The removal and the re-adding happen on the first walk only. ACB shows that B moved
             // to the end and was not called twice in the first walk.
             b.onFirstCallOnly = true;
         },
         "ABC", "ACB"},
    };

    for (const auto& testCase : cases)
    {
        SCOPED_TRACE(testCase.what);
        // New listeners and a new holder for each case, since the arranged lambdas capture these
        // by reference.
        Named a{"A", {}}, b{"B", {}}, c{"C", {}};
        Holder holder;
        for (auto* listener : {&a, &b, &c})
            holder.addListener(listener);
        testCase.arrange(holder, a, b, c);

        EXPECT_EQ(holder.notifyAll(), testCase.firstWalk);
        EXPECT_EQ(holder.notifyAll(), testCase.secondWalk);
    }
}

TEST(ListenerHolderTest, ARemovalInsideANestedWalkKeepsTheOuterWalkInStep)
{
    Named a{"A", {}}, b{"B", {}}, c{"C", {}};
    Holder holder;
    for (auto* listener : {&a, &b, &c})
        holder.addListener(listener);

    std::string inner;
    a.onCall = [&]
    {
        // Trace: the outer walk calls A (calls 1), which starts an inner walk. There A (calls 2)
        // removes itself, and the inner walk goes on with B and C, giving ABC. The outer walk then
        // resumes with B and C.
        if (a.calls == 1)
            inner = holder.notifyAll();
        else
            holder.removeListener(&a);
    };

    // The inner walk removes A while the outer one is still calling it: the outer walk goes on
    // with B and C, once each.
    EXPECT_EQ(holder.notifyAll(), "ABC");
    EXPECT_EQ(inner, "ABC");
    // Only B and C remain after A's own removal.
    EXPECT_EQ(holder.getNumListeners(), 2u);
}
} // namespace
} // namespace solmira::test

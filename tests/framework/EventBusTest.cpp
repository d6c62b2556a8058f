// The event bus: listener order, duplicates, removal by equal handler, snapshot dispatch and the registry.
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/AllocationCounter.h"
#include "framework/events/BaseEvent.h"
#include "framework/events/FrameworkEvents.h"
#include "framework/events/Server.h"

namespace {

using Corvan::Framework::BaseEvent;
using Corvan::Framework::Delegate;
using Corvan::Framework::Server;

// Pins down how an event treats its listener list, above all when listeners change that list or
// dispatch again while a dispatch is running. Most tests add handlers that write to one shared
// journal, dispatch, and compare the journal's exact order, which shows both who ran and when. The
// rule behind the expected journals is that a dispatch works on the list as it stood at its start.
// The closing tests cover handler equality and the process-wide registry, whose entries outlive a
// single test.
struct TestEvent : BaseEvent<int> {};

// A listener that records what it receives under its own name in a shared journal.
struct Recorder {
    std::vector<std::string>* journal;
    std::string name;
    void OnValue(int v) { journal->push_back(name + ":" + std::to_string(v)); }
    // A const method, so the tests also cover binding and comparing handlers of that kind.
    void OnPeek(int v) const { journal->push_back(name + " peek:" + std::to_string(v)); }
};

class EventBusTest : public ::testing::Test {
protected:
    TestEvent event;
    // Shared by both recorders, so the order between different listeners can be read from it.
    std::vector<std::string> journal;
    Recorder a {&journal, "a"};
    Recorder b {&journal, "b"};
};

TEST_F(EventBusTest, DispatchCallsListenersInOrderAddedAndNothingWithoutListeners) {
    event.Dispatch(1);
    EXPECT_TRUE(journal.empty());

    event.AddListener({&b, &Recorder::OnValue});
    event.AddListener({&a, &Recorder::OnValue});
    event.AddListener({&a, &Recorder::OnPeek});
    event.Dispatch(7);
    EXPECT_EQ(journal, (std::vector<std::string> {"b:7", "a:7", "a peek:7"}));
}

TEST_F(EventBusTest, HandlerAddedTwiceAndRemovedOnceRunsOnce) {
    event.AddListener({&a, &Recorder::OnValue});
    event.AddListener({&b, &Recorder::OnValue});
    event.AddListener({&a, &Recorder::OnValue});
    event.RemoveListener({&a, &Recorder::OnValue});
    // The last occurrence went, so a still runs before b.
    event.Dispatch(1);
    // With the first occurrence removed instead, the list would be b, a and the journal would read
    // b:1, a:1.
    EXPECT_EQ(journal, (std::vector<std::string> {"a:1", "b:1"}));
}

TEST_F(EventBusTest, RemovalMatchesOnlySameMethodOnSameObject) {
    event.AddListener({&a, &Recorder::OnValue});
    // Same method on another object, then another method on the same object: neither matches, so
    // the one listener stays.
    event.RemoveListener({&b, &Recorder::OnValue});
    event.RemoveListener({&a, &Recorder::OnPeek});
    EXPECT_EQ(event._callback.size(), 1u);
    event.RemoveListener({&a, &Recorder::OnValue});
    EXPECT_TRUE(event._callback.empty());
    // Removing a handler that is no longer there does nothing, even on an empty list.
    event.RemoveListener({&a, &Recorder::OnValue});
    EXPECT_TRUE(event._callback.empty());
}

// A free function has no object to carry its state, so the journal is reached through this
// pointer. It must be set before FreeListener is called; the equality test further down only
// compares that handler.
std::vector<int>* freeJournal = nullptr;
void FreeListener(int v) { freeJournal->push_back(v); }
void OtherFreeListener(int) {}

TEST_F(EventBusTest, FreeFunctionsAreListenersToo) {
    std::vector<int> got;
    freeJournal = &got;
    event.AddListener(&FreeListener);
    event.AddListener(&OtherFreeListener);
    event.Dispatch(3);
    event.RemoveListener(&FreeListener);
    event.Dispatch(4);
    EXPECT_EQ(got, (std::vector<int> {3}));
    EXPECT_EQ(event._callback.size(), 1u);
}

// Listeners that change the list while a dispatch runs.
struct Mutator {
    TestEvent* event;
    std::vector<std::string>* journal;
    Recorder* other;
    void RemoveSelf(int) {
        journal->push_back("self");
        // Builds a new handler from the same object and method; removal works by equality, so the
        // one used for adding need not be kept.
        event->RemoveListener({this, &Mutator::RemoveSelf});
    }
    void RemoveOther(int) {
        journal->push_back("remover");
        event->RemoveListener({other, &Recorder::OnValue});
    }
    void AddOther(int) {
        journal->push_back("adder");
        event->AddListener({other, &Recorder::OnValue});
    }
};

TEST_F(EventBusTest, ListenerRemovingItselfRunsInThisDispatchNotTheNext) {
    Mutator m {&event, &journal, &a};
    event.AddListener({&m, &Mutator::RemoveSelf});
    event.AddListener({&a, &Recorder::OnValue});
    event.Dispatch(1);
    event.Dispatch(2);
    // a:1 shows that a removal in mid-dispatch does not make the following listener get skipped.
    EXPECT_EQ(journal, (std::vector<std::string> {"self", "a:1", "a:2"}));
}

TEST_F(EventBusTest, ListenerRemovedByAnotherStillRunsInThisDispatch) {
    Mutator m {&event, &journal, &a};
    event.AddListener({&m, &Mutator::RemoveOther});
    event.AddListener({&a, &Recorder::OnValue});
    event.Dispatch(1);
    event.Dispatch(2);
    // The first dispatch still calls a from its snapshot; the second starts from a list without
    // it.
    EXPECT_EQ(journal, (std::vector<std::string> {"remover", "a:1", "remover"}));
}

TEST_F(EventBusTest, ListenerAddedDuringDispatchRunsFromTheNext) {
    Mutator m {&event, &journal, &a};
    event.AddListener({&m, &Mutator::AddOther});
    event.Dispatch(1);
    EXPECT_EQ(journal, (std::vector<std::string> {"adder"}));
    journal.clear();
    event.Dispatch(2);
    // The adder runs again and adds a second a, but that one too must wait, so a:2 appears once.
    EXPECT_EQ(journal, (std::vector<std::string> {"adder", "a:2"}));
}

struct Thrower {
    void OnValue(int) { throw std::runtime_error("listener failed"); }
};

TEST_F(EventBusTest, ExceptionEndsDispatchAndReachesCallerAndTheNextDispatchIsWhole) {
    Thrower t;
    event.AddListener({&a, &Recorder::OnValue});
    event.AddListener({&t, &Thrower::OnValue});
    event.AddListener({&b, &Recorder::OnValue});
    // The listeners run as a, t, b. The throw from t leaves Dispatch at once, so b is not reached.
    EXPECT_THROW(event.Dispatch(1), std::runtime_error);
    EXPECT_EQ(journal, (std::vector<std::string> {"a:1"}));

    event.RemoveListener({&t, &Thrower::OnValue});
    journal.clear();
    // With the thrower gone both others run, so the aborted dispatch left nothing behind that
    // disturbs this one.
    event.Dispatch(2);
    EXPECT_EQ(journal, (std::vector<std::string> {"a:2", "b:2"}));
}

// Re-dispatches once from inside its own dispatch, and changes the list in between.
struct Reentrant {
    TestEvent* event;
    std::vector<std::string>* journal;
    Recorder* late;
    void OnValue(int v) {
        journal->push_back("outer:" + std::to_string(v));
        // Only the value 0 dispatches again; the inner dispatch passes 1, which ends the
        // recursion.
        if (v == 0) {
            event->AddListener({late, &Recorder::OnValue});
            event->Dispatch(1);
        }
    }
};

TEST_F(EventBusTest, ReentrantDispatchSeesTheListAtItsOwnStartAndOuterKeepsItsSnapshot) {
    Reentrant r {&event, &journal, &b};
    event.AddListener({&r, &Reentrant::OnValue});
    event.AddListener({&a, &Recorder::OnValue});
    event.Dispatch(0);
    // The outer dispatch starts with r and a. Inside it r adds b and dispatches 1, which sees r, a
    // and b. Back outside only a remains, so there is no b:0.
    EXPECT_EQ(journal, (std::vector<std::string> {"outer:0", "outer:1", "a:1", "b:1", "a:0"}));
}

// Counts dispatches, and dispatches again from inside the first one.
struct Nester {
    TestEvent* event;
    int calls = 0;
    void OnValue(int v) {
        ++calls;
        // The value counts down, so Dispatch(1) nests exactly one level deep.
        if (v > 0) event->Dispatch(v - 1);
    }
};

TEST_F(EventBusTest, SteadyStateDispatchDoesNotAllocateEvenWhenNested) {
    Nester n {&event};
    for (int i = 0; i < 8; ++i) event.AddListener({&n, &Nester::OnValue});
    event.Dispatch(1);  // warm-up: the snapshot buffer grows to its nested depth
    const auto before = FrameworkTests::AllocationCount();
    event.Dispatch(1);
    event.Dispatch(0);
    EXPECT_EQ(FrameworkTests::AllocationCount(), before);
    // Dispatch(1) makes 8 calls, each of which dispatches 0 to all 8 listeners: 8 + 64 = 72. That
    // ran twice, and Dispatch(0) added 8, giving 152.
    EXPECT_EQ(n.calls, 2 * (8 + 64) + 8);
}

struct Base {
    int seen = 0;
    void OnValue(int v) { seen += v; }
};
// Placed before Base in Derived so that, in the usual object layout, the Base part does not begin
// at the object's own address.
struct Padding {
    int unused = 0;
};
struct Derived : Padding, Base {};

TEST(DelegateTest, EqualityIsSameMethodOnSameObject) {
    Derived d;
    Derived other;
    using Handler = Delegate<void(int)>;
    // The two pointers may differ in address, yet must give equal handlers, so the object has to
    // be converted to the method's class before it is compared.
    EXPECT_EQ(Handler(&d, &Base::OnValue), Handler(static_cast<Base*>(&d), &Base::OnValue));
    EXPECT_NE(Handler(&d, &Base::OnValue), Handler(&other, &Base::OnValue));
    EXPECT_NE(Handler(&FreeListener), Handler(&OtherFreeListener));
    // Checks the same conversion for the call: with a wrong address the value would not end up in
    // d.seen.
    Handler(&d, &Base::OnValue)(5);
    EXPECT_EQ(d.seen, 5);

    const Recorder constant {nullptr, "c"};
    EXPECT_EQ(Handler(&constant, &Recorder::OnPeek), Handler(&constant, &Recorder::OnPeek));
}

struct TextEvent : BaseEvent<std::string, int> {};
struct TextListener {
    std::string got;
    void OnText(const std::string& s, int n) { got = s + std::to_string(n); }
};

TEST(DelegateTest, NonScalarPayloadReachesListeners) {
    TextEvent e;
    TextListener l;
    e.AddListener({&l, &TextListener::OnText});
    // The literal becomes the event's std::string payload, which the listener takes by const
    // reference.
    e.Dispatch("dot", 2);
    EXPECT_EQ(l.got, "dot2");
}

struct NeverRequested : BaseEvent<> {};
struct RequestedLater : BaseEvent<int, int, int, int> {};

TEST(ServerTest, FirstDispatchOfNeverRequestedClassCreatesItAndDoesNothing) {
    // Holds only while nothing in the process has requested this class, since the registry is
    // shared by all tests. A class used for such a check must not be requested earlier.
    EXPECT_FALSE(Server::HadListener<NeverRequested>());
    Server::Get<NeverRequested>().Dispatch();
    // True although the event has no listeners: HadListener tells whether the class has an entry,
    // and Get creates one.
    EXPECT_TRUE(Server::HadListener<NeverRequested>());
    EXPECT_TRUE(Server::Get<NeverRequested>()._callback.empty());
}

TEST(ServerTest, GetReturnsOneInstancePerClass) {
    EXPECT_FALSE(Server::HadListener<RequestedLater>());
    auto& first = Server::Get<RequestedLater>();
    EXPECT_EQ(&first, &Server::Get<RequestedLater>());
    EXPECT_NE(static_cast<void*>(&first), static_cast<void*>(&Server::Get<NeverRequested>()));
    // The registry is keyed by the event's type and holds the instance through a smart pointer, so
    // Get must hand out that very object.
    EXPECT_EQ(Server::eventHubs().at(typeid(RequestedLater)).get(), &first);
    EXPECT_TRUE(Server::HadListener<RequestedLater>());
}

TEST(ServerTest, FrameworkEventsCarryABool) {
    struct Mask {
        bool shown = false;
        void OnChanged(bool v) { shown = v; }
    } mask;
    auto& e = Server::Get<Corvan::Framework::OnOpacityMaskChanged>();
    e.AddListener({&mask, &Mask::OnChanged});
    e.Dispatch(true);
    // The event lives on in the registry while mask is local, so the listener has to be removed
    // before the test ends. The dispatch that follows must leave shown at true.
    e.RemoveListener({&mask, &Mask::OnChanged});
    e.Dispatch(false);
    EXPECT_TRUE(mask.shown);
}

}  // namespace

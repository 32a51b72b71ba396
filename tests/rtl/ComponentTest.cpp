/*
 * Checks ownership between rtl::TComponent objects: which components an owner frees, in what
 * order, and how names stay unique among them. Probe objects append their names to a log vector
 * held by the test, so the log shows the order of destruction. The log therefore has to outlive
 * the probes that refer to it.
 */
#include <gtest/gtest.h>

#include "platform/rtl/Classes.h"

namespace {

// Records the order in which components are freed.
class Probe : public rtl::TComponent {
public:
    Probe(rtl::TComponent* owner, std::string name, std::vector<std::string>& log)
        : TComponent(owner), FLog(log)
    {
        SetName(name);
    }
    // A derived destructor body runs before the base destructor, so Name() still works here and
    // owned components are still alive.
    ~Probe() override { FLog.push_back(Name()); }

private:
    std::vector<std::string>& FLog;
};

TEST(Component, OwnerFreesWhatItOwnsLastFirst)
{
    std::vector<std::string> log;
    auto* owner = new Probe(nullptr, "Form", log);
    auto* panel = new Probe(owner, "Panel", log);
    new Probe(panel, "Label", log);
    new Probe(owner, "Edit", log);
    // The count is 2, not 3, because "Label" belongs to the panel and is freed through it.
    EXPECT_EQ(owner->ComponentCount(), 2);
    EXPECT_EQ(owner->Components(0), panel);
    owner->DestroyComponents();
    EXPECT_EQ(owner->ComponentCount(), 0);
    // Each probe logs before its own components go.
    EXPECT_EQ(log, (std::vector<std::string>{"Edit", "Panel", "Label"}));
    delete owner;
    EXPECT_EQ(log.back(), "Form");
}

TEST(Component, DestructorFreesOwnedComponents)
{
    std::vector<std::string> log;
    auto* owner = new rtl::TComponent(nullptr);
    new Probe(owner, "A", log);
    new Probe(owner, "B", log);
    delete owner;
    EXPECT_EQ(log, (std::vector<std::string>{"B", "A"}));
}

TEST(Component, FreeingAnOwnedComponentTakesItFromItsOwner)
{
    std::vector<std::string> log;
    rtl::TComponent owner(nullptr);
    auto* first = new Probe(&owner, "First", log);
    new Probe(&owner, "Second", log);
    // A direct delete has to take the component off the owner's list, or the owner would free it
    // again at the end of the test.
    delete first;
    ASSERT_EQ(owner.ComponentCount(), 1);
    EXPECT_EQ(owner.Components(0)->Name(), "Second");
    EXPECT_EQ(owner.FindComponent("first"), nullptr);
    EXPECT_EQ(owner.FindComponent("SECOND"), owner.Components(0));
}

TEST(Component, DuplicateNamesAmongOneOwnersComponents)
{
    rtl::TComponent owner(nullptr);
    // Declared after their owner, these locals are destroyed before it, so the owner has none of
    // them left to delete.
    rtl::TComponent a(&owner), b(&owner), c(&owner);
    a.SetName("Table");
    try {
        b.SetName("table");
        ADD_FAILURE();
    } catch (const rtl::Exception& e) {
        // The message quotes the name as requested, "table", not the "Table" already present.
        EXPECT_EQ(e.Message(), "A component named table already exists");
    }
    EXPECT_EQ(b.Name(), "");
    b.SetName("");  // empty names never clash
    c.SetName("");
    a.SetName("TABLE");  // renaming itself is no clash
    EXPECT_EQ(a.Name(), "TABLE");

    rtl::TComponent otherOwner(nullptr);
    rtl::TComponent d(&otherOwner);
    d.SetName("Table");  // another owner's components do not count
    EXPECT_EQ(d.Name(), "Table");
}

}  // namespace

/*
 * Checks when CRef deletes its object and how its count moves through copying, assignment and
 * remove(). Tracked raises an outside counter on destruction, so deaths can be read after the
 * object is gone.
 */
#include "imagecore/cref.h"

#include <gtest/gtest.h>

namespace imagecore {

namespace {

// Holds a reference, so the counter must outlive the object; the tests declare it before the
// handles.
struct Tracked {
    explicit Tracked(int& deaths) : deaths(deaths) {}
    ~Tracked() { ++deaths; }
    int& deaths;
};

TEST(CRefTest, LastHandleDeletesTheObject) {
    int deaths = 0;
    {
        CRef<Tracked> first(new Tracked(deaths));
        EXPECT_EQ(first.uses(), 1);
        {
            CRef<Tracked> second(first);
            CRef<Tracked> third;
            third = second;
            EXPECT_EQ(first.uses(), 3);
            EXPECT_EQ(&third(), &first());
        }
        EXPECT_EQ(first.uses(), 1);
        EXPECT_EQ(deaths, 0);
    }
    EXPECT_EQ(deaths, 1);
}

TEST(CRefTest, AssignmentReleasesThePreviousObject) {
    int deathsA = 0;
    int deathsB = 0;
    CRef<Tracked> a(new Tracked(deathsA));
    CRef<Tracked> b(new Tracked(deathsB));
    // `a` was the only handle of its object, so that object dies during the assignment.
    a = b;
    EXPECT_EQ(deathsA, 1);
    EXPECT_EQ(b.uses(), 2);
    // A self-assignment through an alias must leave the count at 2.
    const CRef<Tracked>& sameHandle = a;
    a = sameHandle;
    EXPECT_EQ(b.uses(), 2);
    a = CRef<Tracked>();
    EXPECT_EQ(a.uses(), 0);
    EXPECT_EQ(b.uses(), 1);
    EXPECT_EQ(deathsB, 0);
}

TEST(CRefTest, RemoveLeavesANullHandle) {
    int deaths = 0;
    CRef<Tracked> handle(new Tracked(deaths));
    handle.remove();
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(handle.uses(), 0);
    EXPECT_THROW(handle(), std::domain_error);
    // A second remove() finds no counter and deletes nothing.
    handle.remove();
    EXPECT_EQ(deaths, 1);
}

TEST(CRefTest, NullHandleThrowsDomainError) {
    const CRef<Tracked> null;
    // Copying a null handle has no counter to raise and gives another null handle.
    const CRef<Tracked> copy(null);
    EXPECT_EQ(copy.uses(), 0);
    try {
        copy();
        FAIL() << "no exception";
    } catch (const std::domain_error& e) {
        EXPECT_STREQ(e.what(), "CRef::operator() : null reference");
    }
}

}  // namespace

}  // namespace imagecore

/*
 * Checks a list of records that is searched by id and destroyed as a whole. The test types fill
 * the protected list of the base class directly, and lookup, walking and destruction then go
 * through the base. Each record counts its destroy() call in an integer owned by the test, so a
 * second release would show.
 */
#include "core/definitions/Definitions.h"

#include <gtest/gtest.h>

#include "CoreFixture.h"

namespace {

// The counter must be set before destroy(), which writes through the pointer without a check.
struct Doctor : core::Definition {
    int* destroyed = nullptr;
    std::string name;
    void destroy() override { ++*destroyed; }
};

// Records can be added only before destroy(), after which the list is gone.
struct Doctors : core::Definitions {
    void add(int p_id, const std::string& p_name, int* p_destroyed) {
        auto doctor = std::make_shared<Doctor>();
        doctor->setId_def(p_id);
        doctor->name = p_name;
        doctor->destroyed = p_destroyed;
        m_list->push_back(doctor);
    }
};

using DefinitionsTest = coretest::CoreFixture;

TEST_F(DefinitionsTest, LooksUpTheFirstRecordAndLogsMissingOnes) {
    int destroyed = 0;
    Doctors doctors;
    doctors.add(3, "first", &destroyed);
    doctors.add(3, "second", &destroyed);
    doctors.add(5, "other", &destroyed);
    // With a duplicate id the record added first wins, though forEach still visits both.
    EXPECT_EQ(std::static_pointer_cast<Doctor>(doctors.getDefinition(3))->name, "first");
    EXPECT_EQ(doctors.getDefinition(0), nullptr);
    EXPECT_EQ(doctors.getDefinition(9), nullptr);
    ASSERT_EQ(printed.size(), 2u);
    EXPECT_EQ(printed[0], "[DEBUG] Missing definition id: 0 in class (anonymous namespace)::Doctors");
    int walked = 0;
    doctors.forEach([&walked](core::Definition&) { ++walked; });
    EXPECT_EQ(walked, 3);
    doctors.loadAll();
    EXPECT_EQ(doctors.signalAllLoaded(), nullptr);
    EXPECT_EQ(doctors.getAll()->size(), 3u);
}

TEST_F(DefinitionsTest, DestroyReleasesEachRecordOnce) {
    int destroyed = 0;
    Doctors doctors;
    doctors.add(1, "a", &destroyed);
    doctors.add(2, "b", &destroyed);
    doctors.destroy();
    // Finds no list any more, so the count stays at 2 instead of rising to 4.
    doctors.destroy();
    EXPECT_EQ(destroyed, 2);
    EXPECT_EQ(doctors.getAll(), nullptr);
    EXPECT_EQ(doctors.getDefinition(1), nullptr);
    int walked = 0;
    doctors.forEach([&walked](core::Definition&) { ++walked; });
    EXPECT_EQ(walked, 0);
}

}  // namespace

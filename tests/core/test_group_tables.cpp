// Group rebuild, the station's role and a leader's requests.
#include "FakeModel.h"
#include "GroupTables.h"
#include "ModelCycle.h"
#include "RecordingMessageBox.h"
#include "StationState.h"
#include "TempInstall.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

namespace {

// One row of the table test. The fields me, networked and groups are put into the globals before
// the rebuild; leaders, hosting and running are what the rebuild must produce. Flags use -1 for
// true and 0 for false.
struct Role_Case {
    const char *name;
    int16_t me;
    int16_t networked;
    std::initializer_list<std::pair<int, int16_t>> groups; // station -> group
    std::initializer_list<std::pair<int, int16_t>> leaders; // station -> group led
    int16_t hosting;
    int16_t running;
};

// The rows fix the rule for leading a group: the lowest-numbered student in it leads, so stations
// 3, 5 and 9 in group 2 give station 3. Station 0 is passed over, so with 0 and 2 in group 3 the
// leader is 2. With networked at 0, station 5 runs the model without hosting, although station 3
// is listed as leader.
const Role_Case Role_Cases[] = {
    {"group 2: station 3 leads", 3, -1, {{3, 2}, {5, 2}, {9, 2}}, {{3, 2}}, -1, -1},
    {"group 2: station 5 follows", 5, -1, {{3, 2}, {5, 2}, {9, 2}}, {{3, 2}}, 0, 0},
    {"group 2: station 9 follows", 9, -1, {{3, 2}, {5, 2}, {9, 2}}, {{3, 2}}, 0, 0},
    {"station 4 alone in group 4", 4, -1, {{4, 4}}, {{4, 4}}, -1, -1},
    {"all students in group 0", 2, -1, {}, {}, 0, 0},
    {"host in group 0 runs the model", 0, -1, {}, {}, 0, -1},
    {"host in group 3 never leads", 0, -1, {{0, 3}, {2, 3}}, {{2, 3}}, 0, 0},
    {"stand-alone runs its own model", 5, 0, {{5, 2}, {3, 2}}, {{3, 2}}, 0, -1},
    {"group without students has no leader", 0, -1, {{0, 7}}, {}, 0, 0},
    {"a group number out of range is no group", 6, -1, {{6, 99}, {7, -4}}, {}, 0, 0},
};

class GroupRoles : public ::testing::TestWithParam<Role_Case> {
protected:
    // The tables are globals shared by the whole test program, so each row starts and ends with a
    // reset.
    void SetUp() override { Reset_Group_Tables(); }
    void TearDown() override {
        Reset_Group_Tables();
        This_PC_number = 0;
        Networked = 0;
    }
};

} // namespace

TEST_P(GroupRoles, LeaderAndRoleFollowTheTables) {
    const Role_Case &c = GetParam();
    This_PC_number = c.me;
    Networked = c.networked;
    for (auto [station, group] : c.groups)
        PC_Group_number[station] = group;
    // Station number, network flag and memberships must all be set by now, because the rebuild
    // derives leaders and roles from them.
    Rebuild_Group_Tables();

    // Starts at zero so that a station not named in the row's leaders must also come out as
    // leading no group.
    int16_t expected[16] = {};
    for (auto [station, group] : c.leaders)
        expected[station] = group;
    for (int s = 0; s <= 15; ++s)
        EXPECT_EQ(PC_Group_Hosts[s], expected[s]) << "station " << s;
    EXPECT_EQ(I_AM_A_CLIENT_HOSTING, c.hosting);
    EXPECT_EQ(I_am_running_model, c.running);
}

INSTANTIATE_TEST_SUITE_P(Cases, GroupRoles, ::testing::ValuesIn(Role_Cases),
                         [](const auto &info) {
                             // GoogleTest accepts only letters, digits and underscores in a
                             // parameter name, so "group 2: station 3 leads" becomes
                             // "group_2__station_3_leads". Names must still differ after this
                             // replacement.
                             std::string n = info.param.name;
                             for (char &ch : n)
                                 if (!isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return n;
                         });

// In group 0 the state follows Run_Flag_A, where 255 gives -1 and 0 gives 0. In another group
// PC_Run of the highest-numbered member decides instead.
TEST(GroupRunState, FollowsRunFlagInGroupZeroAndTheLastMemberElsewhere) {
    Reset_Group_Tables();
    Networked = -1;
    Run_Flag_A = 255;
    Rebuild_Group_Tables();
    EXPECT_EQ(Group_Run_State, -1);
    Run_Flag_A = 0;
    Rebuild_Group_Tables();
    EXPECT_EQ(Group_Run_State, 0);

    // The instructor in group 2: the highest-numbered member decides.
    PC_Group_number[0] = 2;
    PC_Group_number[4] = 2;
    PC_Group_number[11] = 2;
    PC_Run[4] = -1;
    PC_Run[11] = 0;
    // By the group 0 rule this would give -1, so the 0 expected below can only come from station
    // 11.
    Run_Flag_A = 255;
    Rebuild_Group_Tables();
    EXPECT_EQ(Group_Run_State, 0);
    // Swapping the two members shows that station 11 counts and station 4 does not.
    PC_Run[11] = -1;
    PC_Run[4] = 0;
    Rebuild_Group_Tables();
    EXPECT_EQ(Group_Run_State, -1);

    Reset_Group_Tables();
    Run_Flag_A = 0;
    Networked = 0;
}

namespace {

// Station 3 leads group 2 of a networked class.
class LeaderRequests : public ::testing::Test {
protected:
    // Station 3 is the lowest student in group 2, with station 6 as follower, so the rebuild in
    // Ticks makes it the leader.
    void SetUp() override {
        Reset_Group_Tables();
        Reset_Model_Cycle_State();
        This_PC_number = 3;
        Networked = -1;
        PC_Group_number[3] = 2;
        PC_Group_number[6] = 2;
        auto &hooks = Cycle_Hooks();
        // Copied before the counters go in, because the new hooks capture this fixture and must
        // not outlive it.
        saved = hooks;
        hooks.Hide_All_Panels = [this] { ++panelsHidden; };
        hooks.Show_Overview = [this] { ++overviews; };
        hooks.Load_LNG_Snap = [this](int16_t n) { lngLoads.push_back(n); };
        hooks.Take_LNG_Snap = [this](int16_t n) { lngTakes.push_back(n); };
    }
    void TearDown() override {
        Cycle_Hooks() = saved;
        Reset_Group_Tables();
        Reset_Model_Cycle_State();
        This_PC_number = 0;
        Networked = 0;
    }
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) {
            // The rebuild comes first so that requests are served with the current leader.
            Rebuild_Group_Tables();
            Serve_Group_Requests();
        }
    }

    // As members, the scratch install and the message box recorder exist before SetUp and outlast
    // TearDown, so both resets run with them in place.
    TempInstall install;
    RecordingMessageBox boxes; // the reset reloads the tables
    FakeModel model;
    Model_Cycle_Hooks saved;
    int panelsHidden = 0;
    int overviews = 0;
    std::vector<int16_t> lngLoads;
    std::vector<int16_t> lngTakes;
};

} // namespace

TEST_F(LeaderRequests, EachStandingRequestIsCarriedOutOnce) {
    PC_Initialise[2] = -1;
    PC_Load_Snap[2] = 4;
    PC_Take_Snap[2] = 7;
    // Set to running so that the zeros checked below prove that serving the requests halted the
    // model.
    Run_Flag_A = Run_Flag_B = 255;
    Ticks(12); // the host repeats the requests for more than ten strings

    EXPECT_EQ(panelsHidden, 1);
    EXPECT_EQ(overviews, 1);
    EXPECT_EQ(model.Count("VRX_RELSNAP"), 1);
    EXPECT_EQ(model.Count("VRX_SNAP"), 1);
    EXPECT_EQ(lngLoads, std::vector<int16_t>{4});
    EXPECT_EQ(lngTakes, std::vector<int16_t>{7});
    EXPECT_EQ(Run_Flag_A, 0);
    EXPECT_EQ(Run_Flag_B, 0);
    // The reload is still pending because Ticks never calls Model_Cycle_Tick, which carries it
    // out.
    EXPECT_EQ(LNG_Snap_Reload_Pending, -1);
    EXPECT_EQ(LNG_Snap_Reload_Number, 4);
    EXPECT_EQ(Snap_Number, 7);
    EXPECT_EQ(Snap_Mode, 1);
    EXPECT_EQ(Snap_Networked, 1);
}

// A request is served when its value changes to a new slot. The sequence 4, 0, 4, 5 gives three
// loads: the zero lets slot 4 count as new again, and 5 needs no zero before it.
TEST_F(LeaderRequests, ARequestRaisedAgainAfterItWasClearedIsServedAgain) {
    PC_Load_Snap[2] = 4;
    Ticks(3);
    PC_Load_Snap[2] = 0; // the host clears it
    Ticks(2);
    PC_Load_Snap[2] = 4;
    Ticks(3);
    PC_Load_Snap[2] = 5; // a different slot while one stands
    Ticks(2);
    EXPECT_EQ(model.Count("VRX_RELSNAP"), 3);
    EXPECT_EQ(lngLoads, (std::vector<int16_t>{4, 4, 5}));
}

TEST_F(LeaderRequests, StationsThatDoNotLeadIgnoreTheirGroupsRequests) {
    PC_Initialise[2] = -1;
    PC_Load_Snap[2] = 4;
    PC_Take_Snap[2] = 7;
    // Station 6 is in the group but follows, and station 0 is still in group 0 here, so neither
    // may serve group 2.
    for (int16_t me : {int16_t(6), int16_t(0)}) {
        This_PC_number = me;
        Ticks(3);
    }
    PC_Group_number[0] = 2; // the host in the group still does not lead it
    This_PC_number = 0;
    Ticks(3);
    EXPECT_EQ(panelsHidden, 0);
    EXPECT_EQ(model.Count("VRX_RELSNAP"), 0);
    EXPECT_EQ(model.Count("VRX_SNAP"), 0);
}

#pragma once
// A recording stand-in for the model library, installed through Set_Model_Api
// for the lifetime of one FakeModel object (the previous table comes back when
// it goes). Every operation is recorded by name in call order; the operations
// below also keep their arguments:
//   set_valves / set_Breakers  a copy of the whole table block handed over
//   set_CONSTANT               (number, value)
//   set_PCDI_VRX, set_PCDI_VRX_false, set_DI_VRX, set_AI_VRX  (number, value)
//   set_CONTROLLER_VARS, set_STEAM_logicals, set_VSCROLL       (number, value)
//   set_CONTROLLER_PID_constants                       (constant, value, controller)
//   TEST_SSCOPE                                        (frequency, relays 1..7)
// Only one FakeModel may exist at a time.
#include "ModelLibrary.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

class FakeModel
{
public:
    FakeModel();
    ~FakeModel();
    FakeModel(const FakeModel &) = delete;
    FakeModel &operator=(const FakeModel &) = delete;

    static FakeModel *Current();

    QStringList calls; // operation names, in call order
    std::vector<std::vector<int16_t>> valves;   // one block a set_valves call
    std::vector<std::vector<int16_t>> breakers; // one block a set_Breakers call
    std::vector<std::pair<int32_t, float>> constants;
    std::vector<std::pair<int16_t, int>> pcdi;       // set_PCDI_VRX (n, 1) / _false (n, 0)
    std::vector<std::pair<int16_t, int>> di;         // set_DI_VRX (n, state)
    std::vector<std::pair<int16_t, int>> ai;         // set_AI_VRX (n, value)
    std::vector<std::pair<int16_t, int>> controllerVars; // set_CONTROLLER_VARS (n, value)
    std::vector<std::pair<int16_t, int>> logicals;   // set_STEAM_logicals (n, value)
    std::vector<std::pair<int16_t, int>> scrolls;    // set_VSCROLL (n, value)
    struct Pid_Call {
        int16_t constant;
        float value;
        int16_t controller;
        bool operator==(const Pid_Call &) const = default;
    };
    std::vector<Pid_Call> pidConstants;              // set_CONTROLLER_PID_constants
    struct Scope_Call {
        float frequency;
        std::array<uint8_t, 7> relays; // relays 1..7 at 0..6
        bool operator==(const Scope_Call &) const = default;
    };
    std::vector<Scope_Call> scopeTests;              // TEST_SSCOPE

    int Count(const QString &operation) const { return int(calls.count(operation)); }
    void Clear();

private:
    ModelApi m_previous;
};

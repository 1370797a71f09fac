/*
 * Builds a model-library table whose entries write each call down instead of running a model, and
 * swaps it in through Set_Model_Api for the object's lifetime. The table's entries are plain
 * function pointers with no object of their own, so they reach the recording object through one
 * file-level pointer. The constructor sets that pointer before installing the table, and the
 * destructor puts the old table back before clearing it.
 */
#include "FakeModel.h"

#include <algorithm>

namespace {

// Null outside a FakeModel's lifetime. Record checks for that; the entries that keep arguments do
// not, so they may run only while an object exists.
FakeModel *current = nullptr;

void Record(const char *name)
{
    if (current)
        current->calls << QString::fromLatin1(name);
}

} // namespace

FakeModel *FakeModel::Current() { return current; }

FakeModel::FakeModel()
{
    ModelApi api;
    // Every operation records its name; a captureless generic lambda converts
    // to each operation's own pointer type.
#define FAKE_RECORD(name, params) api.name = [](auto...) { Record(#name); };
    // This fills the table first. The assignments below replace single entries, so they must come
    // after it and call Record themselves.
    LNGMODEL_OPERATIONS(FAKE_RECORD)
#undef FAKE_RECORD
    api.set_valves = [](int16_t *table) {
        Record("set_valves");
        // The whole block is copied, so later changes to the caller's table leave the record as it
        // was.
        current->valves.emplace_back(table, table + ModelExtent::Valves * ModelExtent::Valve_Columns);
    };
    api.set_Breakers = [](int16_t *table) {
        Record("set_Breakers");
        current->breakers.emplace_back(
            table, table + ModelExtent::Breaker_Rows * ModelExtent::Breaker_Columns);
    };
    api.set_CONSTANT = [](int32_t *n, float *v) {
        Record("set_CONSTANT");
        current->constants.emplace_back(*n, *v);
    };
    api.set_PCDI_VRX = [](int16_t *n) {
        Record("set_PCDI_VRX");
        current->pcdi.emplace_back(*n, 1);
    };
    api.set_PCDI_VRX_false = [](int16_t *n) {
        Record("set_PCDI_VRX_false");
        current->pcdi.emplace_back(*n, 0);
    };
    api.set_DI_VRX = [](int16_t *n, uint8_t *state) {
        Record("set_DI_VRX");
        current->di.emplace_back(*n, int(*state));
    };
    api.set_AI_VRX = [](int16_t *n, int16_t *value) {
        Record("set_AI_VRX");
        current->ai.emplace_back(*n, int(*value));
    };
    api.set_CONTROLLER_VARS = [](int16_t *n, int16_t *value) {
        Record("set_CONTROLLER_VARS");
        current->controllerVars.emplace_back(*n, int(*value));
    };
    api.set_STEAM_logicals = [](int16_t *n, uint8_t *value) {
        Record("set_STEAM_logicals");
        current->logicals.emplace_back(*n, int(*value));
    };
    api.set_VSCROLL = [](int16_t *n, int16_t *value) {
        Record("set_VSCROLL");
        current->scrolls.emplace_back(*n, int(*value));
    };
    api.set_CONTROLLER_PID_constants = [](int16_t *k, float *value, int16_t *c) {
        Record("set_CONTROLLER_PID_constants");
        current->pidConstants.push_back({*k, *value, *c});
    };
    api.TEST_SSCOPE = [](float *frequency, uint8_t *relays) {
        Record("TEST_SSCOPE");
        Scope_Call c{*frequency, {}};
        // The array holds seven relays, so Scope_Relays must not exceed that.
        std::copy(relays, relays + ModelExtent::Scope_Relays, c.relays.begin());
        current->scopeTests.push_back(c);
    };
    current = this;
    m_previous = Set_Model_Api(api);
}

FakeModel::~FakeModel()
{
    Set_Model_Api(m_previous);
    current = nullptr;
}

void FakeModel::Clear()
{
    calls.clear();
    valves.clear();
    breakers.clear();
    constants.clear();
    pcdi.clear();
    di.clear();
    ai.clear();
    controllerVars.clear();
    logicals.clear();
    scrolls.clear();
    pidConstants.clear();
    scopeTests.clear();
}

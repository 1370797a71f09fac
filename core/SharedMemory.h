#pragma once
// The shared-memory exchange: a named segment through which a companion
// program on the same computer can follow the plant. The host window opens it
// at start (first call) and rewrites it on every running tick from the fifth.
//
// Segment name: Shared_Memory_Key(), "lngsim-plant-" and a hash of this
// station's folder, so two stations on one computer never share a segment;
// the environment variable LNGSIM_SHARED_MEMORY_KEY overrides it. A reader
// attaches to the QSharedMemory of that key, locks it, checks the magic and
// version, and reads the block below; `sequence` grows by one every write.
#include <QString>
#include <cstdint>

struct Shared_Plant_Block {
    char magic[8];              // "LNGPLANT"
    uint32_t version;           // 1
    uint32_t sequence;          // writes so far
    uint8_t second;             // the caller's second argument
    uint8_t reserved[3];
    char State_String[512];
    uint8_t VRX_logicals[100];  // elements 1..100
    int16_t Status_Code[600];   // elements 1..600
    float STEAM_reals[900];     // elements 0..899
};

QString Shared_Memory_Key();

// first = 255 creates (or attaches to) the segment; any later call writes the
// state into it. State_String (512 characters) is handed as an 8-bit copy
// that the exchange may change; the caller copies it back. Failures are not
// reported: the plant runs on without the exchange.
void share_memory(uint8_t first, uint8_t second, char *stateString,
                  const uint8_t *vrxLogicals1, const int16_t *statusCode1,
                  const float *steamReals0);

// Detaches from the segment (end of program, tests); the last one to leave
// removes it. What a killed station leaves is reclaimed by the station's
// platform side (station/Stale_Shared_Memory.h).
void Close_Shared_Memory();

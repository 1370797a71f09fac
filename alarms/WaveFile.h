#pragma once
// Reads the plant's wave files: RIFF WAVE, PCM, one channel, 16 bits.
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

struct Wave_Data {
    int32_t Sample_Rate = 0;
    std::vector<int16_t> Samples;
};

// The samples of the file, or nothing when it cannot be read or is not mono
// 16-bit PCM; error (when given) then says why.
std::optional<Wave_Data> Read_Wave_File(const QString &path, QString *error = nullptr);

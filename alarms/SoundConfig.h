#pragma once
// The sound configuration file Sounds\SoundConfig.dat: for slot 1 to 31 four
// lines, the frequency of set 0, the frequency of set 1, the volume of set 0
// and the volume of set 1 (124 lines, one number each, CR LF).
#include <QString>

// A number as decimal text with "." for the decimal point and none for a
// whole value, up to 15 significant digits ("22050", "-1260", "44100.5").
QString Sound_Number_Text(double value);

// The file's path in the installation.
QString Sound_Config_File();

// Writes the whole file from Sound_Frequency and Sound_Volume. A failure is
// shown; what was written before it stays in the file.
void Write_Sound_Config();

// Reads the whole file into Sound_Frequency and Sound_Volume, each value
// stored as soon as it is read. A failure (no file, a missing line, a volume
// beyond 16 bits) is shown; the values read before it stay, the rest keep
// what they held.
void Read_Sound_Config();

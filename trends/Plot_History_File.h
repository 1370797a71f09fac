#pragma once
// Reading a plot history file, the trend plotter's record of one window of
// samples, without the window: a text file, one item a line, ended by CR LF:
//   1 "title"   2 "date"   3 points per pen P   4 pens N (0..8)
//   5..12 "legend" of pens 1..8   13 Plot Time option
//   14 .. 13 + N x P the samples, pen by pen, oldest first   last #hh:mm:ss#
// The file is read line by line, and no more than a few kilobytes past what
// its header says, so a damaged file costs no more memory than a good one.
#include <QString>
#include <QTime>

#include <array>
#include <cstdint>
#include <vector>

struct Plot_History {
    QString Title;
    QString Date;
    int Points = 0;
    int Pens = 0;
    std::array<QString, 8> Legends;
    int Option = 0;
    std::vector<int16_t> Samples; // pen by pen, Points each
    QTime End;
};

enum class Plot_History_Read {
    Read,
    Unreadable, // missing, cut, or a line that is not what its place holds
    Longer      // more than its header says follows the time line
};

// The longest points-per-pen a file may give (the plotter's largest window).
constexpr int Plot_History_Max_Points = 480;

Plot_History_Read Read_Plot_History(const QString &path, Plot_History &history);
